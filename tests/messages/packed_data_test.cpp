// Packing data blocks into message texts, finding their headers and unpacking them.
#include "messages/packed_data.h"

#include <gtest/gtest.h>

#include <random>

#include "messages/message_files.h"

namespace vt {
namespace {

constexpr char kEnd = static_cast<char>(kLineEnd);

// The seed fixes the data, so a failing case can be repeated with the same bytes.
std::vector<std::uint8_t> randomData(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> data(size);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  return data;
}

// The data lines of a part: everything after the header's line end, split at line ends.
std::vector<std::string> dataLines(const std::string& text) {
  // Expects each line, the last one included, to end with kEnd, as PackData writes them. Splitting
  // there is possible because data characters lie between 0x30 and 0xAF and so cannot equal the
  // line end.
  std::vector<std::string> lines;
  std::size_t at = text.find(kEnd) + 1;
  while (at < text.size()) {
    const std::size_t end = text.find(kEnd, at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Each of the seven bytes gives its low seven bits plus 0x30, so 0x41 becomes 0x71 and 0xC7
// becomes 0x77. The eighth character collects the high bits: the seventh byte's is bit 0, giving
// 0x31, and the first byte's is bit 6, giving 0x70.
TEST(EncodeGroup, PutsTheHighBitsIntoTheEighthCharacter) {
  const std::uint8_t example[] = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0xC7};
  EXPECT_EQ(EncodeGroup(example), "\x71\x72\x73\x74\x75\x76\x77\x31");
  const std::uint8_t firstHigh[] = {0x80};
  EXPECT_EQ(EncodeGroup(firstHigh), std::string("\x30\x30\x30\x30\x30\x30\x30") + "\x70");
  const std::uint8_t allHigh[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(EncodeGroup(allHigh), "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF");
  // Missing bytes count as zero, so a group has eight characters whatever its input, and an empty
  // one is all 0x30.
  EXPECT_EQ(EncodeGroup({}), std::string(8, '\x30'));
}

// The header goes through the same encoding as message text, so its marker 164 is stored as 177.
// The data lines get their own encoding instead.
TEST(PackData, HeaderIsEncodedAndEndsWithALineEnd) {
  const auto texts = PackData(7, "Clipboard", randomData(12, 1));
  ASSERT_EQ(texts.size(), 1u);
  const std::string header = std::string(1, '\xA4') + "7 1/1. 12 bytes. Clipboard";
  EXPECT_EQ(texts[0].substr(0, header.size() + 1), EncodeMessageText(header) + kEnd);
  EXPECT_EQ(static_cast<unsigned char>(texts[0][0]), 177);
  EXPECT_EQ(texts[0][1], '7' + 13);
}

TEST(PackData, FillsFourteenLinesOfFiveGroupsPerPart) {
  struct Case {
    const char* name;
    std::size_t size;
    std::vector<std::vector<std::size_t>> groupsPerLine;  // per part
  };
  const std::vector<std::size_t> full(14, 5);
  const Case cases[] = {
      {"one byte", 1, {{1}}},
      {"one full line", 35, {{5}}},
      {"a line and a byte", 36, {{5, 1}}},
      {"exactly one part", 490, {full}},
      {"one byte over a part", 491, {full, {1}}},
      {"two whole parts", 980, {full, full}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texts = PackData(0, "DATA.BIN", randomData(c.size, 2));
    ASSERT_EQ(texts.size(), c.groupsPerLine.size());
    for (std::size_t p = 0; p < texts.size(); ++p) {
      EXPECT_EQ(texts[p].back(), kEnd);
      const auto lines = dataLines(texts[p]);
      ASSERT_EQ(lines.size(), c.groupsPerLine[p].size());
      for (std::size_t l = 0; l < lines.size(); ++l) {
        EXPECT_EQ(lines[l].size(), 8 * c.groupsPerLine[p][l]);
        for (const char ch : lines[l]) {
          EXPECT_GE(static_cast<unsigned char>(ch), 0x30);
          EXPECT_LE(static_cast<unsigned char>(ch), 0xAF);
        }
      }
    }
  }
  // Without data there is no part at all, not even one holding just a header.
  EXPECT_TRUE(PackData(0, "EMPTY", {}).empty());
}

// The 491st byte goes alone into part 2. 0x9A becomes 0x4A, six fillers of 0x30 follow, and its
// high bit makes the eighth character 0x70. The size in each header is that of the whole block,
// 491, not of the part.
TEST(PackData, ThePartAfterAFullOneHoldsTheLastByteAndFillers) {
  auto data = randomData(491, 3);
  data.back() = 0x9A;
  const auto texts = PackData(0, "F.DAT", data);
  ASSERT_EQ(texts.size(), 2u);
  const std::uint8_t last[] = {0x9A};
  EXPECT_EQ(dataLines(texts[1]), std::vector<std::string>{EncodeGroup(last)});
  EXPECT_EQ(texts[1].substr(0, texts[1].find(kEnd)),
            EncodeMessageText(std::string(1, '\xA4') + "0 2/2. 491 bytes. F.DAT"));
}

TEST(FindPackedHeader, ParsesEveryFieldOfAPartHeader) {
  // 1000 bytes split into 490, 490 and 20. The middle part is used because its number differs from
  // both 1 and the number of parts.
  const auto texts = PackData(1, "Clipboard", randomData(1000, 4));
  ASSERT_EQ(texts.size(), 3u);
  const auto header = FindPackedHeader(texts[1]);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->type, 1);
  EXPECT_EQ(header->part, 2);
  EXPECT_EQ(header->parts, 3);
  EXPECT_EQ(header->bytes, 1000);
  EXPECT_EQ(header->name, "Clipboard");
  EXPECT_EQ(header->dataStart, texts[1].find(kEnd) + 1);
}

// The heading has line ends of its own, so the header's end must be looked for after the marker.
// dataStart still counts from the beginning of the whole text.
TEST(FindPackedHeader, FindsTheMarkerAfterOtherText) {
  const std::string heading = EncodeMessageText("(-) From the host\r\r");
  const std::string text = heading + PackData(0, "A.TXT", randomData(20, 5))[0];
  const auto header = FindPackedHeader(text);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->name, "A.TXT");
  EXPECT_EQ(header->dataStart, heading.size() + text.substr(heading.size()).find(kEnd) + 1);
}

// The texts are encoded as they would be in a file, so each is refused for its broken header
// alone. A number too large for an int makes the header invalid instead of wrapping to some other
// value.
TEST(FindPackedHeader, RejectsTextsWithoutAWholeHeader) {
  const auto stored = [](const std::string& plain) { return EncodeMessageText(plain); };
  const std::string marker(1, '\xA4');
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"no marker", stored("0 1/1. 5 bytes. A\r")},
      {"no slash", stored(marker + "0 1 1. 5 bytes. A\r")},
      {"no bytes word", stored(marker + "0 1/1. 5 octets. A\r")},
      {"number cut", stored(marker + "0 1/")},
      {"number too large", stored(marker + "0 99999999999/1. 5 bytes. A\r")},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(FindPackedHeader(c.text)) << c.name;
  }
}

TEST(FindPackedHeader, ReadsTheHeaderAsScanfWould) {
  // Runs of blanks match a blank of the pattern; the name ends at the first blank; a
  // header without a line end runs to the end of the text; a missing name is empty.
  auto header = FindPackedHeader(EncodeMessageText("\xA4 0  2/3.   -4 bytes.   NAME.TXT extra"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->part, 2);
  // The sign is read and the value passed on unchecked, so a caller has to judge the size itself.
  EXPECT_EQ(header->bytes, -4);
  EXPECT_EQ(header->name, "NAME.TXT");
  header = FindPackedHeader(EncodeMessageText("\xA4" "0 1/1. 9 bytes."));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->name, "");
  // The header is 16 characters long and has no line end, so the data start equals the length of
  // the text.
  EXPECT_EQ(header->dataStart, 16u);
}

TEST(UnpackPart, RestoresRandomDataOfSeveralSizes) {
  // The sizes lie on and next to the limits of a group (7), a line (35) and a part (490), where a
  // miscounted rest would show.
  for (const std::size_t size : {1u, 6u, 7u, 8u, 34u, 35u, 36u, 489u, 490u, 491u, 1500u, 10240u}) {
    SCOPED_TRACE(size);
    const auto data = randomData(size, static_cast<unsigned>(size));
    const auto texts = PackData(0, "BLOCK.BIN", data);
    std::vector<std::uint8_t> restored;
    for (const auto& text : texts) {
      const auto header = FindPackedHeader(text);
      ASSERT_TRUE(header);
      // The limit is the number of bytes still missing. It cuts off the fillers: for 491 bytes the
      // second part's only group decodes to seven, of which one is taken.
      const auto part = UnpackPart(text, *header, data.size() - restored.size());
      EXPECT_LE(part.size(), kBytesPerPart);
      restored.insert(restored.end(), part.begin(), part.end());
    }
    EXPECT_EQ(restored, data);
  }
}

TEST(UnpackPart, StaysInsideACutText) {
  const auto data = randomData(100, 9);
  std::string text = PackData(0, "CUT", data)[0];
  const auto header = FindPackedHeader(text);
  ASSERT_TRUE(header);
  // Cut in the middle of the third group: the two whole groups come back.
  text.resize(header->dataStart + 8 + 8 + 4);
  const auto part = UnpackPart(text, *header, 100);
  EXPECT_EQ(part, std::vector<std::uint8_t>(data.begin(), data.begin() + 14));
  PackedHeader past = *header;
  // A header may be used with a text shorter than the one it was found in; a start beyond the end
  // must give no data.
  past.dataStart = text.size() + 50;
  EXPECT_TRUE(UnpackPart(text, past, 100).empty());
}

// A part ends after 14 * 5 = 70 groups even if more text follows, so the limit of 5000 does not
// let the appended part in.
TEST(UnpackPart, TakesAtMostSeventyGroupsAndMaxBytes) {
  const auto data = randomData(980, 10);
  const auto texts = PackData(0, "TWO", data);
  const auto header = FindPackedHeader(texts[0]);
  ASSERT_TRUE(header);
  // The whole second part appended: the first part still ends after 490 bytes.
  EXPECT_EQ(UnpackPart(texts[0] + texts[1], *header, 5000).size(), 490u);
  // The limit may fall inside a group: of the 14 bytes in the first two groups, 10 are returned.
  EXPECT_EQ(UnpackPart(texts[0], *header, 10),
            std::vector<std::uint8_t>(data.begin(), data.begin() + 10));
}

}  // namespace
}  // namespace vt
