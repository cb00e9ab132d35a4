// Message text encoding, the layout test and reading and building both file layouts.
#include "messages/message_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace vt {
namespace {

// Pins the text encoding and the byte layout of both kinds of message file. Files from the two
// builders are compared with positions worked out by hand, then given to ReadMessageFile() and
// MessageFileView whole, cut short, or with changed counts and offsets. Offsets in a directory
// count from 1, so a text at byte 502 has offset 503. The tests share no state, and each builds
// its files in memory.
std::string bytes(std::initializer_list<unsigned char> list) {
  return std::string(list.begin(), list.end());
}

TEST(MessageText, ALineOfAAndBIsStoredAs78_79_26) {
  // Encoding adds 13 to a byte: 'A' is 65 and gives 78, and the line end "\r" is 13 and gives 26.
  EXPECT_EQ(EncodeMessageText("AB\r"), bytes({78, 79, 26}));
}

TEST(MessageText, EncodingWrapsAroundAndDecodingUndoesItForEveryByte) {
  std::string all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  const std::string stored = EncodeMessageText(all);
  EXPECT_EQ(static_cast<unsigned char>(stored[243]), 0);  // 243 + 13 wraps to 0
  // 255 + 13 = 268, which wraps to 12.
  EXPECT_EQ(static_cast<unsigned char>(stored[255]), 12);
  EXPECT_EQ(DecodeMessageText(stored), all);
}

// The two layouts cannot collide on this value: n six-byte entries after the count word put the
// first incoming text at offset 2 + 6n + 1, which is 9 for one message and is 503 for no whole n.
TEST(MessageLayout, OnlyAFirstOffsetOf503MeansOutgoing) {
  const auto withFirstOffset = [](std::int32_t offset) {
    std::vector<std::uint8_t> file(12, 0);
    file[0] = 1;
    LeI32 field;
    field = offset;
    std::memcpy(file.data() + 2, &field, 4);
    return file;
  };
  EXPECT_TRUE(IsOutgoingLayout(withFirstOffset(503)));
  EXPECT_FALSE(IsOutgoingLayout(withFirstOffset(9)));
  EXPECT_FALSE(IsOutgoingLayout(withFirstOffset(502)));
  // The low 16 bits equal 503 here, so this fails if the offset is compared as a 16-bit value.
  EXPECT_FALSE(IsOutgoingLayout(withFirstOffset(503 + 65536)));
  // 0xF7, 1 is 503 with the low byte first, but two of the offset's four bytes are absent.
  EXPECT_FALSE(IsOutgoingLayout(std::vector<std::uint8_t>{1, 0, 0xF7, 1}));  // cut entry
  EXPECT_FALSE(IsOutgoingLayout({}));
}

// The count word and 50 ten-byte entries take 2 + 500 = 502 bytes whatever the number of messages.
// The first text thus has offset 503, and the second 503 + 3 = 506.
TEST(OutgoingMessageFile, HasFiftySlotsTextsFrom502AndOneByteAfterTheLastText) {
  const auto file = OutgoingMessageFile({{3, 7, "abc"}, {3, 11, "de"}});
  ASSERT_EQ(file.size(), 502u + 5 + 1);
  EXPECT_EQ(file[0], 2);
  EXPECT_EQ(file[1], 0);
  MESSAGE_ENTRY first{}, second{};
  std::memcpy(&first, file.data() + 2, 10);
  std::memcpy(&second, file.data() + 12, 10);
  EXPECT_EQ(std::int32_t(first.lOffset), 503);
  EXPECT_EQ(first.wLength, 3);
  EXPECT_EQ(first.iFrom, 3);
  EXPECT_EQ(first.iTo, 7);
  EXPECT_EQ(std::int32_t(second.lOffset), 506);
  EXPECT_EQ(second.iTo, 11);
  EXPECT_EQ(std::string(file.begin() + 502, file.end()), std::string("abcde") + '\0');
  // Two entries end at byte 2 + 20 = 22; the 48 unused slots up to the texts must be zero.
  EXPECT_TRUE(std::all_of(file.begin() + 22, file.begin() + 502, [](auto b) { return b == 0; }));
}

TEST(OutgoingMessageFile, RefusesMoreMessagesThanItsDirectoryHolds) {
  EXPECT_NO_THROW(OutgoingMessageFile(std::vector<OutgoingText>(50)));
  EXPECT_THROW(OutgoingMessageFile(std::vector<OutgoingText>(51)), std::length_error);
}

// An incoming entry is a four-byte offset and a two-byte length, with no sender or recipient.
// Three of them end at byte 20, so the first text has offset 21 and the next 23. The empty text
// takes no room, so the third shares offset 23.
TEST(IncomingMessageFile, PlacesTextsAfterSixByteEntries) {
  const auto file = IncomingMessageFile({"xy", "", "z"});
  ASSERT_EQ(file.size(), 2u + 18 + 3);
  MESSAGE_ENTRY entries[3]{};
  for (int k = 0; k < 3; ++k) {
    std::memcpy(&entries[k].lOffset, file.data() + 2 + 6 * k, 4);
    std::memcpy(&entries[k].wLength, file.data() + 6 + 6 * k, 2);
  }
  EXPECT_EQ(std::int32_t(entries[0].lOffset), 21);
  EXPECT_EQ(std::int32_t(entries[1].lOffset), 23);
  EXPECT_EQ(std::int32_t(entries[2].lOffset), 23);
  EXPECT_EQ(entries[2].wLength, 1);
  EXPECT_EQ(file.back(), 'z');
}

TEST(ReadMessageFile, ReadsBothLayoutsBackAsBuilt) {
  // A fixed seed gives the same texts on each run, with lengths from 0 to 699 and arbitrary bytes,
  // zeros included.
  std::mt19937 random(7);
  std::vector<std::string> texts;
  std::vector<OutgoingText> outgoing;
  for (int k = 0; k < 20; ++k) {
    std::string text(random() % 700, '\0');
    for (auto& c : text) c = static_cast<char>(random());
    texts.push_back(text);
    // Sender and recipient run in opposite directions, so reading them in the wrong order would
    // show.
    outgoing.push_back({k % 11 + 1, 11 - k % 11, text});
  }

  const auto in = ReadMessageFile(IncomingMessageFile(texts));
  ASSERT_EQ(in.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(in[k].stored, texts[k]);
    EXPECT_EQ(in[k].entry.iFrom, 0);
    EXPECT_EQ(in[k].entry.iTo, 0);
  }

  const auto out = ReadMessageFile(OutgoingMessageFile(outgoing));
  ASSERT_EQ(out.size(), outgoing.size());
  for (std::size_t k = 0; k < outgoing.size(); ++k) {
    EXPECT_EQ(out[k].stored, outgoing[k].stored);
    EXPECT_EQ(out[k].entry.iFrom, outgoing[k].iFrom);
    EXPECT_EQ(out[k].entry.iTo, outgoing[k].iTo);
  }
}

TEST(ReadMessageFile, CutsTextsAndEntriesToWhatATruncatedFileHolds) {
  auto file = IncomingMessageFile({"first", "second"});
  // Whole directory, the second text cut after two bytes.
  file.resize(file.size() - 4);
  // Four of the six bytes of "second" are gone, which leaves "se".
  auto messages = ReadMessageFile(file);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].stored, "first");
  EXPECT_EQ(messages[1].stored, "se");
  EXPECT_EQ(messages[1].entry.wLength, 6);  // the entry keeps what the file says

  // The directory itself cut inside the second entry: one message, its text gone.
  file.resize(2 + 6 + 3);
  // The 11 bytes left hold one whole entry and half of the next. The first text would start at
  // offset 15, past the end.
  messages = ReadMessageFile(file);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].stored, "");

  EXPECT_TRUE(ReadMessageFile(std::vector<std::uint8_t>{5}).empty());
}

TEST(ReadMessageFile, PositionsOutsideTheFileGiveEmptyTexts) {
  auto file = IncomingMessageFile({"abc", "def"});
  LeI32 offset;
  offset = 0;  // would start one byte before the file
  std::memcpy(file.data() + 2, &offset, 4);
  offset = -40000;
  std::memcpy(file.data() + 8, &offset, 4);
  auto messages = ReadMessageFile(file);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].stored, "");
  EXPECT_EQ(messages[1].stored, "");

  // The file's last byte has offset size(), so this is the first position outside it.
  offset = static_cast<std::int32_t>(file.size() + 1);
  std::memcpy(file.data() + 2, &offset, 4);
  EXPECT_EQ(ReadMessageFile(file)[0].stored, "");
}

// A count word larger than the directory would read text bytes as entries: only the entries
// before the texts begin, with texts that start inside the file, are messages.
TEST(MessageFileView, HoldsOnlyTheEntriesBeforeTheTextsThatPointIntoTheFile) {
  // The text length decides the 63 entries expected below: 2 + 18 + 360 = 380 bytes have room for
  // (380 - 2) / 6 = 63, so a count of 500 is cut to that.
  const std::string text(120, 'x');
  const auto withCount = [](std::vector<std::uint8_t> file, std::uint16_t count) {
    file[0] = static_cast<std::uint8_t>(count & 0xFF);
    file[1] = static_cast<std::uint8_t>(count >> 8);
    return file;
  };
  const auto incoming = IncomingMessageFile({text, text, text});
  auto pastEnd = incoming;
  LeI32 offset;
  // Two past the size, not one: size + 1 is where an empty text at the very end starts, and the
  // last case counts such texts as held. The third entry stays sound, yet held() is 1, because
  // counting stops at the first bad entry.
  offset = static_cast<std::int32_t>(incoming.size() + 2);
  std::memcpy(pastEnd.data() + 2 + 6, &offset, 4);
  // The 300-byte texts make the file 1403 bytes long, so 90 ten-byte entries would fit and the
  // count is not cut by the file's size.
  std::vector<OutgoingText> many(3, OutgoingText{1, 2, std::string(300, 'y')});
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
    bool outgoing;
    std::size_t entries, held;
  } cases[] = {
      {"sound incoming", incoming, false, 3, 3},
      {"count past the directory", withCount(incoming, 500), false, 63, 3},
      {"second text past the end", pastEnd, false, 3, 1},
      {"sound outgoing", OutgoingMessageFile(many), true, 3, 3},
      {"outgoing count past its messages", withCount(OutgoingMessageFile(many), 90), true, 90, 3},
      {"empty texts at the end", IncomingMessageFile({"", ""}), false, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MessageFileView view(c.file, c.outgoing);
    EXPECT_EQ(view.entries(), c.entries);
    EXPECT_EQ(view.held(), c.held);
  }
}

}  // namespace
}  // namespace vt
