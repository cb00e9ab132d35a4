// The main window on the demo game: start-up, menus, accelerators, scrolling, selection,
// role changes and the settings written at exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QShortcut>

#include <cstring>
#include <filesystem>
#include <functional>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/settings.h"
#include "generators/generator_dialog.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "scripts/script_ids.h"
#include "scripts/script_window.h"
#include "shell/main_window.h"
#include "specs/engine_ids.h"
#include "specs/spec_item_window.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/map_widget.h"
#include "support/main_window_rig.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// The main window on the demo game, shown at a size that holds the whole info bar.
class MainWindowOnDemo : public test::MainWindowOnDemoGame {
 protected:
  // Start-up reads the settings, so a test calls addSettings before this. Without it the program
  // sees a first run, which opens the introduction.
  MainWindow& load() {
    MainWindow& w = loadWindow();
    w.resize(1200, 800);
    w.show();
    return w;
  }

  // Returns a reference to the state the window works on, so a test can change it directly as well
  // as read it.
  StarMap& map() { return session->map; }
};

TEST_F(MainWindowOnDemo, FirstRunOpensTheIntroductionAtZoom9AsHost) {
  load();
  EXPECT_EQ(help.contexts, std::vector<int>{7});
  ASSERT_FALSE(prompter.shown.empty());
  EXPECT_EQ(prompter.shown.front().text, "Read the introduction, then press OK");
  EXPECT_EQ(map().DisplayOptions.iZoom, 9);
  // Role 0 is the host; players are 1 to 11. The same number is added to kRoleCommand to get the
  // menu item of a role.
  EXPECT_EQ(map().game.iPlanetData, 0);
  // Compares the whole list, so the order of the two sounds counts and a third one would fail.
  EXPECT_EQ(sound.played, (std::vector<std::string>{"aye_sir.wav", "transp.wav"}));
  EXPECT_EQ(map().game.iNumPlanetData, 500);
  EXPECT_TRUE(window->infoBar()->isHost());
}

TEST_F(MainWindowOnDemo, StoredPlayerStartsThatRoleWithRoleItemsNamedAfterTheRaces) {
  // Having stored settings is enough to skip the introduction. Player=2 becomes role 2, whose menu
  // item is kRoleCommand + 2.
  addSettings("[Program settings]\nZoom factor=12\nPlayer=2\n");
  MainWindow& w = load();
  EXPECT_TRUE(help.contexts.empty());
  EXPECT_EQ(map().game.iPlanetData, 2);
  EXPECT_EQ(map().game.iTurn, 12);
  EXPECT_FALSE(w.infoBar()->isHost());
  const MenuBarSet& menus = w.menus(false);
  EXPECT_EQ(menus.items.at(kRoleCommand + 2)->text(), QStringLiteral("Orthanes"));
  EXPECT_TRUE(menus.items.at(kRoleCommand + 2)->isChecked());
  EXPECT_TRUE(menus.items.at(kRoleCommand)->isEnabled());       // host files are there
  EXPECT_FALSE(menus.items.at(kRoleCommand + 5)->isEnabled());  // player 5 has no directory
  // The player's menu bar is shown: it has "&Messages" and no "&Edit map".
  QStringList titles;
  // Titles are compared with their ampersands, which mark the mnemonic letter in Qt.
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  EXPECT_TRUE(titles.contains(QStringLiteral("&Messages")));
  EXPECT_FALSE(titles.contains(QStringLiteral("&Edit map")));
}

TEST_F(MainWindowOnDemo, LeavingTheHostAsksToSaveAndSwitchingBetweenPlayersDoesNot) {
  // No Player entry here, so the program starts as the host. Many tests below rely on this.
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  prompter.shown.clear();
  // The answer is set before the command, because the question is asked and answered inside
  // dispatchCommand.
  prompter.answers = {Answer::No};
  w.dispatchCommand(kRoleCommand + 1);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Save ships, starbases & planets?");
  EXPECT_EQ(map().game.iPlanetData, 1);
  // The new role is in the INI file as soon as it is chosen, not just after the exit.
  EXPECT_EQ(Profile(dir / "VORTANIS.INI").getInt(szOptionsSection, "Player", -1), 1);
  w.dispatchCommand(kRoleCommand + 3);
  // The list wasn't cleared in between, so a count that is still 1 means the change from player 1
  // to player 3 asked nothing.
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(map().game.iPlanetData, 3);
  EXPECT_FALSE(w.infoBar()->isHost());
}

TEST_F(MainWindowOnDemo, ThePlayerMenuChecksOnlyTheCurrentRole) {
  addSettings("[Program settings]\nZoom factor=9\nPlayer=1\n");
  MainWindow& w = load();
  // Collects the checked roles of one menu bar. It returns a list rather than a single role, so
  // two checks at once, or none, show up in the comparison.
  const auto checkedRoles = [&](bool host) {
    std::vector<int> roles;
    for (int role = 0; role <= 11; ++role) {
      const QAction* item = w.menus(host).items.at(kRoleCommand + role);
      if (item->isChecked()) roles.push_back(role);
      EXPECT_EQ(item->isCheckable(), item->isChecked());  // no empty boxes beside the others
    }
    return roles;
  };
  w.menus(false).items.at(kRoleCommand + 3)->trigger();
  EXPECT_EQ(checkedRoles(false), std::vector<int>{3});
  // The host's menu bar must follow as well, although the player's is the one in use; otherwise a
  // later change to the host would show an old check.
  EXPECT_EQ(checkedRoles(true), std::vector<int>{3});
  // Choosing the current role again keeps it checked.
  w.menus(false).items.at(kRoleCommand + 3)->trigger();
  EXPECT_EQ(checkedRoles(false), std::vector<int>{3});
  prompter.answers = {Answer::No};
  w.menus(false).items.at(kRoleCommand)->trigger();
  EXPECT_EQ(checkedRoles(true), std::vector<int>{0});
  EXPECT_EQ(checkedRoles(false), std::vector<int>{0});
}

TEST_F(MainWindowOnDemo, EveryMoveOfNameOrderingCountsInTheChecksumDifference) {
  addSettings("[Program settings]\nZoom factor=9\n");
  // A second copy read straight from the files, untouched by the window, gives the sum to compare
  // with.
  GameState read;
  read.dir = GameDir(dir.path());
  ASSERT_EQ(ReadPlanets(read), 0);
  // The rule under test: the sum of all x coordinates minus BarInfo.dx stays equal to the sum in
  // the files. If ordering names moves planets by 3 in total, dx has to grow by 3 too.
  const auto xSum = [](const GameState& g) {
    std::int64_t sum = 0;
    for (const PLANET& p : g.hPlanets) sum += p.xCoord;
    return sum;
  };
  MainWindow& w = load();
  GameState& g = map().game;
  EXPECT_EQ(xSum(g) - xSum(read), map().BarInfo.dx);  // whatever the start-up ordering moved
  EXPECT_EQ(map().BarInfo.dx, 0);  // the demo galaxy has no planets on one spot
  // Align names on two planets put on one spot: the move is counted.
  g.hPlanets[1].xCoord = g.hPlanets[0].xCoord + 0;
  g.hPlanets[1].yCoord = g.hPlanets[0].yCoord + 0;
  // Putting planet 1 on planet 0 by hand changes the sum without counting in dx, so the reference
  // value is taken again after it. From here on, just the command's own moves matter.
  const std::int64_t before = xSum(g) - map().BarInfo.dx;
  // Direct writes to the table don't set the flag; it is the command that must do so.
  EXPECT_FALSE(g.edited.galaxy);
  w.dispatchCommand(kAlignNamesCommand);
  EXPECT_EQ(xSum(g) - map().BarInfo.dx, before);
  EXPECT_TRUE(g.edited.galaxy);  // the moves are offered for saving on leaving
}

TEST_F(MainWindowOnDemo, TheCaptainsLogIsRefusedToTheHost) {
  // Started as the host, the role that is refused here.
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  prompter.shown.clear();
  w.dispatchCommand(kEnemyShipsCommand);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "This command is not available for the host.");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
}

TEST_F(MainWindowOnDemo, CopyPutsTheWholeGalaxyOnTheClipboardOrSaysWhyNot) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  prompter.shown.clear();
  w.dispatchCommand(kCopyMapCommand);
  // Fatal, because the checks below dereference the picture.
  ASSERT_TRUE(clipboard.picture);
  // 8 twips per light year over the whole range.
  EXPECT_EQ(clipboard.picture->widthTwips, 8u * (map().game.wGalaxyXTo - map().game.wGalaxyXFrom));
  EXPECT_EQ(clipboard.picture->heightTwips, 8u * (map().game.wGalaxyYTo - map().game.wGalaxyYFrom));
  // At least 500, so the drawing may hold other ellipses besides the planets.
  EXPECT_GE(clipboard.picture->drawing.all<RecordingCanvas::Ellipse>().size(), 500u);  // every planet
  EXPECT_TRUE(prompter.shown.empty());
  // Makes the fake clipboard refuse the picture, so the same command now takes its failure path.
  clipboard.pictureFails = true;
  w.dispatchCommand(kCopyMapCommand);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Can't create meta file");
}

TEST_F(MainWindowOnDemo, ScrollingClampsToTheGalaxyAndPagesByTheGridStep) {
  addSettings("[Program settings]\nZoom factor=9\nX Offset=800\nY Offset=900\n");
  load();
  auto* h = window->findChild<QScrollBar*>();
  ASSERT_NE(h, nullptr);
  QScrollBar* horizontal = nullptr;
  QScrollBar* vertical = nullptr;
  // findChildren searches all levels and can return bars that belong to other widgets. The two for
  // the map are those that share the map widget's parent, and orientation tells them apart.
  for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
    if (bar->parent() == window->mapWidget()->parent()) (bar->orientation() == Qt::Horizontal ? horizontal : vertical) = bar;
  }
  ASSERT_TRUE(horizontal && vertical);
  // The bar may go 10 below the galaxy's edge at 800. A step back from 800 is therefore possible
  // for the bar, and it is the map that has to clamp.
  EXPECT_EQ(horizontal->minimum(), 790);
  EXPECT_EQ(horizontal->maximum(), 3200);
  // Offset and bar value add up to 4000: 4000 - 900 = 3100. That is why the page step that
  // subtracts, further down, raises yOffset from 900 to 1100.
  EXPECT_EQ(vertical->value(), 3100);  // the vertical bar runs inverted
  horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(map().DisplayOptions.xOffset, 800);  // clamped to the galaxy's left edge
  horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(map().DisplayOptions.xOffset, 1000);  // a page is 200 units at zoom 9
  // Beyond the maximum, so Qt itself limits the value to 3200.
  horizontal->setValue(5000);
  EXPECT_EQ(map().DisplayOptions.xOffset, 3200);
  vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(map().DisplayOptions.yOffset, 1100);
}

TEST_F(MainWindowOnDemo, ALeftClickSelectsTheNearestPlanetIntoTheInfoBar) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  const PLANET& target = map().game.hPlanets[224];
  // A reference, so the conversion below uses the offsets set after this line.
  const DISPLAY_OPTIONS& d = map().DisplayOptions;
  // Bring the planet into view, then click on it.
  map().DisplayOptions.xOffset = target.xCoord - 100;
  // With offsets 100 below the planet's coordinates, the planet lies 100 units inside the view on
  // both axes.
  map().DisplayOptions.yOffset = target.yCoord - 100;
  const QPoint pixel = w.mapWidget()->toPixel(MapToLogical(d, target.xCoord, target.yCoord));
  // Emits the widget's signal directly, so the test covers the selection and not the delivery of
  // mouse events.
  Q_EMIT w.mapWidget()->leftPressed(pixel, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(map().BarInfo.bOK);
  EXPECT_EQ(map().BarInfo.planet.ID, target.ID);
}

TEST_F(MainWindowOnDemo, ExitWritesTheFiveSettingsThatTheNextStartReads) {
  addSettings("[Program settings]\nZoom factor=9\n");
  load();
  // These values differ from those at start-up, so finding them again shows that closing wrote
  // them.
  map().DisplayOptions.iZoom = 14;
  map().DisplayOptions.xOffset = 1234;
  map().DisplayOptions.yOffset = 2345;
  map().iStat = 0x7c01;
  map().game.fSave = 0xFFFF;
  window->close();
  // A new session on the same directory knows nothing of the old one except through the INI file.
  Session again("VORTANIS.INI", dir.path());
  ReadSessionSettings(again);
  EXPECT_FALSE(again.firstRun);
  EXPECT_EQ(again.map.DisplayOptions.iZoom, 14);
  EXPECT_EQ(again.map.DisplayOptions.xOffset, 1234);
  EXPECT_EQ(again.map.DisplayOptions.yOffset, 2345);
  EXPECT_EQ(again.map.iStat, 0x7c01);
  EXPECT_EQ(again.map.game.fSave, 0xFFFF);
  // 0xFFFF is written as a signed 16-bit number, which is -1, and has to be read back as 0xFFFF.
  EXPECT_EQ(Profile(dir / "VORTANIS.INI").getString(szOptionsSection, "Save flags", ""), "-1");
}

TEST_F(MainWindowOnDemo, LeavingAsksOnceAboutEditsAndYesSavesThemOrStaysWhenTheSaveFails) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  // Gives the session an unsaved galaxy edit without going through a dialog.
  w.dispatchCommand(kRestoreAllPlanetsCommand);  // Restore all planets: an edit of the galaxy
  ASSERT_TRUE(map().game.edited.galaxy);
  prompter.shown.clear();
  prompter.answers = {Answer::Cancel};
  // Cancel must keep both the window and the edit, because the later parts of this test try to
  // leave with the same edit.
  w.dispatchCommand(kExitCommand);
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Save the changes before leaving?");
  EXPECT_EQ(prompter.shown[0].options.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Question);
  EXPECT_EQ(prompter.shown[0].caption, szAppDescr);

  // A save that fails keeps the program open.
  const Bytes coords = dir.read(szCoordsFile);
  // Saving counts on the file being there, so removing it is enough to make the save fail. The
  // contents were kept above to put it back.
  std::filesystem::remove(dir / szCoordsFile);
  prompter.shown.clear();
  prompter.answers = {Answer::Yes};
  w.close();
  EXPECT_TRUE(w.isVisible());
  // The question comes first and the failure report last; messages in between are allowed.
  EXPECT_EQ(prompter.texts().front(), "Save the changes before leaving?");
  EXPECT_EQ(prompter.texts().back(), "Not saved: PLANET.NM, XYPLAN.DAT");

  dir.write(szCoordsFile, coords);
  prompter.shown.clear();
  prompter.answers = {Answer::Yes};
  w.close();
  EXPECT_FALSE(w.isVisible());
  // The whole list is compared: one question, and no report after a save that worked.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Save the changes before leaving?"});
  // The file must hold the edited galaxy byte for byte, and the flags are cleared so that nothing
  // counts as unsaved any more.
  EXPECT_EQ(dir.read(szCoordsFile), PlanetCoordsImage(map().game));
  EXPECT_FALSE(map().game.edited.any());
}

TEST_F(MainWindowOnDemo, LeavingAsksNothingWithoutEditsAndNoLeavesTheFilesAsTheyAre) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  prompter.shown.clear();
  w.dispatchCommand(kRoleCommand + 2);  // browsing the roles edits nothing
  w.dispatchCommand(kRoleCommand);
  // Drops whatever the role changes asked, so that the check below sees the messages of leaving
  // alone.
  prompter.shown.clear();
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompter.shown.empty());

  // Destroys the first window before load() makes another on the same directory, as a second start
  // of the program would.
  window.reset();
  MainWindow& again = load();
  // Read after start-up and before the edit, so a difference at the end could come just from
  // leaving.
  const Bytes coords = dir.read(szCoordsFile);
  again.dispatchCommand(kRestoreAllPlanetsCommand);
  prompter.shown.clear();
  prompter.answers = {Answer::No};
  again.close();
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Save the changes before leaving?"});
  EXPECT_EQ(dir.read(szCoordsFile), coords);
}

// Runs command id with its modal window handed to act once it is open.
void WithNextModal(MainWindow& w, int id, const std::function<void(QDialog&)>& act) {
  // The timer must be set before the command, because dispatchCommand doesn't return until the
  // modal window closes. It fires inside that window's own event loop. act is copied into the
  // lambda, and it isn't called if no dialog is active at that moment.
  QTimer::singleShot(0, [act] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) act(*d);
  });
  w.dispatchCommand(id);
}

TEST_F(MainWindowOnDemo, TheRaceNamesAndSpecificationWindowsCountAsEditsOnlyWhenATableChanged) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  const EditedTables& edited = map().game.edited;
  // The unchanged case comes first: once a flag is set, a needless second setting of it couldn't
  // be seen.
  WithNextModal(w, kRaceNamesCommand, [](QDialog& d) { d.accept(); });
  EXPECT_FALSE(edited.races);
  WithNextModal(w, kRaceNamesCommand, [](QDialog& d) {
    d.findChildren<QLineEdit*>().front()->setText(QStringLiteral("The Renamed"));
    d.accept();
  });
  EXPECT_TRUE(edited.races);
  WithNextModal(w, kEngineSpecsCommand, [](QDialog& d) { d.accept(); });
  EXPECT_FALSE(edited.specs);
  WithNextModal(w, kEngineSpecsCommand, [](QDialog& d) {
    GetDlgItemAs<QLineEdit>(&d, EngineDlgBox::kCost)->setText(QStringLiteral("77"));
    // The cast to a reference throws if the dialog is of another type, so a wrong window can't
    // pass unnoticed.
    dynamic_cast<SpecItemWindow&>(d).okPressed();
  });
  EXPECT_TRUE(edited.specs);
  // The flags are kept per group of tables: edits of races and specifications must not mark the
  // galaxy.
  EXPECT_FALSE(edited.galaxy);
}

TEST_F(MainWindowOnDemo, AMissingGalaxyStopsTheStartWithItsMessage) {
  std::filesystem::remove(dir / "XYPLAN.DAT");
  // Calls the window's own load() instead of the helper above, because here the start is expected
  // to fail.
  EXPECT_FALSE(makeWindow().load());
  ASSERT_FALSE(prompter.shown.empty());
  // Compares the last message, since others may have come before it. The second line names the
  // file that couldn't be opened.
  EXPECT_EQ(prompter.shown.back().text,
            "Cannot read Novarch main file(s).\nCannot open " + (dir / "XYPLAN.DAT").string());
  EXPECT_TRUE(prompter.shown.back().options.systemModal);
}

TEST_F(MainWindowOnDemo, MenuItemsAreLiveExactlyWhenTheirCommandHasAHandler) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  for (const bool host : {true, false}) {
    // Goes through both menu bars, whichever is on show, and SCOPED_TRACE adds the command id to a
    // failure.
    for (const auto& [id, action] : w.menus(host).items) {
      SCOPED_TRACE(id);
      if (id >= kRoleCommand && id <= kRoleCommand + 11) continue;  // role items follow the roles there are
      if (id == kUndoCommand || id == kRedoCommand) continue;       // undo and redo follow the galaxy history
      // The bar-spiral generator stays grayed even once it has a handler.
      EXPECT_EQ(action->isEnabled(), id != kBarSpiralCommand && w.commands().contains(id));
    }
  }
  // The loop would also pass with no handlers at all and each item grayed, so a few commands are
  // required by name.
  EXPECT_TRUE(w.commands().contains(kZoomCommand));
  EXPECT_TRUE(w.commands().contains(kPrintMapCommand));
  EXPECT_TRUE(w.commands().contains(kMapFontCommand));
}

TEST_F(MainWindowOnDemo, ASpiralRunIsUndoneAndRedoneFromTheMenuAndTheKeysOnlyForTheHost) {
  addSettings("[Program settings]\nZoom factor=9\n");
  MainWindow& w = load();
  // Looks the item up anew at each use, always in the host's menu bar.
  const auto item = [&](int id) { return w.menus(true).items.at(id); };
  // Fires the matching window-wide shortcuts directly, so neither focus nor an active window is
  // needed. If no shortcut has the key, nothing happens and the check after it fails.
  const auto key = [&](QKeySequence sequence) {
    for (QShortcut* s : w.findChildren<QShortcut*>()) {
      if (s->key() == sequence && s->context() == Qt::WindowShortcut) Q_EMIT s->activated();
    }
  };
  EXPECT_EQ(item(kUndoCommand)->text(), QStringLiteral("&Undo\tCtrl+Z"));
  EXPECT_FALSE(item(kUndoCommand)->isEnabled());
  EXPECT_FALSE(item(kRedoCommand)->isEnabled());
  // Copies of the table, not references, since the commands below change the original.
  const auto loaded = map().game.hPlanets;
  const auto same = [](const auto& a, const auto& b) {
    // This needs a table that holds its elements inside itself, as std::array does; for a
    // std::vector, sizeof would cover just the object and not its elements.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
  };

  // Set before the command for the same reason as in WithNextModal: the generator dialog blocks
  // until it is closed.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<GeneratorDialog*>(QApplication::activeModalWidget())) d->generateGalaxy();
  });
  w.dispatchCommand(kSpiralCommand);
  // Fatal, because undo and redo prove nothing if the run left the planets as they were.
  ASSERT_FALSE(same(map().game.hPlanets, loaded));
  const auto spiral = map().game.hPlanets;
  EXPECT_EQ(item(kUndoCommand)->text(), QStringLiteral("&Undo spiral galaxy\tCtrl+Z"));
  EXPECT_TRUE(item(kUndoCommand)->isEnabled());

  key(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(same(map().game.hPlanets, loaded));
  EXPECT_FALSE(map().game.edited.galaxy);  // as read: nothing to offer for saving
  EXPECT_FALSE(item(kUndoCommand)->isEnabled());
  EXPECT_EQ(item(kRedoCommand)->text(), QStringLiteral("Re&do spiral galaxy\tCtrl+Y"));
  // Ctrl+Shift+Z has to redo just as Ctrl+Y does, though the menu names the latter.
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_TRUE(same(map().game.hPlanets, spiral));
  EXPECT_TRUE(map().game.edited.galaxy);
  // Undone through the menu this time, which also gives the Ctrl+Y below something to redo.
  item(kUndoCommand)->trigger();
  key(QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_TRUE(same(map().game.hPlanets, spiral));

  prompter.answers = {Answer::No};
  w.dispatchCommand(kRoleCommand + 1);
  // The history still holds the spiral run, but in a player's role the key must leave the galaxy
  // alone.
  key(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(same(map().game.hPlanets, spiral));
  EXPECT_EQ(w.menus(false).items.count(kUndoCommand), 0u);
}

TEST_F(MainWindowOnDemo, TheMapsPlanetViewWantsAPlanetOfTheRoleAndTheViewsLeadToEachOther) {
  addSettings("[Program settings]\nZoom factor=9\nPlayer=1\n");
  MainWindow& w = load();
  const GameState& g = map().game;
  INFO_BAR_DATA& bar = map().BarInfo;
  ASSERT_GT(g.iNumPlanetData, 0);
  // Searches the first iNumPlanetData entries, the ones that count for the current role.
  const auto own = [&g](int id) {
    for (int i = 0; i < g.iNumPlanetData; ++i)
      if (g.hPlanetData[static_cast<std::size_t>(i)].wID == id) return true;
    return false;
  };
  // Finds the lowest planet ID the player has no data for. IDs start at 1 and the planet table at
  // 0, hence the foreign - 1 below: ID 7 is at index 6.
  int foreign = 1;
  while (own(foreign)) ++foreign;
  bar.bOK = 1;
  bar.planet = g.hPlanets[static_cast<std::size_t>(foreign - 1)];
  // The extra argument 1 marks a call from the map, which insists on a planet of the role. Without
  // it, as from the menu, the view opens even with this foreign planet selected.
  w.dispatchCommand(kPlanetViewCommand, 1);
  ASSERT_FALSE(prompter.shown.empty());
  EXPECT_EQ(prompter.shown.back().text, "This planet isn't yours!\nNo planet information available.");

  // From the menu the view opens all the same; Ships >> closes it and opens the ship view.
  std::vector<std::string> titles;
  QTimer presser;
  // Runs inside the event loops of the modal windows. The title is added before the test of the
  // size, so the first window gets button 234, which leads to the ships, and later ones get OK.
  QObject::connect(&presser, &QTimer::timeout, [&titles] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    titles.push_back(dialog->windowTitle().toStdString());
    if (auto* button = GetDlgItemAs<QPushButton>(dialog, titles.size() == 1 ? 234 : kOk)) button->click();
  });
  presser.start(10);
  w.dispatchCommand(kPlanetViewCommand);
  // The ship view may open after dispatchCommand has returned, so events are processed until its
  // title arrives. The limit of 100 rounds keeps a missing window from hanging the test.
  for (int i = 0; i < 100 && titles.size() < 2; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  presser.stop();
  EXPECT_EQ(titles, (std::vector<std::string>{"Planets", "Ships"}));
}

// A modeless window as the message and script windows will be.
class RecordingWindow final : public ModelessWindow {
 public:
  // Registers itself, so the window's commands reach it without further setup. The registry is
  // kept by reference and must outlive this object.
  RecordingWindow(WindowRegistry& registry, bool message) : registry_(registry), message_(message) {
    registry_.add(*this);
  }
  // Removes itself again even after closeWindow has done so; the registry therefore has to accept
  // a window it no longer holds.
  ~RecordingWindow() override { registry_.remove(*this); }
  void command(int id) override { commands.push_back(id); }
  void closeWindow() override {
    closed = true;
    registry_.remove(*this);
  }
  // The answer decides whether the Directories command closes this window.
  bool closesForDirectories() const override { return message_; }
  std::vector<int> commands;
  bool closed = false;

 private:
  WindowRegistry& registry_;
  bool message_;
};

TEST_F(MainWindowOnDemo, ARoleChangeReloadsTheOpenWindowsAndTheDirectoriesCloseTheMessageWindows) {
  addSettings("[Program settings]\nZoom factor=9\nPlayer=1\n");
  MainWindow& w = load();
  // Both are local and so are destroyed before the fixture's main window, which owns the registry
  // they leave.
  RecordingWindow script(w.windows(), false);
  RecordingWindow reader(w.windows(), true);
  w.dispatchCommand(kRoleCommand + 2);
  // One refresh and no other command, whether or not it is a message window.
  EXPECT_EQ(script.commands, std::vector<int>{kRefreshCommand});
  EXPECT_EQ(reader.commands, std::vector<int>{kRefreshCommand});
  // The Directories dialog closes the message windows before it shows; Escape leaves it.
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  w.dispatchCommand(kDirectoriesCommand);
  EXPECT_TRUE(reader.closed);
  // The script window doesn't depend on the directories dialog's closing rule and has to stay
  // open.
  EXPECT_FALSE(script.closed);
}

// The open script windows, found among the top-level windows.
std::vector<QPlainTextEdit*> ScriptEditors() {
  std::vector<QPlainTextEdit*> editors;
  // The list also includes hidden windows, so a closed script window that still exists must be
  // filtered out by its visibility.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<ScriptWindow*>(w) && w->isVisible())
      editors.push_back(GetDlgItemAs<QPlainTextEdit>(w, ScriptDlgBox::kEditor));
  return editors;
}

TEST_F(MainWindowOnDemo, F6AndF7OpenEachScriptWindowOnceAndALeftClickDuringARightDragFillsBoth) {
  addSettings("[Program settings]\nZoom factor=9\nPlayer=1\n");
  MainWindow& w = load();
  // Each command is given twice, yet two editors are expected below: the second call must reuse
  // the open window.
  for (int id : {kScriptCommand, kScriptCommand, kTempScriptCommand, kTempScriptCommand}) w.dispatchCommand(id);
  const std::vector<QPlainTextEdit*> editors = ScriptEditors();
  ASSERT_EQ(editors.size(), 2u);
  for (QPlainTextEdit* e : editors) {
    // Starts from empty text, so the comparison at the end sees just the inserted points.
    e->clear();
    e->setFocus();
  }
  MapWidget& widget = *w.mapWidget();
  const DISPLAY_OPTIONS& d = map().DisplayOptions;
  const QPoint at = widget.toPixel(MapToLogical(d, 1500, 1600));
  // A pixel can't hit every map position exactly, so the expected text uses the position this
  // pixel stands for, which may differ a little from 1500, 1600.
  const Point shown = LogicalToMap(d, widget.toLogical(at));
  // Two presses of the left button while the right one is held, the second after a
  // release; moves with both held insert nothing more.
  for (const Qt::MouseButtons buttons : {Qt::RightButton | Qt::LeftButton, Qt::RightButton | Qt::LeftButton,
                                         Qt::MouseButtons(Qt::RightButton), Qt::RightButton | Qt::LeftButton}) {
    Q_EMIT widget.rightDragged(at, buttons);
  }
  const QString point = QStringLiteral(" (%1,%2)").arg(shown.x).arg(shown.y);
  for (QPlainTextEdit* e : editors) EXPECT_EQ(e->toPlainText(), point + point);
  // The host's left click places the selection instead; the windows get nothing.
  w.dispatchCommand(kRoleCommand);
  // The editors are looked up again, because the role change comes between this and the first
  // lookup.
  for (QPlainTextEdit* e : ScriptEditors()) e->clear();
  // A signal with the right button alone comes first, so that the next one counts as a new press
  // of the left button and not as a held one.
  Q_EMIT widget.rightDragged(at, Qt::MouseButtons(Qt::RightButton));
  Q_EMIT widget.rightDragged(at, Qt::RightButton | Qt::LeftButton);
  for (QPlainTextEdit* e : ScriptEditors()) EXPECT_TRUE(e->toPlainText().isEmpty());
}

TEST(MenuBars, CarryTheCommandIdsOfTheirRole) {
  test::TestApp();
  QWidget owner;
  // Declared before the menu bars, whose callbacks write to it by reference.
  std::vector<int> dispatched;
  const MenuBarSet host = BuildMenuBar(&owner, true, [&](int id) { dispatched.push_back(id); });
  const MenuBarSet player = BuildMenuBar(&owner, false, [&](int id) { dispatched.push_back(id); });
  EXPECT_EQ(host.popups.size(), 7u);
  EXPECT_EQ(player.popups.size(), 8u);
  // One command id carries a different text for each role. Qt shows the part after the tab in the
  // shortcut column.
  EXPECT_EQ(host.items.at(kPlanetViewCommand)->text(), QStringLiteral("&View planet data\tP"));
  EXPECT_EQ(player.items.at(kPlanetViewCommand)->text(), QStringLiteral("&View planets\tP"));
  EXPECT_FALSE(host.items.at(kBarSpiralCommand)->isEnabled());
  // Commands of the other role are left out altogether rather than grayed, and count() checks that
  // without the exception at() would throw.
  EXPECT_EQ(host.items.count(kReadMessagesCommand), 0u);
  EXPECT_EQ(player.items.count(kRemovePlanetCommand), 0u);
  // Triggering an item must pass its own id to the callback, once.
  host.items.at(kSaveCommand)->trigger();
  EXPECT_EQ(dispatched, std::vector<int>{kSaveCommand});
}

}  // namespace
}  // namespace vt
