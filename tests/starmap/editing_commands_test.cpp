// The editing commands as the host gives them: from the info bar, the menu and the mouse.
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "starmap/galaxy_range_ids.h"
#include "starmap/info_bar_ids.h"
#include "starmap/qt_editing_commands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "editing_fixture.h"
#include "gamefiles/galaxy_files.h"
#include "platform/qt_dialog_items.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_history.h"
#include "starmap/galaxy_range_dialog.h"
#include "starmap/qt_starmap_commands.h"

namespace vt {
namespace {

using test::EditingFixture;

TEST(EditingCommands, PlaceTakesTheInfoBarsFieldsThenSelectsTheNextRemovedPlanet) {
  EditingFixture f;
  f.select(7, 1500, 1600, "Vega");
  SetDlgItemText(f.bar, InfoDlgBox::kGalaxyName, "Our galaxy");
  SetDlgItemText(f.bar, InfoDlgBox::kPlanetName, "Vega Prime");
  SetDlgItemText(f.bar, InfoDlgBox::kX, "2500");
  // Blanks around a number are accepted, unlike the trailing letter in the test below.
  SetDlgItemText(f.bar, InfoDlgBox::kY, " 2600 ");
  ASSERT_TRUE(f.commands.dispatch(kPlacePlanetCommand));
  EXPECT_EQ(f.planet(7).xCoord, 2500);
  EXPECT_EQ(f.planet(7).yCoord, 2600);
  EXPECT_EQ(cString(f.planet(7).szPlanetName), "Vega Prime");
  // Only x counts towards the checksum: the planet moved by 1000 in both directions, yet dx grew
  // by 2500 - 1500 = 1000.
  EXPECT_EQ(f.map.BarInfo.dx, 1000);
  EXPECT_EQ(GetGalaxyName(f.map.game), "Our galaxy");
  EXPECT_EQ(f.window.repaints, 1);
  EXPECT_TRUE(f.prompter.shown.empty());
  // Every other planet of the fixture is removed: the next is planet 1.
  EXPECT_EQ(f.map.BarInfo.planet.ID, 1);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kPlanetId), "1");
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kChecksum), "dChecksum 1000");
}

TEST(EditingCommands, PlaceRefusesWithAStopMessageOrBeepsWithoutASelection) {
  // One value above the range, one below it, one with a letter after the digits and one empty.
  // Each gets a fresh fixture, so messages and repaints do not add up.
  for (const char* x : {"3001", "-5", "2x", ""}) {
    EditingFixture f;
    f.select(7, 1500, 1600, "Vega");
    SetDlgItemText(f.bar, InfoDlgBox::kX, x);
    f.commands.dispatch(kInfoBarPlaceCommand);
    ASSERT_EQ(f.prompter.texts(), std::vector<std::string>{"Invalid Coordinates"}) << x;
    EXPECT_EQ(f.prompter.shown[0].options.icon, Icon::Stop);
    EXPECT_EQ(f.planet(7).xCoord, 1500);
    EXPECT_EQ(f.window.repaints, 0);
    EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kX), "1500");  // the bar shows the planet again
  }
  // Without a selected planet there is nothing to check, so there is a beep and no message.
  EditingFixture f;
  f.commands.dispatch(kPlacePlanetCommand);
  EXPECT_EQ(f.prompter.beeps, 1);
  EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(EditingCommands, ThePlaceButtonPlacesAtTheTypedPositionThroughTheMainWindow) {
  EditingFixture f;
  f.select(7, 1500, 1600, "Vega");
  SetDlgItemText(f.bar, InfoDlgBox::kX, "2222");
  SetDlgItemText(f.bar, InfoDlgBox::kY, "2333");
  GetDlgItemAs<QPushButton>(f.bar, InfoDlgBox::kPlace)->click();
  GetDlgItemAs<QPushButton>(f.bar, InfoDlgBox::kRemove)->click();
  // The buttons only post their commands, so at this point nothing is placed yet. The typed
  // position has to stay in the fields until the main window gets round to the command.
  ASSERT_EQ(f.window.posted, (std::vector<int>{kInfoBarPlaceCommand, kRemovePlanetCommand}));
  // The main window carries out the posted commands in their order.
  for (const int id : f.window.posted) f.commands.dispatch(id);
  EXPECT_EQ(f.planet(7).xCoord, 2222);
  EXPECT_EQ(f.planet(7).yCoord, 2333);
  // 2222 - 1500 is 722. Removing changes neither a planet's coordinates nor this sum.
  EXPECT_EQ(f.map.BarInfo.dx, 722);
  EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(EditingCommands, RemoveRestoreAndRemoveAllShowTheirResult) {
  EditingFixture f;
  f.select(7, 1500, 1600);
  f.commands.dispatch(kRemovePlanetCommand);
  EXPECT_EQ(f.planet(7).bUnplaced, 1);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kPlaced), "Placed 0 of 500");
  EXPECT_EQ(f.window.repaints, 1);
  // The refused removal must not repaint: the count of 3 at the end stands for the first removal,
  // the restoring and the removal of all.
  f.commands.dispatch(kRemovePlanetCommand);  // removed already
  EXPECT_EQ(f.prompter.beeps, 1);
  f.commands.dispatch(kRestoreAllPlanetsCommand);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kPlaced), "Placed 500 of 500");
  f.commands.dispatch(kRemoveAllPlanetsCommand);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kPlaced), "Placed 0 of 500");
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kPlanetId), "1");
  EXPECT_EQ(f.window.repaints, 3);
  EXPECT_EQ(f.map.BarInfo.dx, 0);
}

TEST(EditingCommands, CorrectChecksumAsksFirstAndSaysWhenItCannotFinish) {
  EditingFixture f;
  // dx is set directly, without moving planets, so the correction has a known amount to work off.
  f.map.BarInfo.dx = 1234;
  f.prompter.answers = {Answer::Cancel};
  f.commands.dispatch(kCorrectChecksumCommand);
  ASSERT_EQ(f.prompter.shown.size(), 1u);
  EXPECT_EQ(f.prompter.shown[0].text, "The x-coordinates of the planets\nwill change a bit! Continue?");
  EXPECT_EQ(f.prompter.shown[0].caption, "Correct checksum");
  EXPECT_EQ(f.prompter.shown[0].options.buttons, Buttons::OkCancel);
  EXPECT_EQ(f.map.BarInfo.dx, 1234);
  EXPECT_EQ(f.planet(1).xCoord, 9000);

  f.commands.dispatch(kCorrectChecksumCommand);
  EXPECT_EQ(f.map.BarInfo.dx, 0);
  // The result fits steps of 1 shared among 500 planets: two rounds take off 1000 and the
  // remaining 234 need a third step from some, planet 1 among them. So 9000 becomes 8997.
  EXPECT_EQ(f.planet(1).xCoord, 8997);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kChecksum), "dChecksum 0");
  EXPECT_EQ(f.window.repaints, 1);

  // Every planet at 9989 cannot take a step to the right.
  for (int id = 1; id <= 500; ++id) f.planet(id).xCoord = 9989;
  // A negative dx calls for steps to the right, which no planet has room for here.
  f.map.BarInfo.dx = -2;
  f.commands.dispatch(kCorrectChecksumCommand);
  // Three questions, one of them cancelled, and then the message that it is stuck. dx must still
  // be -2, as nothing was moved.
  ASSERT_EQ(f.prompter.shown.size(), 4u);
  EXPECT_EQ(f.prompter.shown[3].text, ChecksumStuckText(-2));
  EXPECT_EQ(f.map.BarInfo.dx, -2);
}

TEST(EditingCommands, UndoAndRedoTakeAPlacementBackAndForthAndShowTheGalaxyNameWithIt) {
  EditingFixture f;
  f.select(7, 1500, 1600, "Vega");
  // A copy of the whole record, so that undo is checked byte by byte and not just in the fields
  // this test edits.
  const PLANET before = f.planet(7);
  SetDlgItemText(f.bar, InfoDlgBox::kGalaxyName, "Our galaxy");
  SetDlgItemText(f.bar, InfoDlgBox::kX, "2500");
  f.commands.dispatch(kPlacePlanetCommand);
  const PLANET placed = f.planet(7);
  ASSERT_EQ(f.map.galaxyHistory.undoLabel(), "placing a planet");
  // Placing has already repainted, so undo is measured against the counts reached so far.
  const int repaints = f.window.repaints, scrolls = f.window.scrollUpdates;

  ASSERT_TRUE(f.commands.dispatch(kUndoCommand));
  EXPECT_EQ(std::memcmp(&f.planet(7), &before, sizeof(PLANET)), 0);
  EXPECT_EQ(f.map.BarInfo.dx, 0);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kGalaxyName), szDefaultGalaxyName);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kChecksum), "dChecksum 0");
  EXPECT_EQ(f.window.repaints, repaints + 1);
  EXPECT_EQ(f.window.scrollUpdates, scrolls + 1);
  EXPECT_EQ(f.map.galaxyHistory.redoLabel(), "placing a planet");

  ASSERT_TRUE(f.commands.dispatch(kRedoCommand));
  EXPECT_EQ(std::memcmp(&f.planet(7), &placed, sizeof(PLANET)), 0);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kGalaxyName), "Our galaxy");
  EXPECT_EQ(f.map.BarInfo.dx, 1000);

  // A name typed since, that the step does not change, stays as typed.
  SetDlgItemText(f.bar, InfoDlgBox::kGalaxyName, "Typed meanwhile");
  // The selection may have moved on since planet 7 was placed, so it is set again for the removal
  // to act on that planet.
  f.map.BarInfo.planet = f.planet(7);
  f.commands.dispatch(kRemovePlanetCommand);
  ASSERT_EQ(f.map.galaxyHistory.undoLabel(), "removing a planet");
  // Undo refreshes the bar, but it may replace the galaxy name only if the step had changed it;
  // otherwise it would wipe out text the user has not stored yet.
  f.commands.dispatch(kUndoCommand);
  EXPECT_EQ(f.planet(7).bUnplaced, 0);
  EXPECT_EQ(GetDlgItemText(f.bar, InfoDlgBox::kGalaxyName), "Typed meanwhile");
}

TEST(EditingCommands, EachGalaxyEditIsOneStepUnderItsName) {
  const std::pair<int, const char*> cases[] = {
      {kRemovePlanetCommand, "removing a planet"},
      {kRemoveAllPlanetsCommand, "removing all planets"},
      {kRestoreAllPlanetsCommand, "restoring all planets"},
      {kCorrectChecksumCommand, "checksum correction"},
      {kAlignNamesCommand, "aligning names"},
      {kGalaxySizeCommand, "galaxy size"},
  };
  for (const auto& [id, label] : cases) {
    EditingFixture f;
    // Only this test registers the starmap commands as well, and only this one aligns names.
    RegisterStarmapCommands(f.commands, f.app);
    f.select(7, 1500, 1600);
    // Gives the checksum correction something to correct, so that it leaves a step.
    f.map.BarInfo.dx = 5;
    // The size command blocks in its modal dialog, so the answer has to be queued beforehand and
    // runs inside the dialog's event loop. The lambda captures nothing and checks the active
    // window, so a timer left from a case without a dialog may fire late.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<GalaxyRangeDialog*>(QApplication::activeModalWidget())) {
        SetDlgItemText(dialog, GalaxyRangeBox::kXTo, "2500");
        dialog->ok();
      }
    });
    f.commands.dispatch(id);
    EXPECT_EQ(f.map.galaxyHistory.undoLabel(), label);
    // A single undo has to empty the history; an edit recorded as two steps would leave one
    // behind.
    f.commands.dispatch(kUndoCommand);
    EXPECT_FALSE(f.map.galaxyHistory.canUndo()) << label;
  }
}

TEST(EditingCommands, CommandsThatChangeNothingLeaveNoStepAndPlayersUndoNothing) {
  struct Case {
    const char* name;
    int id;
    std::deque<Answer> answers;
  };
  // The fixture starts with its planets removed and none selected, so the first two commands find
  // nothing to do and the third is cancelled at its question.
  const Case cases[] = {
      {"remove without a selection", 150, {}},
      {"remove all when all are removed", 152, {}},
      {"checksum correction cancelled", 155, {Answer::Cancel}},
  };
  for (const Case& c : cases) {
    EditingFixture f;
    f.map.BarInfo.dx = 5;
    f.prompter.answers = c.answers;
    f.commands.dispatch(c.id);
    EXPECT_FALSE(f.map.galaxyHistory.canUndo()) << c.name;
  }
  EditingFixture f;
  f.commands.dispatch(kRestoreAllPlanetsCommand);
  ASSERT_TRUE(f.map.galaxyHistory.canUndo());
  // With this flag set, undo does nothing: planet 1 stays restored and the step stays in the
  // history for later.
  f.map.game.iPlanetData = 1;
  f.commands.dispatch(kUndoCommand);
  EXPECT_EQ(f.planet(1).bUnplaced, 0);
  EXPECT_TRUE(f.map.galaxyHistory.canUndo());
}

TEST(GalaxyRangeDialog, RefusesANarrowRangeWithABeepAndStaysOpen) {
  test::TestApp();
  GameState g;
  test::FakePrompter prompter;
  GalaxyRangeDialog dialog(g, prompter);
  EXPECT_EQ(dialog.windowTitle(), "Galaxy size");
  EXPECT_EQ(GetDlgItemText(&dialog, GalaxyRangeBox::kXFrom), "1000");
  EXPECT_EQ(GetDlgItemText(&dialog, GalaxyRangeBox::kYTo), "3000");
  // The x range is 110 - 10 = 100 wide and is refused, the y range with 101 is just wide enough.
  SetDlgItemText(&dialog, GalaxyRangeBox::kXFrom, "10");
  SetDlgItemText(&dialog, GalaxyRangeBox::kXTo, "110");
  SetDlgItemText(&dialog, GalaxyRangeBox::kYFrom, "10");
  SetDlgItemText(&dialog, GalaxyRangeBox::kYTo, "111");
  dialog.ok();
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Invalid range\nMax. X-range 10-9990\nMax. Y-range 10-9990"});
  EXPECT_EQ(dialog.result(), 0);
  // The ranges are stored together or not at all, and the dialog stays open for another try.
  EXPECT_EQ(g.wGalaxyXTo, 3000);
  // The minus sign counts: -111 is refused, where 111 is accepted two lines on.
  SetDlgItemText(&dialog, GalaxyRangeBox::kXTo, "-111");
  dialog.ok();
  EXPECT_EQ(prompter.beeps, 2);
  SetDlgItemText(&dialog, GalaxyRangeBox::kXTo, "111");
  dialog.ok();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(g.wGalaxyXFrom, 10);
  EXPECT_EQ(g.wGalaxyXTo, 111);
  EXPECT_EQ(g.wGalaxyYTo, 111);
}

TEST(GalaxyRangeDialog, CancelChangesNothingAndTheCommandSetsUpTheScrollBars) {
  EditingFixture f;
  // Queued before the command, because dispatch does not return until the dialog closes.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      SetDlgItemText(dialog, GalaxyRangeBox::kXTo, "2500");
      dialog->reject();
    }
  });
  f.commands.dispatch(kGalaxySizeCommand);
  EXPECT_EQ(f.map.game.wGalaxyXTo, 3000);
  EXPECT_FALSE(f.map.galaxyHistory.canUndo());
  // The scroll bars are set up even after Cancel, but the map is not redrawn and no step is
  // recorded.
  EXPECT_EQ(f.window.scrollUpdates, 1);
  EXPECT_EQ(f.window.repaints, 0);
}

TEST(InfoBarGalaxyName, ATypedNameOutlivesTheBarAndAnUntouchedOneLeavesTheTable) {
  EditingFixture f;
  // Char1 of planet 9 serves as a probe into the table: it is 0 as long as no galaxy name has been
  // written there.
  const auto spare = [&] { return f.planet(9).Char1; };
  delete f.bar;  // untouched: the table keeps its bytes
  EXPECT_EQ(spare(), 0);
  auto* bar = new InfoBarDialog(f.map, f.window, 0, &f.mainWindow);
  auto* name = GetDlgItemAs<QLineEdit>(bar, InfoDlgBox::kGalaxyName);
  EXPECT_EQ(name->text(), QString::fromLatin1(szDefaultGalaxyName));
  // Selecting and inserting replaces the text as typing does. With setText, Qt would take it for a
  // change by the program and clear the field's modified flag.
  name->selectAll();
  name->insert(QStringLiteral("Typed"));  // as the user types
  EXPECT_EQ(bar->galaxyName(), "Typed");
  delete bar;  // the role changes
  // The fixture's bar was deleted above, so the pointer is cleared before anything can use it
  // again.
  f.bar = nullptr;
  // The new bar has a different role and no link to the old one, so the name must have been stored
  // when that one was deleted.
  InfoBarDialog next(f.map, f.window, 3);
  EXPECT_EQ(GetDlgItemText(&next, InfoDlgBox::kGalaxyName), "Typed");
}

}  // namespace
}  // namespace vt
