// Starting without a game: the recent games, the start window and opening one game after
// another in a fresh main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>

#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/qt_game_launcher.h"
#include "shell/qt_menus.h"
#include "shell/qt_recent_games.h"
#include "shell/start_dialog.h"
#include "shell/start_ids.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_prompter.h"
#include "support/fake_sound.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "support/user_settings.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// The tests start without a game: they fill the stored list of recent games, let the start dialog
// offer or make a game, and let the launcher turn the chosen directory into a main window. Fakes
// stand in for message boxes and file dialogs; their answers are queued before the call that uses
// them, and what was shown is checked afterwards. Recent games live in the user settings, which is
// how one launcher's games reach the next. Expected galaxy names are read from the game directory
// itself, so no test spells them out.
std::string GalaxyNameOf(const fs::path& dir) { return ProbeGame(dir).galaxyName; }

class StartingWithoutAGame : public ::testing::Test {
 protected:
  // The application has to exist before a widget is made. Fresh settings make the list of recent
  // games start empty, which the exact counts and rows below rely on.
  void SetUp() override {
    test::TestApp();
    test::FreshUserSettings();
  }

  // A demo game in a directory of its own below the test's.
  fs::path demoGame(const std::string& name) {
    const fs::path dir = root / name;
    // EXPECT rather than ASSERT, because ASSERT works only in functions that return void.
    EXPECT_TRUE(demo::WriteDemoGame(dir));
    return dir;
  }

  // The dialog only reports a directory through the callback, so here a choice ends up in chosen
  // and no game is opened. The callback holds this, so the dialog must not outlive the test.
  std::unique_ptr<StartDialog> startDialog(const std::string& problem = {}) {
    return std::make_unique<StartDialog>(problem, prompter, fileDialogs,
                                         [this](const fs::path& dir) { chosen.push_back(dir); });
  }

  test::TempDir root;
  test::FakePrompter prompter;
  // Built from prompter, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  test::FakeFileDialogs fileDialogs{prompter};
  std::vector<fs::path> chosen;
};

TEST_F(StartingWithoutAGame, RecentGamesKeepTheNewestEightOnceEachWithTheirGalaxyNames) {
  const fs::path game = demoGame("game");
  // Nine missing directories, gone0 to gone8, are one more than the list keeps, even before the
  // real game is added.
  for (int k = 0; k < 9; ++k) RememberGame(root / ("gone" + std::to_string(k)));
  RememberGame(game);
  RememberGame(root / "gone3");
  RememberGame(root / "." / "game");  // the same game spelt otherwise moves to the top

  const std::vector<RecentGame> games = RecentGames();
  ASSERT_EQ(games.size(), 8u);
  EXPECT_EQ(games[0].dir, game);
  EXPECT_FALSE(games[0].missing);
  EXPECT_EQ(games[0].galaxyName, GalaxyNameOf(game));
  EXPECT_EQ(RecentGameText(games[0]).toStdString(), GalaxyNameOf(game) + " - " + game.string());
  // From gone8 down to gone0, the game and then gone3 move to the front, and the game does so
  // again: game, gone3, 8, 7, 6, 5, 4, 2. That makes eight, so gone1 and gone0 have dropped out,
  // and gone3 does not appear a second time.
  const fs::path newerGone[] = {"gone3", "gone8", "gone7", "gone6", "gone5", "gone4", "gone2"};
  for (std::size_t k = 1; k < games.size(); ++k) {
    EXPECT_EQ(games[k].dir, root / newerGone[k - 1]) << k;
    EXPECT_TRUE(games[k].missing);
  }
  // A missing directory has no galaxy name to show, so its path stands alone with the mark.
  EXPECT_EQ(RecentGameText(games[1]).toStdString(), (root / "gone3").string() + " (missing)");
}

TEST_F(StartingWithoutAGame, StartWindowOpensARecentGameButNotAMissingOne) {
  const fs::path game = demoGame("game");
  RememberGame(game);
  RememberGame(root / "gone");
  const auto dialog = startDialog("Cannot read Novarch main file(s).\nCannot open TRUEHULL.DAT");
  EXPECT_EQ(GetDlgItemAs<QLabel>(dialog.get(), StartDlgBox::kProblem)->text().toStdString(),
            "Cannot read Novarch main file(s).\nCannot open TRUEHULL.DAT");
  auto* list = GetDlgItemAs<QListWidget>(dialog.get(), StartDlgBox::kRecentList);
  ASSERT_EQ(list->count(), 2);
  EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);  // the missing one, newest
  EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsEnabled);
  EXPECT_EQ(list->currentRow(), 1);  // the newest that can be opened is offered

  // Whatever the list makes of selecting a disabled row, openSelected must not pass the missing
  // game on.
  list->setCurrentRow(0);
  dialog->openSelected();
  EXPECT_TRUE(chosen.empty());

  list->setCurrentRow(1);
  // Clicking the real button also covers its connection to the dialog, which a direct call would
  // not.
  GetDlgItemAs<QPushButton>(dialog.get(), kOk)->click();
  EXPECT_EQ(chosen, std::vector<fs::path>{game});
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(StartingWithoutAGame, StartWindowOpensOnlyADirectoryThatHoldsAGame) {
  const fs::path game = demoGame("game");
  fs::create_directory(root / "empty");
  // One answer is used up by each openDirectory call, in this order; nullopt stands for a
  // cancelled dialog.
  fileDialogs.answers = {root / "empty", std::nullopt, game};
  const auto dialog = startDialog();
  dialog->openDirectory();  // no game there: refused with the reason
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Cannot read Novarch main file(s).\nCannot open " +
                                     (root / "empty" / "TRUEHULL.DAT").string());
  dialog->openDirectory();  // cancelled
  EXPECT_TRUE(chosen.empty());
  dialog->openDirectory();
  EXPECT_EQ(chosen, std::vector<fs::path>{game});
  EXPECT_EQ(fileDialogs.asked[0].mode, FileDialogs::Mode::Directory);
}

TEST_F(StartingWithoutAGame, DemoGameGoesOnlyIntoAnEmptyOrNewDirectory) {
  root.write("mine/notes.txt", std::string("my own notes"));
  fs::create_directory(root / "empty");
  // The last directory does not exist and neither does its parent, so making the demo game has to
  // create both.
  fileDialogs.answers = {root / "mine", root / "empty", root / "new" / "game"};
  const auto dialog = startDialog();

  dialog->makeDemo();
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], (root / "mine").string() +
                                     " is not empty.\nThe demo game is made only in an empty or new directory.");
  // Still one entry, the notes: the refusal came before anything was written.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "mine"), fs::directory_iterator()), 1);
  EXPECT_TRUE(chosen.empty());

  // The order has to match the two answers left in the queue, since the first went to the refused
  // directory.
  for (const fs::path& dir : {root / "empty", root / "new" / "game"}) {
    chosen.clear();
    dialog->makeDemo();
    EXPECT_EQ(chosen, std::vector<fs::path>{dir});
    EXPECT_TRUE(ProbeGame(dir).readable) << dir;
  }
}

// The program as it starts from the desktop entry: in a directory without a game.
class LauncherInAnEmptyDirectory : public StartingWithoutAGame {
 protected:
  // The old working directory is noted before it is changed, so that TearDown can go back to it.
  void SetUp() override {
    StartingWithoutAGame::SetUp();
    fs::create_directory(root / "home");
    previous = fs::current_path();
    fs::current_path(root / "home");
  }
  // The working directory belongs to the whole process, so later tests would inherit it. TearDown
  // runs before the members are destroyed, so the process has left the temporary directory before
  // root goes away.
  void TearDown() override { fs::current_path(previous); }

  // Each call gives a new launcher on the same fakes, so a test can play a later run of the
  // program with a second one.
  std::unique_ptr<GameLauncher> launcher() {
    return std::make_unique<GameLauncher>(
        "VORTANIS.INI", DesktopServices{prompter, help, clipboard, fileDialogs, [](const fs::path&) {
                                          return std::unique_ptr<Sound>(std::make_unique<test::FakeSound>());
                                        }});
  }
  bool homeIsEmpty() const { return fs::is_empty(root / "home"); }

  fs::path previous;
  test::FakeHelp help;
  test::FakeClipboard clipboard;
};

TEST_F(LauncherInAnEmptyDirectory, ShowsTheStartWindowAndOpensTheDemoGameMadeThere) {
  const auto first = launcher();
  // An empty path means the working directory. It holds no game, so the start window comes up and
  // no main window is made.
  first->start({});
  ASSERT_NE(first->startWindow(), nullptr);
  EXPECT_TRUE(first->startWindow()->isVisible());
  EXPECT_EQ(first->window(), nullptr);
  EXPECT_TRUE(prompter.texts().empty());  // the reason is in the start window, not a message
  const QString problem = GetDlgItemAs<QLabel>(first->startWindow(), StartDlgBox::kProblem)->text();
  // Only the first line is fixed; the reason follows it. The path is asked of the system because
  // it may spell a temporary directory differently from root, for instance behind a symbolic link.
  EXPECT_TRUE(problem.startsWith(QString::fromStdString("No game was found in " +
                                                        fs::current_path().string() + ".\n")))
      << problem.toStdString();

  const fs::path game = root / "demo";
  fileDialogs.answers = {game};
  // The choice goes from the dialog straight to the launcher: the main window is there when the
  // call returns, without running the event loop.
  first->startWindow()->makeDemo();
  ASSERT_NE(first->window(), nullptr);
  EXPECT_TRUE(first->window()->isVisible());
  EXPECT_EQ(first->window()->session().map.game.dir.base(), game);
  EXPECT_NE(first->window()->mapWidget(), nullptr);
  EXPECT_EQ(GetGalaxyName(first->window()->session().map.game), GalaxyNameOf(game));
  EXPECT_TRUE(homeIsEmpty());  // nothing of the game lands where the program started

  // Next time the start window offers it first.
  const auto second = launcher();
  // This launcher can know the demo game only from the stored settings, as its working directory
  // is still empty.
  second->start({});
  ASSERT_NE(second->startWindow(), nullptr);
  auto* list = GetDlgItemAs<QListWidget>(second->startWindow(), StartDlgBox::kRecentList);
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), GalaxyNameOf(game) + " - " + game.string());
}

TEST_F(LauncherInAnEmptyDirectory, OpensAGameInTheWorkingDirectoryAtOnce) {
  // The name is that of the working directory, so the game is written right where the program
  // starts.
  const fs::path game = demoGame("home");
  const auto l = launcher();
  l->start({});
  EXPECT_EQ(l->startWindow(), nullptr);
  ASSERT_NE(l->window(), nullptr);
  // The open game keeps an empty base, so its files are found relative to the working directory.
  // The list below needs the full path, as it is read from other directories too.
  EXPECT_EQ(l->window()->session().map.game.dir.base(), fs::path());
  EXPECT_EQ(RecentGames().at(0).dir, game);
}

TEST_F(LauncherInAnEmptyDirectory, OpenGameAsksAboutEditsAndOpensTheNextInAFreshWindow) {
  const fs::path one = demoGame("one");
  const fs::path two = demoGame("two");
  const auto l = launcher();
  l->start(one);
  MainWindow* first = l->window();
  ASSERT_NE(first, nullptr);
  first->dispatchCommand(kRemoveAllPlanetsCommand);  // remove all planets: an edit
  ASSERT_TRUE(first->session().map.game.edited.any());
  // Drops whatever the command itself showed, so that the counts below start from nothing.
  prompter.shown.clear();

  // Cancel keeps the game and its edit; a directory without a game is refused first.
  fileDialogs.answers = {root / "home", two};
  // Ok closes the message refusing home, Cancel answers the save question before two would be
  // opened.
  prompter.answers = {Answer::Ok, Answer::Cancel};
  first->dispatchCommand(kOpenGameCommand);
  first->dispatchCommand(kOpenGameCommand);
  // Runs pending events first, so that a window change left to the event loop would show up in the
  // check.
  QCoreApplication::processEvents();
  ASSERT_EQ(l->window(), first);
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(prompter.texts()[0].rfind("Cannot read Novarch main file(s).", 0), 0u);
  EXPECT_EQ(prompter.texts()[1], "Save the changes before leaving?");
  EXPECT_EQ(fileDialogs.asked.at(0).request.directory, one);  // the dialogs start in the game

  // No leaves the edit unsaved and opens the other game in a new window.
  fileDialogs.answers = {two};
  prompter.answers = {Answer::No};
  first->dispatchCommand(kOpenGameCommand);
  QCoreApplication::processEvents();
  ASSERT_NE(l->window(), nullptr);
  // From here on first serves only as an address to compare with and is not dereferenced.
  EXPECT_NE(l->window(), first);
  EXPECT_EQ(l->window()->session().map.game.dir.base(), two);
  EXPECT_EQ(RecentGames().at(0).dir, two);
  EXPECT_EQ(RecentGames().at(1).dir, one);

  // The recent games in File reopen the first one.
  MainWindow* second = l->window();
  // No menu pops up in the test, so the signal is sent by hand; the recent items are brought up to
  // date on it.
  second->menus(true).popups.front()->aboutToShow();
  const QAction* item = second->menus(true).items.at(kRecentGameCommand + 1);
  EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(item->text().toStdString(), "&2 " + GalaxyNameOf(one) + " - " + one.string());
  // Two games are remembered, so the third item has nothing to show and stays hidden.
  EXPECT_FALSE(second->menus(true).items.at(kRecentGameCommand + 2)->isVisible());
  second->dispatchCommand(kRecentGameCommand + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(l->window()->session().map.game.dir.base(), one);
  EXPECT_TRUE(homeIsEmpty());
}

}  // namespace
}  // namespace vt
