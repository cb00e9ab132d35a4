// The message composer driven through its controls: showing and storing, addressing, new
// and deleted messages, "Mail to all", packing, extraction and every way of saving.
#include "messages/send_message_ids.h"
#include "messages/send_message_window.h"

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

#include "mail_fixture.h"
#include "messages/message_texts.h"
#include "messages/packed_data.h"
#include "messages/packed_transfer.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"

namespace vt {
namespace {

// Works the composer on player 3's outgoing file of three messages, whose bytes are kept in
// original for comparison. openComposer() replaces the recipient dialog with a function that
// returns recipient. Edits go from the text field into the window's image, and from there to disk
// when the window closes or the role changes. Tests therefore check image() for what the window
// holds and saved() for what reached the file. Deletion is deferred, so closed() delivers it
// before testing the pointer.
class SendMessageWindowTest : public test::MailFixture {
 protected:
  SendMessageWindowTest() {
    original = OutgoingMessageFile({{3, 1, EncodeMessageText("To one\r\rbye\r")},
                                    {3, 2, EncodeMessageText("ma\xA4" "ana\r")},
                                    {3, 5, EncodeMessageText("Third\r")}});
    writeFile("player3/MESS3.DAT", original);
  }
  SendMessageWindow* openComposer() {
    auto* w = open<SendMessageWindow>();
    // The member is read when the composer asks, so a test can still change it after opening the
    // window; 0 stands for a cancelled choice.
    w->chooseRecipient = [this] { return recipient; };
    return w;
  }
  // The outgoing file as the composer left it, read back.
  OutgoingImage saved() {
    // Loaded from the file again and independent of the window, so it also works once the composer
    // has been deleted.
    OutgoingImage image;
    image.load(readFile("player3/MESS3.DAT"));
    return image;
  }
  static bool closed(QPointer<SendMessageWindow>& w) {
    flushDeletes();
    return w.isNull();
  }

  std::vector<std::uint8_t> original;
  int recipient = 7;
};

TEST_F(SendMessageWindowTest, ShowsEachMessageWithItsRecipientAndSender) {
  auto* w = openComposer();
  // The stored text ends in "\r", which the composer leaves out: the field shows no empty line
  // after "bye".
  EXPECT_EQ(shown(w), QStringLiteral("To one\n\nbye"));
  EXPECT_EQ(shown(w, SendMessageDlgBox::kPosition), QStringLiteral("Message 1 of 3.\nTurn 12"));
  // Recipient buttons count from 0, so player 1 has offset 0 and player 5 offset 4.
  EXPECT_TRUE(IsDlgButtonChecked(w, SendMessageDlgBox::kFirstRecipient));
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w, SendMessageDlgBox::kSender)->currentText(), QStringLiteral("Adj3"));
  EXPECT_FALSE(GetDlgItemAs<QComboBox>(w, SendMessageDlgBox::kSender)->isEditable());
  EXPECT_EQ(GetDlgItemText(w, SendMessageDlgBox::kFirstRecipient + 4), "Adj5");
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(shown(w), QStringLiteral("ma\u00F1ana"));
  EXPECT_FALSE(GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText)->isReadOnly());
  EXPECT_TRUE(IsDlgButtonChecked(w, SendMessageDlgBox::kFirstRecipient + 1));
  EXPECT_FALSE(IsDlgButtonChecked(w, SendMessageDlgBox::kFirstRecipient));
}

TEST_F(SendMessageWindowTest, LookingThroughAndClosingLeavesTheFileUntouched) {
  QPointer<SendMessageWindow> w = openComposer();
  // Three steps for two further messages: the last one also tries the end of the file. Leaving a
  // message is when its edits would be stored, so this passes through each message without an
  // edit.
  for (int i = 0; i < 3; ++i) w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  for (int i = 0; i < 3; ++i) w->scrollAction(QAbstractSlider::SliderSingleStepSub);
  // Only as many bytes as the file had are compared, as the image may be longer than that.
  EXPECT_TRUE(std::ranges::equal(w->image().bytes().first(original.size()), original));
  // Not even written: a file gone meanwhile gives no warning.
  std::filesystem::remove(tmp / "player3/MESS3.DAT");
  w->reject();
  EXPECT_TRUE(closed(w));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SendMessageWindowTest, TypingIsStoredWithinItsLimitsAndOkWritesIt) {
  QPointer<SendMessageWindow> w = openComposer();
  // Both limits are passed at once: a line of 55 characters and 16 lines. What is saved must be 40
  // characters and 15 lines.
  QString lines = QString(55, QLatin1Char('x'));
  for (int i = 2; i <= 16; ++i) lines += QStringLiteral("\nline ") + QString::number(i);
  type(w, lines);
  w->recipientClicked(9);
  // Index 10 in the sender list is player 11, while recipientClicked() takes the player's number
  // itself.
  GetDlgItemAs<QComboBox>(w, SendMessageDlgBox::kSender)->setCurrentIndex(10);
  GetDlgItemAs<QPushButton>(w, kOk)->click();
  ASSERT_TRUE(closed(w));
  const OutgoingImage image = saved();
  ASSERT_EQ(image.count(), 3);
  std::vector<std::string> expected = {std::string(40, 'x')};
  for (int i = 2; i <= 15; ++i) expected.push_back("line " + std::to_string(i));
  // The flag is false for a message to one player; the "Mail to all" test expects texts composed
  // with true.
  EXPECT_EQ(image.text(1), ComposeStoredText(expected, false));
  EXPECT_EQ(image.entry(1).iTo, 9);
  EXPECT_EQ(image.entry(1).iFrom, 11);
  // The first text has changed its length, so the texts behind it have moved in the file and must
  // still be found by their entries.
  EXPECT_EQ(image.text(3), EncodeMessageText("Third\r"));
}

// The user's own edits of the field: a key typed (Enter as "\r"), or a text pasted from
// the system clipboard.
void Press(QPlainTextEdit* field, Qt::Key key, const QString& text) {
  // sendEvent() delivers at once, so the effect of the key can be checked as soon as Press()
  // returns. The text goes with the event because the field inserts that text and does not derive
  // it from the key code.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &event);
  }
}
// The field pastes from Qt's clipboard, so the text is put there and not into the fixture's fake
// one.
void Paste(QPlainTextEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  field->paste();
}
// The caret's line and column as the composer shows them.
QString CaretShown(const QWidget* w) {
  const auto* label = w->findChild<QLabel*>(QStringLiteral("caretPosition"));
  // A missing label gives a text that no case expects, so the comparison fails with a readable
  // message and no null pointer is followed.
  return label ? label->text() : QStringLiteral("(no caret position shown)");
}
// Both ends are included and no line end follows the last line: Lines(2, 4, "n") gives
// "n2\nn3\nn4".
QString Lines(int from, int to, const QString& word) {
  QStringList lines;
  for (int i = from; i <= to; ++i) lines << word + QString::number(i);
  return lines.join(QLatin1Char('\n'));
}

// An edit past a limit is cut to what fits and not undone as a whole. Pasting 40 characters at
// column 5 of a line of 10 leaves room for 30, so the line becomes 5 + 30 + 5 and the caret stands
// behind the pasted part, at column 35.
TEST_F(SendMessageWindowTest, TypingPastingAndEnterStopAtFortyColumnsAndFifteenLinesWithABeep) {
  const QString full(40, QLatin1Char('x')), half(20, QLatin1Char('x'));
  const struct {
    const char* name;
    QString start;
    int line, column;                  // the caret, from 0
    std::function<void(QPlainTextEdit*)> edit;
    QString expected;
    QString caret;                     // the position shown afterwards
  } cases[] = {
      {"a character past the 40th", full, 0, 40, [](auto* f) { Press(f, Qt::Key_Y, QStringLiteral("y")); }, full,
       QStringLiteral("Line 1 of 15, column 40 of 40")},
      {"a character into a full line", full, 0, 20, [](auto* f) { Press(f, Qt::Key_Y, QStringLiteral("y")); }, full,
       QStringLiteral("Line 1 of 15, column 20 of 40")},
      {"Enter on the 15th line", Lines(1, 15, QStringLiteral("l")), 14, 3,
       [](auto* f) { Press(f, Qt::Key_Return, QStringLiteral("\r")); }, Lines(1, 15, QStringLiteral("l")),
       QStringLiteral("Line 15 of 15, column 3 of 40")},
      {"pasted lines of 50 characters", QString(), 0, 0,
       [](auto* f) { Paste(f, QString(50, QLatin1Char('a')) + QStringLiteral("\n") + QString(50, QLatin1Char('b'))); },
       QString(40, QLatin1Char('a')) + QStringLiteral("\n") + QString(40, QLatin1Char('b')),
       QStringLiteral("Line 2 of 15, column 40 of 40")},
      {"pasted into a line ahead of its end", QStringLiteral("0123456789"), 0, 5,
       [](auto* f) { Paste(f, QString(40, QLatin1Char('p'))); },
       QStringLiteral("01234") + QString(30, QLatin1Char('p')) + QStringLiteral("56789"),
       QStringLiteral("Line 1 of 15, column 35 of 40")},
      {"pasted 20 lines", QStringLiteral("top"), 0, 3, [](auto* f) { Paste(f, QStringLiteral("\n") + Lines(2, 20, QStringLiteral("n"))); },
       QStringLiteral("top\n") + Lines(2, 15, QStringLiteral("n")), QStringLiteral("Line 15 of 15, column 3 of 40")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* w = openComposer();
    auto* field = GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText);
    // The starting text replaces message 1, so what an earlier case saved there does not matter.
    type(w, c.start);
    QTextCursor caret(field->document()->findBlockByNumber(c.line));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.column);
    field->setTextCursor(caret);
    // Set to 0 just before the edit, so that the count below belongs to that edit alone.
    prompter.beeps = 0;
    c.edit(field);
    EXPECT_EQ(shown(w), c.expected);
    // One edit gives one beep, however many characters or lines were cut from it.
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(CaretShown(w), c.caret);
    w->reject();
  }
}

TEST_F(SendMessageWindowTest, EditsWithinTheLimitsStayWhole) {
  auto* w = openComposer();
  auto* field = GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText);
  // 14 lines with the first one full: splitting it gives the 15th line, which is still allowed.
  type(w, QString(40, QLatin1Char('x')) + QStringLiteral("\n") + Lines(2, 14, QStringLiteral("l")));
  field->moveCursor(QTextCursor::Start);
  for (int i = 0; i < 20; ++i) field->moveCursor(QTextCursor::Right);
  Press(field, Qt::Key_Return, QStringLiteral("\r"));  // splits the full line into a 15th
  field->moveCursor(QTextCursor::End);
  // The last line, "l14", has 3 characters, and 37 more make exactly 40. Reaching a limit must
  // neither cut nor beep.
  Paste(field, QString(37, QLatin1Char('p')));
  EXPECT_EQ(shown(w), QString(20, QLatin1Char('x')) + QStringLiteral("\n") + QString(20, QLatin1Char('x')) +
                          QStringLiteral("\n") + Lines(2, 14, QStringLiteral("l")) + QString(37, QLatin1Char('p')));
  EXPECT_EQ(prompter.beeps, 0);
  EXPECT_EQ(CaretShown(w), QStringLiteral("Line 15 of 15, column 40 of 40"));
}

TEST_F(SendMessageWindowTest, TypingStopsAt714CharactersButALongStoredTextShowsAndStaysWhole) {
  // 25 lines of 30 characters: each line has room, the field none.
  std::string lines;
  // 25 lines of 30 characters with their line ends are 775 characters, one fewer when shown
  // because the last line end is left out. That is more than typing allows in both length and
  // number of lines.
  for (int i = 0; i < 25; ++i) lines += std::string(30, 'w') + "\r";
  const std::string longText = EncodeMessageText(lines);
  writeFile("player3/MESS3.DAT", OutgoingMessageFile({{3, 1, longText}, {3, 2, EncodeMessageText("b\r")}}));
  auto* w = openComposer();
  EXPECT_EQ(shown(w).size(), 25 * 31 - 1);
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  w->scrollAction(QAbstractSlider::SliderSingleStepSub);
  // Showing a text that is too long must not count as an edit; otherwise going to the next message
  // and back would store a shortened one.
  EXPECT_EQ(w->image().text(1), longText);
  auto* field = GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText);
  // The caret goes to column 30 of the first line, where the limit of 40 columns cannot be what
  // refuses the letter.
  field->moveCursor(QTextCursor::EndOfLine);
  Press(field, Qt::Key_T, QStringLiteral("t"));  // over the limit: the typing goes
  EXPECT_EQ(shown(w).size(), 25 * 31 - 1);
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(SendMessageWindowTest, NewMessagesPerRaceButtonAndDeletingDownToNone) {
  auto* w = openComposer();
  // Offset 5 is player 6. The new message goes behind the three existing ones and becomes the
  // current one.
  GetDlgItemAs<QPushButton>(w, SendMessageDlgBox::kFirstNewMessage + 5)->click();
  EXPECT_EQ(w->current(), 4);
  EXPECT_EQ(w->messageCount(), 4);
  EXPECT_EQ(shown(w), QString());
  EXPECT_TRUE(IsDlgButtonChecked(w, SendMessageDlgBox::kFirstRecipient + 5));
  EXPECT_EQ(w->image().entry(4).iFrom, 3);
  // Three messages from the file and the new one make four deletions.
  for (int i = 0; i < 4; ++i) w->deleteMessage();
  EXPECT_EQ(w->messageCount(), 0);
  EXPECT_EQ(shown(w), QStringLiteral("No messages !"));
  EXPECT_EQ(shown(w, SendMessageDlgBox::kPosition), QStringLiteral("Message 0 of 0"));
  // With no message to hold it, typed text would have nowhere to go, so the field is locked.
  EXPECT_TRUE(GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText)->isReadOnly());
  w->deleteMessage();  // nothing left to delete
  EXPECT_EQ(w->image().count(), 0);
}

TEST_F(SendMessageWindowTest, MailToAllCopiesTheMessageToEveryPlayerWhileSlotsLast) {
  // With 38 messages held, all ten copies fit. With 45 held, four are made, which brings the file
  // to 49 messages, and the user is told once that slots ran out.
  for (const auto& [held, copies] : {std::pair{38, 10}, std::pair{45, 4}}) {
    SCOPED_TRACE(held);
    std::vector<OutgoingText> texts(static_cast<std::size_t>(held), {3, 4, EncodeMessageText("filler\r")});
    writeFile("player3/MESS3.DAT", OutgoingMessageFile(texts));
    prompter.shown.clear();
    auto* w = openComposer();
    type(w, QStringLiteral("one\ntwo\nthree"));
    w->mailToAll();
    EXPECT_EQ(w->messageCount(), held + copies);
    const std::string stored = ComposeStoredText({"one", "two", "three"}, true);
    EXPECT_EQ(w->image().text(1), stored);
    // The messages were written for player 4. The one on screen is readdressed to player 1, and
    // the copies go to players 2 to 11 in order, so 10 copies complete the round and 4 copies end
    // at player 5.
    EXPECT_EQ(w->image().entry(1).iTo, 1);
    for (int k = 0; k < copies; ++k) {
      EXPECT_EQ(w->image().text(held + 1 + k), stored);
      EXPECT_EQ(w->image().entry(held + 1 + k).iTo, 2 + k);
      EXPECT_EQ(w->image().entry(held + 1 + k).iFrom, 3);
    }
    EXPECT_EQ(prompter.texts(), copies == 10 ? std::vector<std::string>{} : std::vector<std::string>{szNoSlot});
    w->reject();
  }
}

TEST_F(SendMessageWindowTest, MailFilePacksUpTo10KbUnderItsLastNameComponent) {
  std::vector<std::uint8_t> data(kMaxPackedFile);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 13 + 1);
  writeFile("out/my treaty.txt", data);
  // One byte more makes the file too big; it is taken off again below so that data can be compared
  // with the restored file.
  data.push_back(1);
  writeFile("out/big.bin", data);
  data.pop_back();
  auto* w = openComposer();

  dialogs.answers.push_back(tmp / "out/big.bin");
  w->mailFile();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"File to big!Files must be smaller than 10Kb"});
  // The size is checked before anything is added, so the three messages stay as they were.
  EXPECT_EQ(w->messageCount(), 3);

  dialogs.answers.push_back(tmp / "out/my treaty.txt");
  w->mailFile();
  EXPECT_EQ(dialogs.asked.back().request.title, "Include file");
  ASSERT_EQ(w->messageCount(), 3 + 21);
  EXPECT_EQ(w->current(), 4);
  // The header carries the name without its directory and with the space turned into an
  // underscore.
  EXPECT_EQ(shown(w), QStringLiteral("\u00F1" "0 1/21. 10240 bytes. my_treaty.txt"));
  EXPECT_TRUE(GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText)->isReadOnly());
  EXPECT_TRUE(IsDlgButtonChecked(w, SendMessageDlgBox::kFirstRecipient + 6));
  // Only a new recipient reaches a packed message.
  w->recipientClicked(2);
  // Moving on is when edits are stored. The new recipient must arrive in the entry while the
  // packed text, checked below by its header, stays intact.
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->image().entry(4).iTo, 2);
  const auto header = FindPackedHeader(w->image().text(4));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->name, "my_treaty.txt");

  // Extracting from the composer restores the file.
  dialogs.answers.push_back(tmp / "back.txt");
  // The second part is on screen now, and the whole file must come back all the same.
  w->extract();
  EXPECT_EQ(readFile("back.txt"), data);
  EXPECT_EQ(dialogs.asked.back().request.fileName, "my_treaty.txt");

  // With 28 messages 21 parts leave no slot free.
  for (int i = 0; i < 4; ++i) w->newMessageTo(1);
  prompter.shown.clear();
  dialogs.answers.push_back(tmp / "out/my treaty.txt");
  w->mailFile();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{szNoPackSlots});
  // The file is refused as a whole: no first parts are left behind without the rest, and the
  // current message stays the same.
  EXPECT_EQ(w->messageCount(), 28);
  EXPECT_EQ(w->current(), 28);
}

TEST_F(SendMessageWindowTest, MailFileStopsAtAnUnreadableOrEmptyFileOrACancelledRecipient) {
  auto* w = openComposer();
  dialogs.answers.push_back(tmp / "nothing.txt");
  w->mailFile();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open " + (tmp / "nothing.txt").string() + " for reading."});
  // A FIFO is no file to include: refused at once, not waited on for a writer.
  ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0644), 0);
  prompter.shown.clear();
  dialogs.answers.push_back(tmp / "pipe");
  w->mailFile();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open " + (tmp / "pipe").string() + " for reading."});
  // An empty file would give no message: it is not sent, and the user is told.
  writeFile("empty.txt", {});
  dialogs.answers.push_back(tmp / "empty.txt");
  w->mailFile();
  // The earlier message about the pipe is still in the list, so only the newest one is compared.
  EXPECT_EQ(prompter.texts().back(), (tmp / "empty.txt").string() + " is empty: nothing was sent.");
  EXPECT_EQ(w->messageCount(), 3);
  writeFile("small.txt", std::vector<std::uint8_t>(5, 'a'));
  // As with the real dialog, 0 means that no player was chosen. The file itself is fine, so
  // nothing but the missing recipient stops it.
  recipient = 0;
  dialogs.answers.push_back(tmp / "small.txt");
  w->mailFile();
  EXPECT_EQ(w->messageCount(), 3);
  EXPECT_EQ(w->current(), 1);
}

TEST_F(SendMessageWindowTest, MailClipboardPacksTheTextAndExtractPutsItBack) {
  auto* w = openComposer();
  w->mailClipboard();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No clipboard data or\nunsupported format."});
  EXPECT_EQ(prompter.beeps, 1);
  // 603 bytes, with a line end and a byte outside ASCII that must survive packing, encoding and
  // extraction unchanged.
  const std::string text = std::string(600, 'c') + "\r\n\x81";  // two parts
  clipboard.setGameText(text);
  w->mailClipboard();
  ASSERT_EQ(w->messageCount(), 5);
  const auto header = FindPackedHeader(w->image().text(4));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->type, kClipText);
  EXPECT_EQ(header->bytes, static_cast<long>(text.size()));
  EXPECT_EQ(header->name, szClipboardName);
  // Emptied so that the text found afterwards can only have come from the extraction, which again
  // starts at the second part.
  clipboard.clear();
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  w->extract();
  EXPECT_EQ(clipboard.gameText(), text);
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(SendMessageWindowTest, AFailedSaveKeepsTheWindowUnlessTheUserDropsTheMessages) {
  QPointer<SendMessageWindow> w = openComposer();
  type(w, QStringLiteral("changed"));
  // Saving does not create a missing file, so removing it makes the write fail.
  std::filesystem::remove(tmp / "player3/MESS3.DAT");
  // Answers are used in the order of the questions: Ok for the error message, then No to dropping
  // the messages, which keeps the window open.
  prompter.answers = {Answer::Ok, Answer::No};
  EXPECT_FALSE(w->closeForExit());
  EXPECT_FALSE(closed(w));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Cannot open player3/MESS3.DAT for writing.\nNew messages not saved!",
                                                        "The new messages are not saved.\nDrop them?"}));
  // The edit is still in the image after the failed save, so the user can try again.
  EXPECT_EQ(w->image().text(1), EncodeMessageText("changed\r"));
  prompter.answers = {Answer::Ok, Answer::Yes};
  w->reject();
  EXPECT_TRUE(closed(w));
  EXPECT_FALSE(std::filesystem::exists(tmp / "player3/MESS3.DAT"));
}

TEST_F(SendMessageWindowTest, ARoleChangeWritesTheEditsWhereTheyCameFromThenLoadsTheNewRole) {
  writeFile("player4/MESS4.DAT", OutgoingMessageFile({{4, 1, EncodeMessageText("Four\r")}}));
  auto* w = openComposer();
  type(w, QStringLiteral("edited"));
  // The role changes while the window still holds player 3's edits. The composer must write them
  // to the file they were loaded from and not to the new player's, and only then load the other
  // file.
  game.iPlanetData = 4;
  w->command(kRefreshCommand);
  EXPECT_EQ(saved().text(1), EncodeMessageText("edited\r"));
  EXPECT_EQ(shown(w), QStringLiteral("Four"));
  w->newMessageTo(1);
  // The sender of a new message follows the role, so it is now player 4.
  EXPECT_EQ(w->image().entry(2).iFrom, 4);
  // Becoming the host saves and closes the composer.
  QPointer<SendMessageWindow> open = w;
  // Player 0 is the host, who has no composer.
  game.iPlanetData = 0;
  w->command(kRefreshCommand);
  EXPECT_TRUE(closed(open));
  OutgoingImage four;
  four.load(readFile("player4/MESS4.DAT"));
  // One message from the file and the one added above: the new message was saved although nothing
  // was typed into it.
  EXPECT_EQ(four.count(), 2);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SendMessageWindowTest, TheDirectoriesDialogAndLeavingTheProgramSaveFirst) {
  QPointer<SendMessageWindow> w = openComposer();
  type(w, QStringLiteral("kept"));
  windows.closeForDirectories();
  EXPECT_TRUE(closed(w));
  EXPECT_EQ(saved().text(1), EncodeMessageText("kept\r"));
  // The second composer starts from the file with "kept" in it, so finding "on exit" there
  // afterwards proves that this closing saved as well.
  w = openComposer();
  type(w, QStringLiteral("on exit"));
  // True means that no window objected to closing; a composer whose failed save the user will not
  // drop makes closeForExit() return false.
  EXPECT_TRUE(windows.closeForExit());
  EXPECT_TRUE(closed(w));
  EXPECT_EQ(saved().text(1), EncodeMessageText("on exit\r"));
}

}  // namespace
}  // namespace vt
