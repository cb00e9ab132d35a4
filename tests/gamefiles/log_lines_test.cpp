// Captain's log lines: splitting, scanning, the race column and the text made for a ship.
#include "gamefiles/log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/fixed_text.h"
#include "support/game_records.h"

namespace vt {
namespace {

// Checks the round trip of a log line, from a ship's text with fixed columns to a numbered line
// and back through the splitter and parser. The helper supplies one hull and one race adjective.
// Later tests feed the splitter, the parser, the file scan and the race comparison with literal
// strings, as those need no game. Column positions matter throughout, because the readers find
// hull and name by offset and not by separators.
GameState gameWithOneHull() {
  GameState game;
  // Race numbers count from 1 and the table from 0, so index 3 serves the ship of race 4 below.
  game.szRaceNames[3][2] = "Lizard";
  game.iNumHull = 1;
  setField(game.hHullSpec[0].sName, "LARGE DEEP SPACE FREIGHTER");
  return game;
}

using test::LoggedShip;

TEST(LogLines, AShipsLineIs74BytesWithTheHullAt13AndTheNameAt44) {
  const GameState game = gameWithOneHull();
  const std::string text = LogText(game, LoggedShip(7, 4, 1, "Silver Heron"));
  const std::string line = LogFileLine(7, 12, text);
  // Two numbers of three places with a blank after each make 8 bytes, the text is 13 + 31 + 20 =
  // 64, and CR LF adds 2, which gives 74.
  ASSERT_EQ(line.size(), 74u);
  EXPECT_EQ(line, "  7  12 Lizard       LARGE DEEP SPACE FREIGHTER     Silver Heron        \r\n");
  EXPECT_EQ(text.substr(kLogHullOffset, kLogHullWidth), fieldBytes(game.hHullSpec[0].sName));
  EXPECT_EQ(text.substr(kLogNameOffset), "Silver Heron        ");

  const auto parsed = ParseLogLine(SplitLogLines(line).at(0));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->id, 7);
  EXPECT_EQ(parsed->turn, 12);
  EXPECT_EQ(parsed->text, text);
}

TEST(LogLines, TextsOfShipsWithoutAKnownRaceOrHullKeepTheirColumns) {
  GameState game = gameWithOneHull();
  game.szRaceNames[0][2] = "Extraordinarily";  // cut to 12
  struct Case {
    int race, hull;
    const char* name;
    const char* text;
  } cases[] = {
      {0, 1, "No race", "             LARGE DEEP SPACE FREIGHTER     No race             "},
      {12, 0, "Odd", "             CANNOT SCAN HULL               Odd                 "},
      {1, 2, "Beyond the table", "Extraordinar CANNOT SCAN HULL               Beyond the table    "},
  };
  // Race 0, race 12 and an adjective that was never set give 12 blanks plus the separator, or the
  // cut name, so the hull still starts at 13. Hull 2 is out of range here because the table holds
  // one hull.
  for (const Case& c : cases) EXPECT_EQ(LogText(game, LoggedShip(9, c.race, c.hull, c.name)), c.text) << c.name;

  SHIPDATA withNul = LoggedShip(9, 4, 1, "Nul");
  // A NUL inside the name must become a blank; left in, it would end the text early for a reader
  // that stops at NUL.
  withNul.sName[1] = '\0';
  EXPECT_EQ(LogText(game, withNul).substr(kLogNameOffset), "N l                 ");
}

TEST(LogLines, LinesSplitAtEveryKindOfLineEnd) {
  // CR LF counts as one line end, otherwise an empty line would appear between "a" and "b".
  EXPECT_EQ(SplitLogLines("a\r\nb\nc\rd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLogLines("a\r\n\r\nb\r\n"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_TRUE(SplitLogLines("").empty());
}

TEST(LogLines, ALineIsTwoNumbersOfAnyWidthAndTheTextAfterOneBlank) {
  struct Case {
    std::string_view line;
    bool parsed;
    long id, turn;
    std::string text;
  } cases[] = {
      {"  7  12 Lizard", true, 7, 12, "Lizard"},
      {"1234 65535 x", true, 1234, 65535, "x"},
      {"-3 +4 y", true, -3, 4, "y"},
      {"  7  12", true, 7, 12, ""},
      // A race column of blanks stays in the text, so the hull stays at 13.
      {"  8   3              CARRIER", true, 8, 3, "             CARRIER"},
      {std::string_view("  9   1 Orthane\0 hidden", 23), true, 9, 1, "Orthane"},  // an entry's text ends at a NUL
      {"  7 x", false, 0, 0, ""},
      {"ID Turn", false, 0, 0, ""},
      {"", false, 0, 0, ""},
  };
  // The entry with the NUL passes its length, 23, because a view built from a plain literal would
  // stop at the NUL and never test the cut.
  for (const Case& c : cases) {
    const auto parsed = ParseLogLine(c.line);
    ASSERT_EQ(parsed.has_value(), c.parsed) << c.line;
    if (!parsed) continue;
    EXPECT_EQ(parsed->id, c.id) << c.line;
    EXPECT_EQ(parsed->turn, c.turn) << c.line;
    EXPECT_EQ(parsed->text, c.text) << c.line;
  }
  const std::string longText(150, 'z');
  // The text is capped at 99 characters, so 51 of the 150 are dropped.
  EXPECT_EQ(ParseLogLine("1 2 " + longText)->text, longText.substr(0, 99));
}

TEST(LogLines, AFileIsReadUpToItsFirstLineThatIsNoLogLine) {
  std::vector<long> ids;
  // Empty and blank lines are skipped, but "not a line" ends the scan, so the valid line of ID 4
  // is not reported.
  ForEachLogLine("  1 2 a\r\n\r\n   \n  2 2 b\n  3 2 c\rnot a line\r\n  4 2 d", [&](const LogLine& l) {
    ids.push_back(l.id);
  });
  EXPECT_EQ(ids, (std::vector<long>{1, 2, 3}));
  // A last line without a line end is kept whole.
  std::string last;
  ForEachLogLine("  5 2 tail", [&](const LogLine& l) { last = std::string(l.text); });
  EXPECT_EQ(last, "tail");
}

TEST(LogLines, TheRaceColumnNamesARaceOnlyWhenItIsTheWholeAdjective) {
  struct Case {
    const char* text;
    const char* adjective;
    bool is;
  } cases[] = {
      {"Fed          CARRIER", "Fed", true},
      {"Federal      CARRIER", "Fed", false},
      {"Fed          CARRIER", "Federal", false},
      {"Evil Empire  CARRIER", "Evil Empire", true},
      {"Evil Empire  CARRIER", "Evil", false},
      {"             CARRIER", "", false},
      {"             CARRIER", "   ", false},
      {"Extraordinar CARRIER", "Extraordinarily", true},  // both as far as 12 characters
      {"Fed", "Fed ", true},
      {"", "Fed", false},
  };
  // Trailing blanks don't count on either side, and a blank adjective matches nothing, not even a
  // blank column. Otherwise ships without a known race would belong to a race without a name.
  for (const Case& c : cases) EXPECT_EQ(LogRaceIs(c.text, c.adjective), c.is) << c.text << " / " << c.adjective;
}

}  // namespace
}  // namespace vt
