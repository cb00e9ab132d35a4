// The captain's log window driven through its control ids.
#include "captains_log/enemy_ships_ids.h"
#include "captains_log/enemy_ships_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "log_fixture.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_fonts.h"
#include "support/fake_clipboard.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Opens the captain's log window on a game in a temporary directory, presses its buttons by
// sending control ids to command(), and checks the list, the questions asked and the log file on
// disk. A test writes the log and fills the ship table first, then opens the window, which reads
// both. The fixture's game, prompter and clipboard are handed to each window a test opens, so a
// second window finds the file as the first one left it.
class EnemyShipsWindowTest : public ::testing::Test, public test::LogGame {
 protected:
  EnemyShipsWindowTest() { test::TestApp(); }
  std::unique_ptr<EnemyShipsWindow> open() { return std::make_unique<EnemyShipsWindow>(game, prompter, clipboard); }
  static QPlainTextEdit* list(EnemyShipsWindow& w) { return GetDlgItemAs<QPlainTextEdit>(&w, ENEMYSHIPSBOX::kList); }
  // Types text at the end of the list, where its last line end left the cursor.
  static void type(EnemyShipsWindow& w, const QString& text) {
    list(w)->moveCursor(QTextCursor::End);
    list(w)->insertPlainText(text);
  }

  test::FakePrompter prompter;
  test::FakeClipboard clipboard;
};

TEST_F(EnemyShipsWindowTest, ShowsTheLogWithTheRacesOnTheFilterButtons) {
  writeLog(line(40, 12, 2, 3, "Far away") + line(41, 12, 5, 1, "Bird ship"));
  addShip(7, 2, 2, "Close by");
  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Scanned enemy ship"));
  // The id of a race's filter button is kShowAll plus the race number from 1, so + 2 is race 2,
  // whose adjective is the second in the fixture's table.
  EXPECT_EQ(GetDlgItemAs<QPushButton>(w.get(), ENEMYSHIPSBOX::kShowAll + 2)->text(), QStringLiteral("Lizard"));
  EXPECT_EQ(GetDlgItemAs<QPushButton>(w.get(), ENEMYSHIPSBOX::kShowAll + 6)->text(), QStringLiteral("Evil Empire"));
  // The ship from the table joins the two log lines, stamped with the game's turn, 15.
  EXPECT_EQ(w->listText(), line(41, 12, 5, 1, "Bird ship") + line(40, 12, 2, 3, "Far away") +
                               line(7, 15, 2, 2, "Close by"));
  EXPECT_TRUE(HasEqualAdvances(list(*w)->font())) << QFontInfo(list(*w)->font()).family().toStdString();

  w->command(ENEMYSHIPSBOX::kShowAll + 2);
  EXPECT_EQ(w->listText(), line(40, 12, 2, 3, "Far away") + line(7, 15, 2, 2, "Close by"));
  // Hull 3, ARMORED CARRIER, stands before hull 2, HEAVY CRUISER: the order of the hull names, not
  // of rising hull numbers.
  w->command(ENEMYSHIPSBOX::kSortByHull);  // by hull, still filtered
  EXPECT_EQ(w->listText(), line(40, 12, 2, 3, "Far away") + line(7, 15, 2, 2, "Close by"));
  w->command(ENEMYSHIPSBOX::kSortById);
  EXPECT_EQ(w->listText(), line(7, 15, 2, 2, "Close by") + line(40, 12, 2, 3, "Far away"));
  // Lifting the filter brings back race 5's line and keeps the order by id chosen before: 7, 40,
  // 41.
  w->command(ENEMYSHIPSBOX::kShowAll);
  EXPECT_EQ(w->listText(), line(7, 15, 2, 2, "Close by") + line(40, 12, 2, 3, "Far away") +
                               line(41, 12, 5, 1, "Bird ship"));
}

TEST_F(EnemyShipsWindowTest, DoneClosesAtOnceWhenTheFileHoldsTheList) {
  // The ship table is empty here, so the list holds exactly what the file holds and Done has
  // nothing to ask.
  writeLog(line(40, 15, 2, 3, "Seen this turn"));
  auto w = open();
  w->show();
  w->command(ENEMYSHIPSBOX::kShowAll);  // filling the list is no change
  w->command(kOk);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(EnemyShipsWindowTest, WhatTheUserTypedIsWhatDoneWrites) {
  writeLog(line(40, 15, 2, 3, "Seen this turn"));
  auto w = open();
  w->show();
  type(*w, QStringLiteral(" 99  14 My own notes\n"));
  EXPECT_TRUE(w->log().bChanged);

  prompter.answers = {Answer::No};  // Update file? No: closes without writing
  w->command(kOk);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(prompter.shown.back().text, "Update file with scanned ships?");
  EXPECT_EQ(prompter.shown.back().options.icon, Icon::Question);
  EXPECT_EQ(readLog(), line(40, 15, 2, 3, "Seen this turn"));

  // The new window fills its list from the file again, so the note refused above must not turn up
  // in what is written below.
  w = open();
  w->show();
  type(*w, QString::fromUtf8(" 99  14 \u00c9toile \u00a0\n"));  // codepage 437 bytes 144, 255
  w->command(kOk);  // Yes, and Yes to writing
  EXPECT_FALSE(w->isVisible());
  // Saving turns each character into its codepage 437 byte and the typed \n into \r\n.
  EXPECT_EQ(readLog(), line(40, 15, 2, 3, "Seen this turn") + " 99  14 \x90toile \xff\r\n");
}

TEST_F(EnemyShipsWindowTest, AFilteredListIsNotWrittenAndTheWindowStaysOpen) {
  writeLog(line(40, 12, 2, 3, "Far away"));
  auto w = open();
  w->show();
  // The only ship is of race 2, so the filter for race 5 leaves the list empty; writing that list
  // would lose the ship's line.
  w->command(ENEMYSHIPSBOX::kShowAll + 5);
  w->command(kOk);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(prompter.shown.back().text, "Press the 'show all' button and try again.\nChanges will be lost!");
  EXPECT_EQ(readLog(), line(40, 12, 2, 3, "Far away"));
}

TEST_F(EnemyShipsWindowTest, MergesTheClipboardsList) {
  // With no log file and no ships the list starts empty, so the merged line must be all of it.
  auto w = open();
  clipboard.setText("  7  13 Bird         SMALL SCOUT                    Visitor\n");
  w->command(ENEMYSHIPSBOX::kMerge);
  EXPECT_EQ(w->listText(), "  7  13 Bird         SMALL SCOUT                    Visitor\r\n");
  EXPECT_EQ(prompter.shown.back().text, "1 line taken.");
  // A merge without a list on the clipboard only tells the user so; the line taken before stays.
  clipboard.clear();
  w->command(ENEMYSHIPSBOX::kMerge);
  EXPECT_EQ(prompter.shown.back().text, "There must be a list of ships on the clipboard!.");
  EXPECT_EQ(w->listText(), "  7  13 Bird         SMALL SCOUT                    Visitor\r\n");
}

}  // namespace
}  // namespace vt
