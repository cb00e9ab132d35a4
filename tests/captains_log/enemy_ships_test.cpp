// The captain's log without its window: opening, sorting, filtering, merging and writing.
#include "captains_log/enemy_ships.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "log_fixture.h"
#include "platform/file_steps.h"
#include "support/fake_prompter.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::kPlayer;

// Runs the captain's log functions on a small game and log file, with a FakePrompter that records
// each message and supplies the answers. A typical test writes a log, adds ships to the table,
// opens the log and compares its listing as one text, which checks order and columns along with
// content. The current turn is 15, the turn that ships from the table are listed with. The merging
// and writing tests also follow bChanged, which tells whether the log differs from what is on
// disk.
class EnemyShipsTest : public ::testing::Test, public test::LogGame {
 protected:
  // Builds a new log from the file and table as they stand at the call, so a test can change
  // either and open again.
  EnemyShips open() { return OpenEnemyShips(prompter, game); }
  std::string listOf(const EnemyShips& log) const { return EnemyListText(log, game.szRaceNames); }
  FakePrompter prompter;
};

TEST_F(EnemyShipsTest, AShipSeenAgainTakesTheCurrentTurnAndTheTablesData) {
  const std::string logged = line(7, 12, 2, 1, "Old name");
  writeLog(logged);
  EXPECT_EQ(listOf(open()), logged);  // ship 7 not in the table: still turn 12

  // The file still holds turn 12, hull 1 and the old name; the table's record replaces all three.
  addShip(7, 2, 2, "New name");
  EXPECT_EQ(listOf(open()), line(7, 15, 2, 2, "New name"));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(EnemyShipsTest, OpeningLeavesOutInvalidIdsAndThePlayersOwnShips) {
  // 600 is the last valid ID and 601 the first beyond it, so the two lines test both sides of the
  // limit, and 0 tests the lower end.
  writeLog(line(0, 9, 2, 1, "Zero") + line(601, 9, 2, 1, "Too far") + line(600, 9, 2, 1, "Last slot") +
           line(501, 9, kPlayer, 1, "Own race above 500") + line(20, 9, kPlayer, 1, "Own ship") +
           line(21, 9, 4, 1, "Federal, not Fed") + line(22, 9, 5, 1, "Stays"));
  addShip(20, kPlayer, 3, "Own ship now");
  const EnemyShips log = open();

  ASSERT_EQ(prompter.shown.size(), 2u);
  // The message quotes only the text column: of the line's 74 bytes, substr drops the 8 of ID and
  // turn in front and the 2 of the line end.
  EXPECT_EQ(prompter.shown[0].text, "Invalid ID in p3/SHIPS3.DAT line:\n" + line(0, 9, 2, 1, "Zero").substr(8, 64));
  EXPECT_EQ(prompter.shown[0].caption, "Vortanis");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_EQ(prompter.shown[1].text.substr(0, 18), "Invalid ID in p3/S");
  // In race order: Bird, Fed (the own ship from the table), Federal, Lizard, Fed above 500.
  EXPECT_EQ(listOf(log), line(22, 9, 5, 1, "Stays") + line(20, 15, kPlayer, 3, "Own ship now") +
                             line(501, 9, kPlayer, 1, "Own race above 500") +
                             line(21, 9, 4, 1, "Federal, not Fed") + line(600, 9, 2, 1, "Last slot"));
  EXPECT_TRUE(log.bChanged);
}

// No ship is added here, so the logged turn alone decides: 15 is the current turn and leaves the
// log unchanged, while 14 marks it as changed on opening.
TEST_F(EnemyShipsTest, ALogThatHoldsTheCurrentTurnOpensUnchanged) {
  struct Case {
    int turn;
    bool changed;
  } cases[] = {{15, false}, {14, true}};
  for (const Case& c : cases) {
    writeLog(line(30, c.turn, 2, 1, "Seen"));
    EXPECT_EQ(open().bChanged, c.changed) << c.turn;
  }
}

// A missing file is reported but does not stop the opening; the list is then filled from the
// table.
TEST_F(EnemyShipsTest, WithoutALogFileTheTableAloneFillsItAndTurnZeroShowsNothing) {
  addShip(5, 2, 0, "Unknown hull");
  EXPECT_EQ(listOf(open()), line(5, 15, 2, 0, "Unknown hull"));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>(1, "Cannot open p3/SHIPS3.DAT for reading."));

  game.iTurn = 0;  // no turn file: the ships are entered as empty entries
  EXPECT_EQ(listOf(open()), "");
}

TEST_F(EnemyShipsTest, TheFourSortsAndTheRaceFilter) {
  writeLog(line(40, 3, 2, 3, "A") + line(10, 9, 5, 0, "B") + line(30, 6, 4, 1, "C") + line(20, 1, 2, 2, "D") +
           " 50   4 x\r\n");  // a text too short for any column
  EnemyShips log = open();
  // Collects the IDs in list order, passing over entries with turn 0, which are the unused ones.
  const auto ids = [&] {
    std::vector<int> out;
    for (const ENEMY_LINE& e : log.hShipList)
      if (e.wTurn != 0) out.push_back(e.wID);
    return out;
  };
  // Opening has already sorted by race name. Ship 40 stands before 20 although both are Lizard, so
  // the ID does not settle this tie.
  EXPECT_EQ(ids(), (std::vector<int>{10, 30, 40, 20, 50}));  // Bird, Federal, Lizard x2, "x"
  SortEnemyShips(log, EnemySort::Hull);
  // "x" has no hull column and comes first; unknown hulls sort by their marker's name.
  EXPECT_EQ(ids(), (std::vector<int>{50, 40, 10, 20, 30}));
  SortEnemyShips(log, EnemySort::Turn);
  EXPECT_EQ(ids(), (std::vector<int>{20, 40, 50, 30, 10}));
  SortEnemyShips(log, EnemySort::ID);
  EXPECT_EQ(ids(), (std::vector<int>{10, 20, 30, 40, 50}));
  // Sorting by ID puts the unused entries back in place too: entry k holds ID k + 1 whether or not
  // a ship was seen.
  for (std::size_t k = 0; k < log.hShipList.size(); ++k) ASSERT_EQ(log.hShipList[k].wID, k + 1);

  // The filter works on the listing and keeps the current ID order. Ship 50, whose text has no
  // race column, is left out.
  log.iShow = 2;  // Lizard
  EXPECT_EQ(listOf(log), line(20, 1, 2, 2, "D") + line(40, 3, 2, 3, "A"));
  // "Federal" begins with "Fed", so comparing only the first letters would wrongly list ship 30.
  log.iShow = 3;  // Fed: not the Federal ship
  EXPECT_EQ(listOf(log), "");
}

TEST_F(EnemyShipsTest, MergingTakesEveryLineEndAndNumbersOfAnyWidth) {
  writeLog(line(7, 3, 2, 2, "Known hull") + line(8, 3, 2, 2, "Old 8"));
  EnemyShips log = open();
  // Opening a log of turn 3 sets the flag; clearing it makes the later check prove that the merge
  // itself sets it.
  log.bChanged = false;
  // The lines end in CR, LF, CR LF or nothing. Ships 8 and 9 are taken; 7 has no hull, 1000 is out
  // of range, and "12 13" lacks a text and ends the list, so the line for 10 counts as skipped as
  // well: 1 + 1 + 2 = 4.
  const std::string text = "  7 1234 " + LogText(game, SHIPDATA{}) + "\r" +  // hull not known: 7 stays
                           std::string(" 8 2 ") + "Bird         SMALL SCOUT" + "\n" +
                           "\r\n" +  // blank lines are passed over
                           "1000 5 Bird  out of range\r\n" + "9 5 Fed new\r\n" + "12 13\r\n" +
                           "10 5 after the end";
  EXPECT_EQ(MergeEnemyList(prompter, log, text), 3);
  // The user learns what was taken and why each other line was not.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "2 lines taken, 4 skipped:\n"
                                  "1 with an ID not 1 to 600 or a turn not 0 to 65535\n"
                                  "1 without a hull, which would hide the hull the log knows\n"
                                  "2 from the first line not of the form \"ID turn text\" on, where the list ends."});
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Information);
  EXPECT_TRUE(log.bChanged);
  // Ship 8 takes the merged line although its turn 2 is older than the logged 3. Ship 7 keeps its
  // turn as well as its hull, so a skipped line changes no part of the entry.
  EXPECT_EQ(listOf(log), LogFileLine(8, 2, "Bird         SMALL SCOUT") + LogFileLine(9, 5, "Fed new") +
                             line(7, 3, 2, 2, "Known hull"));
}

TEST_F(EnemyShipsTest, NothingMergedChangesNothingAndSaysSo) {
  writeLog(line(7, 3, 2, 2, "Kept"));
  EnemyShips log = open();
  // An order other than the one from opening, so a merge that sorted the list again without taking
  // anything would be noticed.
  SortEnemyShips(log, EnemySort::Turn);
  const EnemyShips before = log;
  // The second text holds a well-formed line for ship 7, but the greeting before it already ends
  // the list.
  const std::optional<std::string> none, notAList("Dear captain,\r\n 7 3 late");
  for (const auto* text : {&none, &notAList}) {
    prompter.shown.clear();
    EXPECT_EQ(MergeEnemyList(prompter, log, *text), 0);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(1, "There must be a list of ships on the clipboard!."));
    // Comparing the bytes covers the unused entries and the order of the whole list, which the
    // listing would not show in full.
    EXPECT_EQ(std::memcmp(&log.hShipList, &before.hShipList, sizeof log.hShipList), 0);
  }
}

TEST_F(EnemyShipsTest, WritingWritesTheWholeListOnceAgreed) {
  EnemyShips log = open();
  // Every entry in use: 600 lines of 74 bytes, more than a 32 KB edit buffer holds.
  std::string list;
  for (int id = 1; id <= kEnemyEntries; ++id) list += line(id, 15, 2, 1, "Ship " + std::to_string(id));
  ASSERT_EQ(list.size(), 600u * 74u);
  // No log was written in this test, so the directory for the file has to be made first.
  std::filesystem::create_directories(dir / "p3");

  // With a race filter on, the text shown is only part of the log; writing is refused before any
  // question is asked.
  log.iShow = 2;
  EXPECT_FALSE(WriteEnemyLog(prompter, game, log, list));
  EXPECT_EQ(prompter.shown.back().text, "Press the 'show all' button and try again.\nChanges will be lost!");
  EXPECT_EQ(prompter.shown.back().options.icon, Icon::None);
  log.iShow = 0;
  // One No is queued for the next question. The call after it finds no queued answer and goes
  // through on the prompter's default.
  prompter.answers = {Answer::No};
  EXPECT_FALSE(WriteEnemyLog(prompter, game, log, list));
  EXPECT_EQ(prompter.shown.back().text, "Write changes to p3/SHIPS3.DAT?");
  EXPECT_EQ(prompter.shown.back().options.buttons, Buttons::YesNo);
  EXPECT_TRUE(dir.read("p3/SHIPS3.DAT").empty());
  EXPECT_TRUE(log.bChanged);

  EXPECT_TRUE(WriteEnemyLog(prompter, game, log, list));
  EXPECT_TRUE(readLog() == list);  // not shown: 44 KB
  EXPECT_FALSE(log.bChanged);
  EXPECT_EQ(prompter.shown.size(), 4u);  // the missing file at opening, the refusal, two questions
}

TEST_F(EnemyShipsTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  writeLog(line(7, 3, 2, 2, "Old"));
  EnemyShips log = open();
  // Only the write step fails, with the disk-full error; the other steps go ahead. The old log
  // must survive this, and bChanged must stay set so that the changes still count as unwritten.
  const ScopedFileStepHook full([](FileStep step, const std::filesystem::path&) {
    return step == FileStep::Write ? ENOSPC : 0;
  });
  EXPECT_FALSE(WriteEnemyLog(prompter, game, log, "new text"));
  EXPECT_EQ(prompter.shown.back().text, "Cannot create p3/SHIPS3.DAT for writing.");
  EXPECT_EQ(readLog(), line(7, 3, 2, 2, "Old"));
  EXPECT_TRUE(log.bChanged);
}

TEST_F(EnemyShipsTest, TheHostHasNoLog) {
  EXPECT_TRUE(CaptainsLogAvailable(prompter, game));
  // A zero planet data count is what marks the host here. The single message expected below also
  // shows that the first call, for a player, said nothing.
  game.iPlanetData = 0;
  EXPECT_FALSE(CaptainsLogAvailable(prompter, game));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>(1, "This command is not available for the host."));
}

}  // namespace
}  // namespace vt
