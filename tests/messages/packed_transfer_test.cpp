// Packing blocks into the outgoing image and restoring them from message files.
#include "messages/packed_transfer.h"

#include <gtest/gtest.h>

#include <random>

#include "demo/demo_game.h"
#include "demo/demo_messages.h"
#include "messages/packed_data.h"
#include "support/fake_prompter.h"

namespace vt {
namespace {

// Splits data blocks into message parts with SendData, stores them in an OutgoingImage, and
// rebuilds them with GetData from the number of one part. Successful transfers are compared byte
// for byte. Refusals are judged by the returned value, an image equal to its earlier copy, and the
// texts and beeps a FakePrompter records. Message numbers count from 1. The random data is seeded,
// so a failure repeats with the same bytes.
std::vector<std::uint8_t> randomData(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> data(size);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  return data;
}

// The n short messages push the first packed part to number n + 1 and use up a known number of
// slots.
OutgoingImage imageWith(int n) {
  OutgoingImage image;
  for (int k = 1; k <= n; ++k) image.StoreMessage(image.NewMessage(2, 5), "\x55\x56\x1A");
  return image;
}

// The span owns nothing, so the image must outlive it. Cutting at fileLength() leaves what a
// message file would hold.
std::span<const std::uint8_t> fileOf(const OutgoingImage& image) { return image.bytes().first(image.fileLength()); }

TEST(SendData, RoundTripsThroughTheImageAtThePartBoundaries) {
  // A part carries 490 bytes: 490 fills one, 491 needs a second for a single byte, 980 fills two,
  // and 10240 takes 21, the last with 440 bytes.
  for (const std::size_t size : {490u, 491u, 980u, 10240u}) {
    SCOPED_TRACE(size);
    test::FakePrompter prompter;
    OutgoingImage image = imageWith(1);
    const auto data = randomData(size, static_cast<unsigned>(size));
    const int parts = static_cast<int>((size + 489) / 490);
    // SendData returns the new message count, not the number of parts: 491 bytes give 1 + 2 = 3.
    EXPECT_EQ(SendData(prompter, "DATA.BIN", image, data, 0, 3, 8), 1 + parts);
    for (int k = 2; k <= image.count(); ++k) {
      EXPECT_EQ(image.entry(k).iFrom, 3);
      EXPECT_EQ(image.entry(k).iTo, 8);
    }
    // Any part leads back to the whole block.
    for (const int k : {2, 1 + parts}) {
      const auto block = GetData(prompter, fileOf(image), k);
      ASSERT_TRUE(block);
      EXPECT_EQ(block->data, data);
      EXPECT_EQ(block->name, "DATA.BIN");
      EXPECT_EQ(block->type, 0);
    }
    EXPECT_TRUE(prompter.shown.empty());
  }
}

TEST(SendData, A980ByteBlockGivesTwoPartsWithTheirHeaders) {
  test::FakePrompter prompter;
  OutgoingImage image;
  ASSERT_EQ(SendData(prompter, "NAME", image, randomData(980, 1), 0, 1, 2), 2);
  for (int k = 1; k <= 2; ++k) {
    // The mark is a string of its own because a hex escape swallows the hex digits after it, here
    // the 0. The byte count is that of the whole block, so both parts say 980.
    const std::string header = std::string(1, '\xA4') + "0 " + std::to_string(k) + "/2. 980 bytes. NAME";
    // The prefix length is taken from the plain header, so this relies on EncodeMessageText giving
    // one byte per character.
    EXPECT_EQ(image.text(k).substr(0, header.size() + 1), EncodeMessageText(header) + '\x1A');
  }
}

TEST(SendData, LeavesOneSlotFreeAndOtherwiseAddsNothing) {
  const auto data = randomData(kMaxPackedFile, 2);  // 21 parts
  // 27 + 21 = 48 messages still go in, 28 + 21 = 49 are refused.
  for (const auto& [held, fits] : {std::pair{27, true}, std::pair{28, false}}) {
    SCOPED_TRACE(held);
    test::FakePrompter prompter;
    OutgoingImage image = imageWith(held);
    // Parts stored before the refusal would show as a difference from this copy.
    const OutgoingImage before = image;
    EXPECT_EQ(SendData(prompter, "BIG.DAT", image, data, 0, 1, 2), fits ? held + 21 : held);
    if (!fits) {
      EXPECT_EQ(image, before);
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{szNoPackSlots});
      EXPECT_EQ(prompter.beeps, 1);
    }
  }
}

TEST(SendData, RefusesPartsWhoseTextsDoNotFit) {
  test::FakePrompter prompter;
  OutgoingImage image = imageWith(1);
  // Message 1 grows until 1000 bytes of text space remain. The 980 data bytes and two headers of
  // 20 characters need more, while slots are plentiful.
  ASSERT_TRUE(image.StoreMessage(1, std::string(kImageSize - kTextsStart - 1000, 'x')));
  const OutgoingImage before = image;
  EXPECT_EQ(SendData(prompter, "F", image, randomData(980, 3), 0, 1, 2), 1);
  EXPECT_EQ(image, before);
  EXPECT_EQ(prompter.beeps, 1);
}

TEST(GetData, RestoresTheDemoTreatyFromItsLastPart) {
  const demo::DemoGame game = demo::BuildDemoGame();
  const Bytes& mdata = game.files.at(demo::PlayerDir(1) + "MDATA1.DAT");
  const std::vector<Message> messages = ReadMessageFile(mdata);
  // Message numbers start at 1, so 0 can stand for "no third part found".
  int last = 0;
  for (std::size_t k = 0; k < messages.size(); ++k)
    if (const auto h = FindPackedHeader(messages[k].stored); h && h->part == 3) last = static_cast<int>(k + 1);
  ASSERT_NE(last, 0);
  test::FakePrompter prompter;
  const auto block = GetData(prompter, mdata, last);
  ASSERT_TRUE(block);
  const std::string content = demo::PackedFileContent();
  EXPECT_EQ(block->data, std::vector<std::uint8_t>(content.begin(), content.end()));
  EXPECT_EQ(block->name, demo::kPackedFileName);
}

// Incoming files of packed parts: each case breaks the sequence in one way.
TEST(GetData, RefusesEveryBrokenSequenceWithItsWarning) {
  // Both blocks have equal type, size and part numbers, so b[1] fits between a[0] and a[2] in
  // everything its header says except the name.
  const auto a = PackData(0, "A.TXT", randomData(1200, 4));  // 3 parts
  const auto b = PackData(0, "B.TXT", randomData(1200, 5));
  const auto header = [](const std::string& plain) {
    return EncodeMessageText(plain) + '\x1A' + std::string(40, '\x30') + '\x1A';
  };
  const std::string m(1, '\xA4');
  // The handmade headers carry impossible counts. Part 65535 chosen as message 1 would put the
  // first part at 1 - 65535 + 1 = -65533. The 980000000000 bytes do match 2000000000 parts of 490,
  // so only the length of the file contradicts them.
  const struct {
    const char* name;
    std::vector<std::string> texts;
    int chosen;
  } cases[] = {
      {"no header", {EncodeMessageText("hello\r")}, 1},
      {"a second part from another file", {a[0], b[1], a[2]}, 3},
      {"the first part missing", {a[1], a[2]}, 2},
      {"the last part missing", {a[0], a[1]}, 1},
      {"a part cut short", {a[0], a[1].substr(0, 300), a[2]}, 1},
      {"parts out of order", {a[1], a[0], a[2]}, 3},
      {"zero parts", {header(m + "0 1/0. 5 bytes. X")}, 1},
      {"a part past the parts", {header(m + "0 2/1. 5 bytes. X")}, 1},
      {"more bytes than the parts hold", {header(m + "0 1/1. 491 bytes. X")}, 1},
      {"a negative byte count", {header(m + "0 1/1. -1 bytes. X")}, 1},
      {"65535 parts, the walk back leaves the file", {header(m + "0 65535/65535. 5 bytes. X")}, 1},
      {"more parts than the file holds", {header(m + "0 1/2000000000. 980000000000 bytes. X")}, 1},
      {"a message number past the count", {a[0], a[1], a[2]}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakePrompter prompter;
    EXPECT_FALSE(GetData(prompter, IncomingMessageFile(c.texts), c.chosen));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{szNoExtract});
    EXPECT_EQ(prompter.beeps, 1);
  }
  test::FakePrompter quiet;
  // Number 0 gives nothing and no warning, although a[0] alone is an incomplete sequence; number 4
  // of 3 above does warn.
  EXPECT_FALSE(GetData(quiet, IncomingMessageFile({a[0]}), 0));
  EXPECT_TRUE(quiet.shown.empty());
}

TEST(GetData, OnlyTextBlocksNamedClipboardGoToTheClipboard) {
  // Name and type must both match: type 1 fails under another name, and types 0, 2 and 8 fail
  // under the right one.
  const struct {
    int type;
    const char* name;
    bool clipboard;
  } cases[] = {{1, "Clipboard", true}, {7, "Clipboard", true}, {2, "Clipboard", false},
               {8, "Clipboard", false}, {1, "CLIP.TXT", false}, {0, "Clipboard", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GoesToClipboard(PackedBlock{c.type, c.name, {}}), c.clipboard) << c.type << ' ' << c.name;
  }
}

}  // namespace
}  // namespace vt
