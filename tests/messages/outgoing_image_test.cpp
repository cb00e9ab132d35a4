// The outgoing message image: loading, the moves of new, delete and store, and its file.
#include "messages/outgoing_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Each k gives its own fill character, so text(1, 4) is "bbbb", and bytes that end up in the wrong
// message show in a comparison.
std::string text(int k, std::size_t length) { return std::string(length, static_cast<char>('a' + k)); }

// An image holding n messages, message k of k + 3 bytes, sender 3 and recipient k.
OutgoingImage imageWith(int n) {
  // Each message is stored before the next is created, because a new message starts where the one
  // before it ends. The lengths all differ, so a move by the wrong message's length cannot go
  // unnoticed.
  OutgoingImage image;
  for (int k = 1; k <= n; ++k) {
    EXPECT_EQ(image.NewMessage(3, k), k);
    EXPECT_TRUE(image.StoreMessage(k, text(k, static_cast<std::size_t>(k + 3))));
  }
  return image;
}

// Every entry's text follows the one before from 503 on.
void expectChained(const OutgoingImage& image) {
  // With lengths 4, 5 and 6 the offsets must be 503, 507 and 512. An image without messages
  // passes.
  std::int32_t expected = kOutgoingFirstOffset;
  for (int k = 1; k <= image.count(); ++k) {
    EXPECT_EQ(std::int32_t(image.entry(k).lOffset), expected) << "message " << k;
    expected += image.entry(k).wLength;
  }
}

// NewMessage gives the entry its offset at once but leaves the length at zero until StoreMessage
// sets it. The second message therefore starts at 503 + 5 = 508, right after "hello".
TEST(OutgoingImage, NewMessagesStartAt503AndFollowTheOneBefore) {
  OutgoingImage image;
  EXPECT_EQ(image.NewMessage(4, 7), 1);
  EXPECT_EQ(std::int32_t(image.entry(1).lOffset), 503);
  EXPECT_EQ(image.entry(1).iFrom, 4);
  EXPECT_EQ(image.entry(1).iTo, 7);
  ASSERT_TRUE(image.StoreMessage(1, "hello"));
  EXPECT_EQ(image.NewMessage(4, 2), 2);
  EXPECT_EQ(std::int32_t(image.entry(2).lOffset), 503 + 5);
  EXPECT_EQ(image.entry(2).wLength, 0);
}

// The directory has 50 slots, but message 49 is the last that can be created. The next call
// returns 0, shows one message with a beep and leaves the image as it was, which the copy in full
// proves.
TEST(OutgoingImage, The50thSlotIsNeverUsed) {
  OutgoingImage image = imageWith(48);
  test::FakePrompter prompter;
  EXPECT_EQ(NewMessage(prompter, image, 1, 1), 49);
  EXPECT_TRUE(prompter.shown.empty());
  const OutgoingImage full = image;
  EXPECT_EQ(NewMessage(prompter, image, 1, 1), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{szNoSlot});
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(image, full);
}

TEST(OutgoingImage, DeletingMovesTheLaterTextsAndTheByteAfterTheLastDown) {
  // The first, a middle and the last message. With the last one no text has to move, but the byte
  // after the texts still does.
  for (const int k : {1, 3, 5}) {
    SCOPED_TRACE(k);
    OutgoingImage image = imageWith(5);
    // The byte after the last text is carried along.
    OutgoingImage marked = image;
    // textsEnd is the zero-based index just past the last text: 502 + 4 + 5 + 6 + 7 + 8 = 532
    // here. After deleting message 3 with its 6 bytes it is 526.
    const std::size_t end = image.textsEnd();
    std::vector<std::uint8_t> file(image.bytes().begin(), image.bytes().end());
    file[end] = 0x5A;
    ASSERT_TRUE(marked.load(file));
    const std::size_t deleted = marked.entry(k).wLength;
    EXPECT_EQ(marked.DeleteMessage(k), 4);
    expectChained(marked);
    for (int j = 1; j <= 4; ++j) {
      // Messages before the deleted one keep their number and later ones move down by one: after
      // deleting 3, message 3 is the old 4 with 7 bytes. The recipient equals the old number, so
      // it shows that the entries moved together with the texts.
      const int was = j < k ? j : j + 1;
      EXPECT_EQ(marked.text(j), text(was, static_cast<std::size_t>(was + 3)));
      EXPECT_EQ(marked.entry(j).iTo, was);
    }
    EXPECT_EQ(marked.textsEnd(), end - deleted);
    EXPECT_EQ(marked.bytes()[marked.textsEnd()], 0x5A);
  }
}

// DeleteMessage returns the number of messages left, so a refused call returns the unchanged
// count. Message numbers start at 1, which makes 0 invalid as well as 3.
TEST(OutgoingImage, DeleteRefusesANumberThatNamesNoMessage) {
  OutgoingImage image = imageWith(2);
  const OutgoingImage before = image;
  EXPECT_EQ(image.DeleteMessage(0), 2);
  EXPECT_EQ(image.DeleteMessage(3), 2);
  EXPECT_EQ(image, before);
  OutgoingImage one = imageWith(1);
  EXPECT_EQ(one.DeleteMessage(1), 0);
  // An image without messages is saved as its two-byte count alone, without directory or texts.
  EXPECT_EQ(one.fileLength(), 2u);
}

TEST(OutgoingImage, StoringAMiddleMessageMovesTheLaterOnesByTheChange) {
  for (const int delta : {+1, -1}) {
    SCOPED_TRACE(delta);
    OutgoingImage image = imageWith(3);
    std::vector<std::uint8_t> file(image.bytes().begin(), image.bytes().end());
    file[image.textsEnd()] = 0x77;
    ASSERT_TRUE(image.load(file));
    const std::size_t end = image.textsEnd();
    // Message 2 changes from 5 bytes to 6 or 4, so message 3 has to move from offset 512 to 513 or
    // 511, and the marker byte with it.
    const std::string changed = text(9, static_cast<std::size_t>(5 + delta));
    ASSERT_TRUE(image.StoreMessage(2, changed));
    expectChained(image);
    EXPECT_EQ(image.text(1), text(1, 4));
    EXPECT_EQ(image.text(2), changed);
    EXPECT_EQ(image.text(3), text(3, 6));
    // For -1 the cast wraps to the largest size_t, and the unsigned addition wraps back to end -
    // 1.
    EXPECT_EQ(image.textsEnd(), end + static_cast<std::size_t>(static_cast<int>(delta)));
    EXPECT_EQ(image.bytes()[image.textsEnd()], 0x77);
  }
}

TEST(OutgoingImage, StoringRefusesWhatDoesNotFitAndLeavesTheImageAlone) {
  OutgoingImage image = imageWith(1);
  const OutgoingImage before = image;
  // A text as long as the whole image cannot fit, since the texts begin only at kTextsStart.
  EXPECT_FALSE(image.StoreMessage(1, std::string(kImageSize, 'x')));
  EXPECT_FALSE(image.StoreMessage(2, "no such message"));
  EXPECT_EQ(image, before);
  // The largest text that leaves the byte after it inside the image fits.
  EXPECT_TRUE(image.StoreMessage(1, std::string(kImageSize - kTextsStart - 1, 'x')));
  // The file length includes the one byte after the last text, so this text fills the image
  // exactly and leaves no room for even one more byte.
  EXPECT_EQ(image.fileLength(), kImageSize);
  EXPECT_FALSE(image.hasRoomFor(1));
}

TEST(OutgoingImage, LoadingKeepsTheLongestValidRunOfMessages) {
  const OutgoingImage good = imageWith(4);
  const std::vector<std::uint8_t> whole(good.bytes().begin(), good.bytes().begin() + good.fileLength());
  // Replaces the offset and length of entry k, counted from one, in a copy of the good file. The
  // good entries have offsets 503, 507, 512 and 518 with lengths 4, 5, 6 and 7.
  const auto withEntry = [&](int k, std::int32_t offset, std::uint16_t length) {
    std::vector<std::uint8_t> file = whole;
    MESSAGE_ENTRY e = good.entry(k);
    e.lOffset = offset;
    e.wLength = length;
    std::memcpy(file.data() + 2 + (k - 1) * 10, &e, sizeof e);
    return file;
  };
  std::vector<std::uint8_t> manyClaimed = whole;
  // The count claims 60 messages, but the entries after the fourth are zero and do not continue
  // the chain, so four are kept.
  manyClaimed[0] = 60;
  // The whole file is 502 + 22 + 1 = 525 bytes long. Without the last 4, the fourth text lacks its
  // final three bytes and is dropped entirely instead of being shortened.
  std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 4);
  const struct {
    const char* name;
    std::vector<std::uint8_t> file;
    int kept;
  } cases[] = {
      {"a whole file", whole, 4},
      {"the first text not at 503", withEntry(1, 504, 4), 0},
      {"a gap before the third text", withEntry(3, 503 + 4 + 5 + 1, 6), 2},
      {"the last text past the end of the file", cut, 3},
      {"a text running past the image", withEntry(4, 503 + 4 + 5 + 6, 0xFFFF), 3},
      {"a negative offset", withEntry(2, -5, 4), 1},
      {"a count past 49", manyClaimed, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OutgoingImage image;
    // load returns true only if it kept all the messages the count claims. The file claiming 60
    // also keeps four, but must return false.
    EXPECT_EQ(image.load(c.file), c.kept == 4 && c.file[0] == 4);
    EXPECT_EQ(image.count(), c.kept);
    expectChained(image);
  }
}

// The image first holds five messages and then loads a file with one. It must equal an image that
// held just that one, so no entry or text of the earlier messages may remain.
TEST(OutgoingImage, LoadingZeroesWhatTheFileDoesNotCover) {
  OutgoingImage image = imageWith(5);
  const OutgoingImage small = imageWith(1);
  ASSERT_TRUE(image.load(small.bytes().first(small.fileLength())));
  EXPECT_EQ(image, small);
}

// dir is built from tmp.path(), so tmp has to be declared first: members are initialised in the
// order of their declaration. Each test gets its own directory and prompter.
class OutgoingFileTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  GameDir dir{tmp.path()};
  test::FakePrompter prompter;
};

// Writing an empty image replaces the first two bytes and does not shorten the file, so the old
// directory and texts stay behind a count of zero.
TEST_F(OutgoingFileTest, NoMessagesAreWrittenAsTheCountWordAloneOverAnOlderFile) {
  const OutgoingImage old = imageWith(3);
  tmp.write("MESS3.DAT", std::vector<unsigned char>(old.bytes().begin(), old.bytes().begin() + old.fileLength()));
  OutgoingImage image;
  EXPECT_EQ(ReadMessages(prompter, dir, "MESS3.DAT", image), 3);
  // The later messages move down after each deletion, so deleting number 1 three times empties the
  // image.
  EXPECT_EQ(image.DeleteMessage(1), 2);
  EXPECT_EQ(image.DeleteMessage(1), 1);
  EXPECT_EQ(image.DeleteMessage(1), 0);
  ASSERT_TRUE(WriteMessages(prompter, dir, "MESS3.DAT", image));
  const auto file = tmp.read("MESS3.DAT");
  ASSERT_EQ(file.size(), old.fileLength());
  EXPECT_EQ(file[0], 0);
  EXPECT_EQ(file[1], 0);
  EXPECT_TRUE(std::equal(file.begin() + 2, file.end(), old.bytes().begin() + 2));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(OutgoingFileTest, WrittenImagesReadBackTheSame) {
  // WriteMessages does not create files, so one must exist first. Two zero bytes are a file with a
  // count of zero, which the write then extends to the full length.
  tmp.write("MESS1.DAT", std::string(2, '\0'));
  const OutgoingImage image = imageWith(6);
  ASSERT_TRUE(WriteMessages(prompter, dir, "MESS1.DAT", image));
  EXPECT_EQ(tmp.read("MESS1.DAT").size(), image.fileLength());
  OutgoingImage back = imageWith(2);
  EXPECT_EQ(ReadMessages(prompter, dir, "MESS1.DAT", back), 6);
  EXPECT_EQ(back, image);
}

// A failed read empties the image instead of keeping the two messages it held, so messages of
// another file cannot pass for this one's. A failed write returns false and reports the loss.
TEST_F(OutgoingFileTest, AMissingFileIsReportedOnReadAndNeverCreated) {
  OutgoingImage image = imageWith(2);
  EXPECT_EQ(ReadMessages(prompter, dir, "MESS2.DAT", image), 0);
  EXPECT_EQ(image, OutgoingImage());
  image = imageWith(1);
  EXPECT_FALSE(WriteMessages(prompter, dir, "MESS2.DAT", image));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Cannot open MESS2.DAT\nOutgoing messages not available.",
                                  "Cannot open MESS2.DAT for writing.\nNew messages not saved!"}));
  EXPECT_FALSE(std::filesystem::exists(tmp / "MESS2.DAT"));
}

TEST_F(OutgoingFileTest, ADamagedFileIsReportedOnce) {
  OutgoingImage good = imageWith(3);
  std::vector<unsigned char> file(good.bytes().begin(), good.bytes().begin() + good.fileLength());
  // The third offset is 503 + 4 + 5 = 512, or 0x0200. With a low byte of 0x01 it becomes 513,
  // which no longer continues the chain, so two messages are kept.
  file[2 + 2 * 10] = 0x01;  // the third offset points into the directory
  tmp.write("MESS4.DAT", file);
  OutgoingImage image;
  EXPECT_EQ(ReadMessages(prompter, dir, "MESS4.DAT", image), 2);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"MESS4.DAT is damaged: only its first 2 messages could be read."});
}

}  // namespace
}  // namespace vt
