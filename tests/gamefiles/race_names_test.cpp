// RACE.NM: reading with trailing blanks removed, writing blank-padded and cut to width.
#include <gtest/gtest.h>

#include <string>

#include "gamefiles/race_names.h"

namespace vt {
namespace {

Bytes raceFile(const RaceNames& names) { return RaceNamesImage(names); }

// Each text carries its race's number counted from 1, so slot 4 holds "Plural 5" and a name read
// into the wrong slot shows up as a wrong text.
RaceNames sampleNames() {
  RaceNames names;
  for (int r = 0; r < kNumRaces; ++r) {
    const std::string n = std::to_string(r + 1);
    names[static_cast<std::size_t>(r)] = {"Long name " + n, "Plural " + n, "Adj " + n};
  }
  return names;
}

TEST(RaceNames, ImageHoldsThreeBlocksOfBlankPaddedNames) {
  const Bytes b = raceFile(sampleNames());
  ASSERT_EQ(b.size(), kRaceFileSize);
  // The range is not checked here, so at + width must stay within b; the size assertion before it
  // covers the offsets used below.
  const auto text = [&](std::size_t at, std::size_t width) { return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + width)); };
  EXPECT_EQ(text(0, 30), "Long name 1" + std::string(19, ' '));
  // Offset 300 is the eleventh long name (10 * 30). The plural names start at 330 (11 * 30) and
  // the adjectives at 550 (330 + 11 * 20).
  EXPECT_EQ(text(300, 30), "Long name 11" + std::string(18, ' '));
  EXPECT_EQ(text(330, 20), "Plural 1" + std::string(12, ' '));
  EXPECT_EQ(text(550 + 12 * 10, 12), "Adj 11" + std::string(6, ' '));
}

TEST(RaceNames, ReadBackAsWrittenWithNamesOfExactWidthWhole) {
  struct Case {
    const char* what;
    std::string written;
    std::string read;
  };
  const Case cases[] = {
      {"exact width", std::string(30, 'L'), std::string(30, 'L')},
      {"longer than the width", std::string(28, 'L') + "Cut", std::string(28, 'L') + "Cu"},
      {"inner blanks", "The  Many   Worlds", "The  Many   Worlds"},
      {"trailing blanks", "Solar   ", "Solar"},
      {"blanks only", "      ", ""},
  };
  for (const Case& c : cases) {
    RaceNames names = sampleNames();
    // One name changes per case. The plural beside it and the last adjective are checked too,
    // since a name that spilled over its width would shift them.
    names[4][0] = c.written;
    RaceNames back;
    ReadRaceNames(raceFile(names), back);
    EXPECT_EQ(back[4][0], c.read) << c.what;
    EXPECT_EQ(back[4][1], "Plural 5") << c.what;
    EXPECT_EQ(back[10][2], "Adj 11") << c.what;
  }
  RaceNames widths = sampleNames();
  // At full width no blank stands between neighbouring names, so they can be told apart by
  // position alone.
  widths[0] = {std::string(30, 'a'), std::string(20, 'b'), std::string(12, 'c')};
  RaceNames back;
  ReadRaceNames(raceFile(widths), back);
  EXPECT_EQ(back, widths);
  EXPECT_EQ(raceFile(back), raceFile(widths));
}

TEST(RaceNames, ShortFileLeavesTheMissingNamesEmpty) {
  Bytes b = raceFile(sampleNames());
  // Byte 334 held the "a" of "Plural 1". A blank there shows that a field cut off by the file's
  // end is trimmed as well.
  b[334] = ' ';
  b.resize(335);  // all long names, then "Plur" and a blank of the first plural name
  // The table starts filled, so the empty names below prove that reading clears old entries.
  RaceNames back = sampleNames();
  ReadRaceNames(b, back);
  EXPECT_EQ(back[10][0], "Long name 11");
  EXPECT_EQ(back[0][1], "Plur");
  EXPECT_EQ(back[1][1], "");
  EXPECT_EQ(back[10][2], "");
}

TEST(RaceNames, NameEndsAtANulByte) {
  Bytes b = raceFile(sampleNames());
  // The bytes of "name 1" still follow the NUL and must not reach the result.
  b[4] = 0;  // "Long" then NUL
  RaceNames back;
  ReadRaceNames(b, back);
  EXPECT_EQ(back[0][0], "Long");
}

}  // namespace
}  // namespace vt
