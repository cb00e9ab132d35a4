// The message reader driven through its controls: showing, scrolling, older files, reply,
// reload and extraction.
#include "messages/read_message_ids.h"
#include "messages/read_message_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "mail_fixture.h"
#include "messages/message_texts.h"
#include "messages/packed_data.h"
#include "messages/packed_transfer.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"

namespace vt {
namespace {

// Opens the reader on a file in the temporary directory, moves it by direct calls and button
// clicks, and compares what its controls show. The constructor writes player 3's file: an ordinary
// message, the two parts of a packed 700-byte block, and a message with a letter outside ASCII.
// The window reads its file when it opens, so a test that needs other contents writes them before
// open() or sends kRefreshCommand afterwards. Answers for the file dialog must be queued before
// the call that asks for them.
class ReadMessageWindowTest : public test::MailFixture {
 protected:
  ReadMessageWindowTest() {
    block.assign(700, 0);
    // Multiples of 7 modulo 256 repeat only after 256 bytes, so lost or shifted bytes show when
    // the extracted file is compared with the block.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
    // The name carries directory parts on purpose: the extraction test checks that they are
    // dropped.
    const auto parts = PackData(0, "../../x", block);
    writeFile("player3/MDATA3.DAT",
              IncomingMessageFile({EncodeMessageText("First\rmessage\r"),
                                   EncodeMessageText("<<< Sub Space Message >>>\r") + parts[0], parts[1],
                                   EncodeMessageText("ma\xA4" "ana\r")}));
  }
  std::vector<std::uint8_t> block;
};

TEST_F(ReadMessageWindowTest, ShowsOneMessageAtATimeAndScrollsWithinTheFile) {
  auto* w = open<ReadMessageWindow>();
  EXPECT_EQ(shown(w), QStringLiteral("First\nmessage\n"));
  EXPECT_EQ(shown(w, ReadMessageDlgBox::kPosition), QStringLiteral("Message 1 of 4.\nTurn 12."));
  // Scroll positions are message numbers, counted from 1, so the maximum equals the number of
  // messages.
  EXPECT_EQ(w->scrollBar()->maximum(), 4);
  // A step back from the first message must stay there.
  w->scrollAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w->current(), 1);
  w->scrollAction(QAbstractSlider::SliderPageStepAdd);
  // A packed part under the host's heading shows up to its header line only.
  EXPECT_EQ(shown(w), QStringLiteral("<<< Sub Space Message >>>\n\u00F1" "0 1/2. 700 bytes. ../../x\n"));
  // Five steps from message 2 would lead to 7; the reader stops at 4, and the slider must stop
  // with it.
  for (int i = 0; i < 5; ++i) w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->current(), 4);
  EXPECT_EQ(w->scrollBar()->sliderPosition(), 4);
  EXPECT_EQ(shown(w), QStringLiteral("ma\u00F1ana\n"));  // 164 is a letter here
  w->scrollBar()->setSliderPosition(2);
  // SliderMove carries no step of its own: the message to show is taken from the slider's
  // position.
  w->scrollAction(QAbstractSlider::SliderMove);
  EXPECT_EQ(w->current(), 2);
}

TEST_F(ReadMessageWindowTest, OldFilesOfEitherLayoutAndTheRoleFileAfterCancel) {
  // A file in the outgoing layout, with sender and recipient in its entry; the reader shows them
  // as a heading line above the text.
  writeFile("old/MESS3.OLD", OutgoingMessageFile({{3, 11, EncodeMessageText("Old\r")}}));
  auto* w = open<ReadMessageWindow>();
  dialogs.answers.push_back(tmp / "old/MESS3.OLD");
  w->loadOldMessages();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].request.title, "Load old messages");
  EXPECT_EQ(dialogs.asked[0].request.directory, tmp / "player3/MESSAGES");
  EXPECT_EQ(dialogs.asked[0].request.defaultSuffix, "old");
  EXPECT_EQ(shown(w), QStringLiteral("From Adj3 to Adj11") + QString(20, QLatin1Char(' ')) + QStringLiteral("\nOld\n"));
  // A role change re-reads the file shown, from message 1.
  game.iPlanetData = 2;
  // The position below tells which file was read again: "1 of 1" fits the old file, while player
  // 3's own file has four messages.
  w->command(kRefreshCommand);
  EXPECT_EQ(shown(w, ReadMessageDlgBox::kPosition), QStringLiteral("Message 1 of 1.\nTurn 12."));
  w->loadOldMessages();  // cancelled
  EXPECT_EQ(shown(w), QStringLiteral("First\nmessage\n"));
}

TEST_F(ReadMessageWindowTest, MissingAndEmptyFilesShowWhy) {
  game.iPlanetData = 5;
  auto* w = open<ReadMessageWindow>();
  // No file was written for player 5, so the text field gives the reason and the position reads 0
  // of 0.
  EXPECT_EQ(shown(w), QStringLiteral("Cannot open player5/MDATA5.DAT."));
  EXPECT_EQ(shown(w, ReadMessageDlgBox::kPosition), QStringLiteral("Message 0 of 0"));
  writeFile("player5/MDATA5.DAT", IncomingMessageFile({}));
  // The refresh tries to open the file again, so one written since the window opened is found.
  w->command(kRefreshCommand);
  EXPECT_EQ(shown(w), QStringLiteral("No messages !"));
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->current(), 1);
}

// A file past the limit of message files is refused without being read, and says why.
TEST_F(ReadMessageWindowTest, AFileTooLargeToReadSaysSo) {
  writeFile("player3/MDATA3.DAT", IncomingMessageFile({}));
  // The file is a valid empty one apart from its size. Without the size check the reader would
  // show "No messages !" instead of the reason expected below.
  std::filesystem::resize_file(tmp / "player3/MDATA3.DAT", kReadLimit + 1);
  auto* w = open<ReadMessageWindow>();
  EXPECT_EQ(shown(w), QStringLiteral("Cannot open player3/MDATA3.DAT.\nThe file is larger than 64 MiB."));
  EXPECT_EQ(shown(w, ReadMessageDlgBox::kPosition), QStringLiteral("Message 0 of 0"));
}

TEST_F(ReadMessageWindowTest, ExtractSavesAFileUnderASafeNameInThePlayersDirectory) {
  auto* w = open<ReadMessageWindow>();
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);  // the second part
  dialogs.answers.push_back(tmp / "player3/restored.bin");
  // Extraction starts from the second part and must still collect the first: the saved file equals
  // the whole block.
  w->extract();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  const FileRequest& asked = dialogs.asked[0].request;
  EXPECT_EQ(asked.title, "Save packed file");
  // "../../x" is reduced to its last component, so a name that came with a message cannot propose
  // a place outside the player's directory.
  EXPECT_EQ(asked.fileName, "x");
  EXPECT_EQ(asked.directory, tmp / "player3/");
  EXPECT_TRUE(asked.overwritePrompt);
  EXPECT_EQ(readFile("player3/restored.bin"), block);
  EXPECT_TRUE(prompter.shown.empty());

  // Two steps back from the second part, message 3, lead to message 1, which has nothing packed in
  // it.
  w->scrollAction(QAbstractSlider::SliderSingleStepSub);
  w->scrollAction(QAbstractSlider::SliderSingleStepSub);
  w->extract();  // an ordinary message
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{szNoExtract});
}

TEST_F(ReadMessageWindowTest, ATextBlockGoesToTheClipboardWithoutAFileName) {
  const std::string text = "Copied\r\nlines";
  writeFile("player3/MDATA3.DAT",
            IncomingMessageFile(PackData(kClipText, szClipboardName,
                                         std::vector<std::uint8_t>(text.begin(), text.end()))));
  auto* w = open<ReadMessageWindow>();
  w->extract();
  // The type in the packed header decides where the contents go: a kClipText block asks for no
  // file, and its "\r\n" comes back unchanged.
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(clipboard.gameText(), text);
}

TEST_F(ReadMessageWindowTest, ReplyAsksForTheComposerAndDoneCloses) {
  // A QPointer becomes null when the window is deleted, which makes the check after closing
  // possible.
  QPointer<ReadMessageWindow> w = open<ReadMessageWindow>();
  EXPECT_FALSE(windows.empty());
  GetDlgItemAs<QPushButton>(w, ReadMessageDlgBox::kReply)->click();
  // The reader opens no composer itself. It passes on the command number, which the fixture
  // records here in place of a main window.
  EXPECT_EQ(posted, std::vector<int>{kSendMessagesCommand});
  GetDlgItemAs<QPushButton>(w, ReadMessageDlgBox::kHelp)->click();
  EXPECT_EQ(help.contexts, std::vector<int>{kHelpMessages});
  GetDlgItemAs<QPushButton>(w, kOk)->click();
  // Closing defers the deletion, so it has to be flushed before the pointer and the registry are
  // checked.
  flushDeletes();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(windows.empty());
}

TEST_F(ReadMessageWindowTest, FindMovesThroughThePlacesOfAllMessagesAndWrapsAround) {
  writeFile("player3/MDATA3.DAT", IncomingMessageFile({EncodeMessageText("Mines here\r"),
                                                       EncodeMessageText("nothing\r"),
                                                       EncodeMessageText("more MINES and mines\r")}));
  auto* w = open<ReadMessageWindow>();
  auto* text = GetDlgItemAs<QPlainTextEdit>(w, ReadMessageDlgBox::kText);
  const auto place = [&] { return std::pair(w->current(), text->textCursor().selectionStart()); };
  // Starting from message 2 shows that the search begins at the message on screen: the first place
  // found is the second of three, in message 3.
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  w->find(QStringLiteral("mines"));  // from the message shown on
  EXPECT_EQ(place(), std::pair(3, 5));
  EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("MINES"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("findStatus"))->text(), QStringLiteral("2 of 3"));
  w->findNext();
  EXPECT_EQ(place(), std::pair(3, 15));
  // The last place has been reached, so the next is the first again, in message 1; findPrevious()
  // below wraps the other way.
  w->findNext();
  EXPECT_EQ(place(), std::pair(1, 0));
  EXPECT_EQ(w->scrollBar()->sliderPosition(), 1);
  w->findPrevious();
  EXPECT_EQ(place(), std::pair(3, 15));
  w->find(QStringLiteral("absent"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("findStatus"))->text(), QStringLiteral("Not found"));
  // A search that finds nothing leaves the message shown as it was.
  EXPECT_EQ(w->current(), 3);
}

// A count word promising more messages than the directory holds: one warning when the file
// is read, worded as the composer's, and only the messages held are shown and paged.
TEST_F(ReadMessageWindowTest, ADamagedDirectoryWarnsOnceAndShowsOnlyTheMessagesHeld) {
  // The long texts matter: the file has 2 + 12 + 202 = 216 bytes, room for (216 - 2) / 6 = 35
  // entries. If the count were believed, text bytes would be read as 33 further messages.
  auto file = IncomingMessageFile({EncodeMessageText(std::string(100, 'a') + "\r"),
                                   EncodeMessageText(std::string(100, 'b') + "\r")});
  file[0] = 0xF4;  // 500
  file[1] = 0x01;
  writeFile("player3/MDATA3.DAT", file);
  auto* w = open<ReadMessageWindow>();
  const std::vector<std::string> warning{"player3/MDATA3.DAT is damaged: only its first 2 messages could be read."};
  EXPECT_EQ(prompter.texts(), warning);
  EXPECT_EQ(shown(w, ReadMessageDlgBox::kPosition), QStringLiteral("Message 1 of 2.\nTurn 12."));
  EXPECT_EQ(w->scrollBar()->maximum(), 2);
  for (int i = 0; i < 3; ++i) w->scrollAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w->current(), 2);
  EXPECT_EQ(shown(w).left(3), QStringLiteral("bbb"));
  EXPECT_EQ(prompter.texts(), warning);  // paging does not warn again
}

// The find row has a button that names its key, besides the key itself.
TEST_F(ReadMessageWindowTest, TheFindButtonShowsItsKeyAndOpensTheFindRow) {
  auto* w = open<ReadMessageWindow>();
  auto* button = GetDlgItemAs<QPushButton>(w, ReadMessageDlgBox::kFind);
  ASSERT_NE(button, nullptr);
  // The key's name differs between platforms, so the expected ending is asked from Qt and not
  // written out.
  EXPECT_TRUE(button->text().endsWith(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)))
      << button->text().toStdString();
  auto* findText = w->findChild<QLineEdit*>(QStringLiteral("findText"));
  // isHidden() gives the field's own state; isVisible() would also be false whenever the window
  // around it is not shown.
  EXPECT_TRUE(findText->isHidden());
  button->click();
  EXPECT_FALSE(findText->isHidden());
}

}  // namespace
}  // namespace vt
