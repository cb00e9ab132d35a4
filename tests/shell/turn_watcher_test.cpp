// A new turn noticed: the watcher on a temporary directory, and the main window's reload
// question on the demo game.
#include "platform/command_ids.h"
#include "shell/qt_turn_watcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "gamefiles/planet_files.h"
#include "shell/main_window.h"
#include "support/main_window_rig.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 100ms;

// Runs the event loop until done() holds or the time is up; gives done().
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < limit.count()) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(5ms);
  }
  return done();
}

void runFor(std::chrono::milliseconds time) {
  runUntil([] { return false; }, time);
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class TurnWatcherOnDir : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    dir.write("player2/GEN2.DAT", "turn 1");
    // Made once the application is there: the watcher and its timer need its event loop.
    watcher = std::make_unique<TurnWatcher>(nullptr, kSettle);
    watcher->watch(GameDir(dir.path()), {"player2/GEN2.DAT", "player2/PDATA2.DAT"});
    QObject::connect(watcher.get(), &TurnWatcher::changed,
                     [this](const QString& name) { reports << name; });
  }

  test::TempDir dir;
  std::unique_ptr<TurnWatcher> watcher;
  QStringList reports;
};

TEST_F(TurnWatcherOnDir, ReportsAChangeOnceAfterTheWritesSettle) {
  // Long enough that a loaded machine still writes all pieces within it.
  watcher->setSettleTime(500ms);
  for (int k = 0; k < 4; ++k) {
    writeFile(dir / "player2/GEN2.DAT", "turn 2, part " + std::to_string(k));
    runFor(20ms);
  }
  ASSERT_TRUE(runUntil([&] { return !reports.isEmpty(); }));
  runFor(1s);
  EXPECT_EQ(reports, QStringList{QStringLiteral("player2/GEN2.DAT")});
}

TEST_F(TurnWatcherOnDir, NoticesAFileReplacedByARenameOrAppearingInAnotherCase) {
  // An unpacker writes beside the file and renames over it.
  writeFile(dir / "player2/GEN2.NEW", "turn 2");
  std::filesystem::rename(dir / "player2/GEN2.NEW", dir / "player2/GEN2.DAT");
  ASSERT_TRUE(runUntil([&] { return reports.size() == 1; }));
  watcher->rebase();
  // The replaced file is watched again.
  writeFile(dir / "player2/GEN2.DAT", "turn 3");
  ASSERT_TRUE(runUntil([&] { return reports.size() == 2; }));
  watcher->rebase();
  // The planet data was missing; it comes in lower case.
  writeFile(dir / "player2/pdata2.dat", "planets");
  ASSERT_TRUE(runUntil([&] { return reports.size() == 3; }));
  EXPECT_EQ(reports.last(), QStringLiteral("player2/PDATA2.DAT"));
}

TEST_F(TurnWatcherOnDir, StaysQuietForOtherFilesAndForWritesWhilePaused) {
  writeFile(dir / "player2/MDATA2.DAT", "messages");
  {
    const TurnWatcher::Pause quiet(*watcher);
    writeFile(dir / "player2/GEN2.DAT", "written by the program");
    runFor(3 * kSettle);
  }
  // What the program wrote is known now: a later look finds nothing new.
  watcher->checkLater();
  runFor(3 * kSettle);
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(TurnWatcherOnDir, KnowsTheProgramsOwnWritesButNotAWriteByAnotherProgramBeforeOrAfter) {
  const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
  // One file replaced by a rename, one (with a second link) written in place, and the
  // signals of both arrive after the watcher heard of the writes.
  dir.write("player2/PDATA2.DAT", "planets");
  std::filesystem::create_hard_link(dir / "player2/PDATA2.DAT", dir / "pdata.link");
  watcher->rebase();
  ASSERT_TRUE(ReplaceFile(dir / "player2/GEN2.DAT", bytes("saved by the program")));
  ASSERT_TRUE(ReplaceFile(dir / "player2/PDATA2.DAT", bytes("planets saved in place")));
  runFor(4 * kSettle);
  EXPECT_TRUE(reports.isEmpty());

  // Another program's write after the program's own.
  writeFile(dir / "player2/GEN2.DAT", "turn 2");
  ASSERT_TRUE(runUntil([&] { return reports.size() == 1; }));
  EXPECT_EQ(reports.last(), QStringLiteral("player2/GEN2.DAT"));

  // Another program's write that the program's own follows before it was reported.
  watcher->rebase();
  writeFile(dir / "player2/PDATA2.DAT", "planets of turn 2");
  ASSERT_TRUE(ReplaceFile(dir / "player2/PDATA2.DAT", bytes("planets saved again")));
  ASSERT_TRUE(runUntil([&] { return reports.size() == 2; }));
  EXPECT_EQ(reports.last(), QStringLiteral("player2/PDATA2.DAT"));
}

// The main window on the demo game, as player 2 or as the host.
class ReloadOnDemo : public test::MainWindowOnDemoGame {
 protected:
  MainWindow& load(int role) {
    startAs(role);
    MainWindow& w = loadWindow();
    w.turnWatcher()->setSettleTime(kSettle);
    prompter.shown.clear();
    return w;
  }

  // The turn file of player 2 with another turn number.
  void unpackTurn(int turn) {
    auto gen = dir.read("player2/GEN2.DAT");
    gen[153] = static_cast<unsigned char>(turn);
    dir.write("player2/GEN2.DAT", gen);
  }

  bool asked() {
    return runUntil([&] { return !prompter.shown.empty(); });
  }
};

const std::string kQuestion =
    "player2/GEN2.DAT has changed on disk: a new turn may have arrived.\n"
    "Reload the files of this role?";

TEST_F(ReloadOnDemo, ANewTurnIsReloadedOnYesAndLeftAsItIsOnNo) {
  load(2);
  ASSERT_EQ(session->map.game.iTurn, 12);
  prompter.answers = {Answer::No};
  {
    // A dialog works on the tables: the question waits until it is closed.
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    unpackTurn(13);
    runFor(4 * kSettle);
    EXPECT_TRUE(prompter.shown.empty());
  }
  ASSERT_TRUE(asked());
  EXPECT_EQ(prompter.shown[0].text, kQuestion);
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Question);
  EXPECT_EQ(session->map.game.iTurn, 12);
  runFor(4 * kSettle);
  EXPECT_EQ(prompter.shown.size(), 1u);  // asked once for the change

  prompter.shown.clear();
  unpackTurn(14);
  ASSERT_TRUE(asked());
  EXPECT_TRUE(runUntil([&] { return session->map.game.iTurn == 14; }));
  EXPECT_EQ(prompter.shown.size(), 1u);  // a player has nothing to save
}

TEST_F(ReloadOnDemo, AViewsSaveIsNoNewTurnButAWriteByAnotherProgramAfterItIs) {
  load(0);
  GameState& g = session->map.game;
  g.hPlanetData[0].wMines = static_cast<std::uint16_t>(g.hPlanetData[0].wMines + 1);
  ASSERT_EQ(WritePlanetData(prompter, g, 0), 1);  // as Save in the planet view does
  runFor(4 * kSettle);
  EXPECT_TRUE(prompter.shown.empty());

  prompter.answers = {Answer::No};
  auto pdata = dir.read("host/PDATA.HST");
  pdata[2] ^= 0xFF;
  dir.write("host/PDATA.HST", pdata);
  ASSERT_TRUE(asked());
  EXPECT_EQ(prompter.shown[0].text,
            "host/PDATA.HST has changed on disk: a new turn may have arrived.\n"
            "Reload the files of this role?");
}

TEST_F(ReloadOnDemo, TheHostIsAskedAboutItsEditsBeforeTheReloadAndItsOwnSaveIsNoNewTurn) {
  load(0);
  // The host saves its tables itself: no question follows.
  window->dispatchCommand(kRoleCommand + 1);  // leaving the host asks to save (Yes: written)
  window->dispatchCommand(kRoleCommand);
  ASSERT_FALSE(prompter.shown.empty());
  EXPECT_EQ(prompter.shown[0].text, "Save ships, starbases & planets?");
  prompter.shown.clear();
  runFor(4 * kSettle);
  EXPECT_TRUE(prompter.shown.empty());

  // A new PDATA.HST: the reload asks the save question first; No keeps the new file.
  auto pdata = dir.read("host/PDATA.HST");
  pdata[2] ^= 0xFF;
  dir.write("host/PDATA.HST", pdata);
  prompter.answers = {Answer::Yes, Answer::No};
  ASSERT_TRUE(runUntil([&] { return prompter.shown.size() >= 2; }));
  EXPECT_EQ(prompter.shown[0].text,
            "host/PDATA.HST has changed on disk: a new turn may have arrived.\n"
            "Reload the files of this role?");
  EXPECT_EQ(prompter.shown[1].text, "Save ships, starbases & planets?");
  EXPECT_EQ(dir.read("host/PDATA.HST"), pdata);
  EXPECT_EQ(session->map.game.hPlanetData[0].wOwner, pdata[2] | (pdata[3] << 8));
}

}  // namespace
}  // namespace vt
