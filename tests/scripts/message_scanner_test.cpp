// The message scanner: definitions from the settings, the order of the messages, the
// duplicate lists and the temporary script file.
#include "scripts/message_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "messages/message_files.h"
#include "platform/file_steps.h"
#include "support/fake_prompter.h"
#include "support/plain_scan.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

constexpr const char* kSection = "Message scanner";

std::vector<std::uint8_t> Incoming(const std::vector<std::string>& texts) {
  std::vector<std::string> stored;
  for (const std::string& t : texts) stored.push_back(EncodeMessageText(t));
  return IncomingMessageFile(stored);
}

std::vector<ScanDefinition> Defaults() {
  std::vector<ScanDefinition> d;
  for (std::size_t n = 0; n < kDefaultScanDefinitions; ++n) {
    std::string p(szScanDefault[n]);
    for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    d.push_back({p + std::string(kScanEndMark), std::string(szActionDefault[n])});
  }
  return d;
}

// The lines between the framing lines of a scan of texts (given first to last).
std::string Scan(const std::vector<std::string>& texts, const GameState& game = GameState()) {
  std::uint16_t count = 0;
  std::string out = ScanMessageFile(Incoming(texts), Defaults(), game, count);
  EXPECT_EQ(count, texts.size());
  EXPECT_TRUE(out.starts_with(szTempScriptHead));
  EXPECT_TRUE(out.ends_with(szTempScriptTail));
  return out.substr(std::string_view(szTempScriptHead).size(),
                    out.size() - std::string_view(szTempScriptHead).size() -
                        std::string_view(szTempScriptTail).size());
}

std::string Mines(int x, int y, int count) {
  return "Scanning our mines at (" + std::to_string(x) + "," + std::to_string(y) +
         "): the field contains " + std::to_string(count) + " mines";
}

TEST(MessageScannerTest, AMineScanReportBecomesALightGreenCircle) {
  EXPECT_EQ(Scan({Mines(1234, 2345, 400)}), "Brush(200,255,200) Circle (1234,2345) 20\n");
}

TEST(MessageScannerTest, TheRadiusIsTheRoundedRootOfTheMineCountNoneWithoutMinesAndMinus1IsNoCount) {
  EXPECT_EQ(Scan({Mines(1, 1, 31)}), "Brush(200,255,200) Circle (1,1) 6\n");
  EXPECT_EQ(Scan({Mines(1, 1, 30)}), "Brush(200,255,200) Circle (1,1) 5\n");
  EXPECT_EQ(Scan({Mines(1, 1, 0)}), "Brush(200,255,200) Circle (1,1) 0\n");
  EXPECT_EQ(Scan({Mines(1, 1, -9)}), "Brush(200,255,200) Circle (1,1) 0\n");
  // A count of -1 is no count: the action gets x, y and the captured word, as without one.
  EXPECT_EQ(Scan({Mines(1, 1, -1)}), "Brush(200,255,200) Circle (1,1) \n");
  EXPECT_EQ(Scan({"Enemy mine field detected at (5,6)! They are ROBOT style. -1 mines remain"}),
            "Brush(255,200,200) Circle (5,6)  -  style mine field\n");
  EXPECT_EQ(Scan({Mines(1, 1, 2147483647)}), "Brush(200,255,200) Circle (1,1) 46341\n");
}

TEST(MessageScannerTest, TheNewestReportOfAPlaceWinsWithinAListButNotAcrossLists) {
  const std::string converted =
      "We converted our torpedoes: the field at (50,60) now contains 100 mine units";
  const std::string enemy =
      "Enemy mine field detected at (50,60)! They are ROBOT style. 25 mines remain";
  // Definitions 1 and 2 share a list: the newer message (converted) is the one drawn.
  EXPECT_EQ(Scan({Mines(50, 60, 400), converted}), "Brush(200,255,200) Circle (50,60) 10\n");
  // Definitions 2 and 3 do not.
  EXPECT_EQ(Scan({converted, enemy}),
            "Brush(255,200,200) Circle (50,60) 5 - ROBOT style mine field\n"
            "Brush(200,255,200) Circle (50,60) 10\n");
}

TEST(MessageScannerTest, AFullDuplicateListStillWritesButNoLongerRemembers) {
  // Newest first the scan meets places 1 to 50, then place 1 and place 50 again.
  std::vector<std::string> texts{Mines(50, 50, 1), Mines(1, 1, 1)};
  for (int i = 50; i >= 1; --i) texts.push_back(Mines(i, i, 1));
  const std::string out = Scan(texts);
  // The list holds places 1 to 49: place 1 again is a duplicate, place 50 is written twice.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 51);
  EXPECT_TRUE(out.ends_with("Circle (50,50) 1\nBrush(200,255,200) Circle (50,50) 1\n"));
}

TEST(MessageScannerTest, PlanetNumbersBecomeThePlanetsPlace) {
  GameState game;
  game.hPlanets[16].xCoord = 1500;
  game.hPlanets[16].yCoord = 1600;
  EXPECT_EQ(Scan({"Sensor sweep of planet ID# 17 shows >>> Liz\"ard style <<<"}, game),
            "Pen(255,0,0)   Text   (1500,1600) |_\"LIZ'ARD\"\n");
  // A number beyond the planets gives no place: the action gets the word alone.
  EXPECT_EQ(Scan({"Sensor sweep ID# 501 >>> ROBOT style <<<"}, game),
            "Pen(255,0,0)   Text   (,) |_\"\"\n");
}

TEST(MessageScannerTest, AWordGluedBehindAClosingParenthesisIsStillMet) {
  // The coordinates leave the match just past ")", so OVER is read from "2)OVER", which
  // is no word of the message.
  const std::vector<ScanDefinition> glued{{"/AT C OVER s", "Explosion (%d,%d) 1"}};
  std::uint16_t count = 0;
  EXPECT_EQ(ScanMessageFile(Incoming({"seen at (1 2)over"}), glued, GameState(), count),
            std::string(szTempScriptHead) + "Explosion (1,2) 1\n" + szTempScriptTail);
  EXPECT_EQ(ScanMessageFile(Incoming({"seen at (1 2) hangover"}), glued, GameState(), count),
            std::string(szTempScriptHead) + szTempScriptTail);
}

TEST(MessageScannerTest, AnEmptyFileGivesTheFramingLinesAlone) {
  std::uint16_t count = 7;
  EXPECT_EQ(ScanMessageFile(Incoming({}), Defaults(), GameState(), count),
            std::string(szTempScriptHead) + szTempScriptTail);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ScanMessageFile({}, Defaults(), GameState(), count),
            std::string(szTempScriptHead) + szTempScriptTail);
}

TEST(MessageScannerTest, TheScanWritesWhatThePlainScanWrites) {
  // Definitions drawn from words that meet and miss each other in every way: anchors and
  // their fall-back, numbers, coordinates, captures, long words that agree in their first
  // eight characters. Half of the messages follow a definition, each of its words written
  // in one of the ways it is met or missed (a word at times with its last letter changed);
  // the others are words at random. Parentheses come open, closed and glued, numbers with
  // signs and letters, between separators that the form blanks. A # stands for a number of
  // its own, so that places differ.
  const char* patternWords[] = {"/at", "at", "c", "/c", "x", "/x", "y", "m", "/m", "s", "/s",
                                "p", "/p", "/", "mines", "/mines", "/distress", "call", "ID#",
                                "/ID#", "abcdefghij", "/abcdefghij", "over", "/over", "//at"};
  const char* numberWords[] = {"#", "-#", "+#", "#KT", "#)", "#)over", "(#", "x#", "-", "9999999999999"};
  const char* placeWords[] = {"(#,#)", "(# #)over", "(#,#)at", "(#", "(-#,+#)", "(x,#)", "( # , # ) ",
                              "(#,#))", ")(#,#"};
  const char* otherWords[] = {"AT", "mines", ")", "(", ")(", "ID#", "\"Q\"", "abcdefghik", "s",
                              "S", "over", "hangover", "#", "/at", "call"};
  const char* separators[] = {" ", "  ", "\r", ", ", "", ".", "\t", ":"};
  std::mt19937 random(11);
  const auto pick = [&](const auto& from) {
    return std::string_view(from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)]);
  };
  const auto chance = [&](unsigned in) { return random() % in == 0; };
  std::vector<ScanDefinition> definitions = Defaults();
  // Two that read on behind coordinates, then more at random.
  for (const char* glued : {"/AT C OVER s", "/C X /AT s"}) definitions.push_back({glued, "(%d,%d) %d %s"});
  while (definitions.size() < kMaxScanDefinitions) {
    std::string pattern;
    for (std::size_t k = 1 + random() % 5; k-- > 0;) pattern += std::string(pick(patternWords)) + " ";
    for (char& c : pattern) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    definitions.push_back({pattern + std::string(kScanEndMark.substr(1)), "(%d,%d) %d %s"});
  }
  std::vector<std::string> texts;
  for (int n = 0; n < 3000; ++n) {
    std::vector<std::string> words;
    // The word after coordinates is at times glued behind them.
    bool glue = false;
    const auto emit = [&](std::string_view w) {
      if (glue && !words.empty()) words.back() += w;
      else words.emplace_back(w);
      glue = false;
    };
    if (chance(2)) {
      const std::string& pattern = definitions[random() % definitions.size()].pattern;
      TextCursor in(pattern);
      for (std::size_t from = 0; in.skipWhite(), from = in.pos(), in.word();) {
        std::string_view w = std::string_view(pattern).substr(from, in.pos() - from);
        if (w.starts_with('/')) {
          w.remove_prefix(1);
          while (chance(3)) emit(pick(otherWords));
        }
        if (w == "s" || chance(8)) continue;  // the end mark, or a word left out
        if (w.size() != 1) {
          emit(w);
          if (chance(6)) ++words.back().back();  // a near miss
        } else if (w == "C") {
          emit(pick(placeWords));
          glue = chance(2);
        } else if (w == "S") {
          emit(pick(otherWords));
        } else {
          emit(pick(numberWords));
        }
      }
    } else {
      for (std::size_t k = random() % 16; k-- > 0;) emit(pick(otherWords));
    }
    std::string text;
    for (const std::string& w : words) {
      for (const char c : w) {
        if (c == '#') text += std::to_string(random() % 600);
        else text += chance(2) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
      }
      text += pick(separators);
    }
    texts.push_back(text);
  }
  GameState game;
  for (std::size_t n = 0; n < kNumPlanets; ++n) {
    game.hPlanets[n].xCoord = static_cast<std::uint16_t>(n * 3);
    game.hPlanets[n].yCoord = static_cast<std::uint16_t>(n * 7);
  }
  // One message at a time, so that no duplicate list hides a match.
  std::size_t lines = 0;
  for (const std::string& text : texts) {
    std::uint16_t count = 0;
    const std::vector<std::uint8_t> file = Incoming({text});
    const std::string out = ScanMessageFile(file, definitions, game, count);
    ASSERT_EQ(out, plain::ScanMessageFile(file, definitions, game)) << text;
    lines += static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) - 2;
  }
  // The words met as they should: many messages matched.
  EXPECT_GT(lines, 2000u);
}

struct ScanFiles {
  test::TempDir dir;
  GameState game;
  Profile ini{dir / "VORTANIS.INI"};
  test::FakePrompter prompter;
  ScanFiles() {
    game.dir = GameDir(dir.path());
    game.dirs.szPlayerDir[2] = "PLAYER3\\";
    game.dirs.szZodiDir = "HOST\\";
    game.iPlanetData = 3;
  }
};

TEST(MessageScannerTest, TheFirstRunWritesTheBuiltInPairsAndStopsAtAMissingAction) {
  ScanFiles f;
  f.dir.write("PLAYER3/MDATA3.DAT", Incoming({Mines(7, 8, 9), "Massive meteor impact ID 3 number 4"}));
  EXPECT_EQ(ScanMessages(f.prompter, f.game, f.ini, kSection), 2);
  EXPECT_TRUE(f.prompter.shown.empty());
  EXPECT_EQ(f.ini.getString(kSection, "Scan   1", "="), szScanDefault[0]);
  EXPECT_EQ(f.ini.getString(kSection, "Action 8", "="), szActionDefault[7]);
  const auto temp = f.dir.read("PLAYER3/TEMP3.DAT");
  EXPECT_EQ(std::string(temp.begin(), temp.end()),
            std::string(szTempScriptHead) + "Pen(100,0,250)   Text   (0,0) |^\"Meteor\"\n" +
                "Brush(200,255,200) Circle (7,8) 3\n" + szTempScriptTail);

  // A ninth definition counts only with its action; a user's own first pair is kept.
  f.ini.writeString(kSection, "Scan   9", "/meteor");
  f.ini.writeString(kSection, "Scan   1", "/scanning");
  f.ini.writeString(kSection, "Action 1", "Text (1,1) \"mine\"");
  ASSERT_EQ(LoadScanDefinitions(f.ini, kSection).size(), 8u);
  f.ini.writeString(kSection, "Action 9", "Explosion (%d,%d) 5");
  const auto d = LoadScanDefinitions(f.ini, kSection);
  ASSERT_EQ(d.size(), 9u);
  EXPECT_EQ(d[0].pattern, "/SCANNING s");
  EXPECT_EQ(d[8].pattern, "/METEOR s");
}

TEST(MessageScannerTest, UnreadableMessagesLeaveAnEmptyTemporaryScript) {
  ScanFiles f;
  f.dir.write("PLAYER3/TEMP3.DAT", "old marks\n");
  EXPECT_EQ(ScanMessages(f.prompter, f.game, f.ini, kSection), 0);
  EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Cannot read incoming messages from " +
                                                         (f.dir / "PLAYER3/MDATA3.DAT").string() + "."});
  EXPECT_EQ(f.prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_TRUE(f.dir.read("PLAYER3/TEMP3.DAT").empty());

  // The host reads MDATA.HST and is told nothing when it is missing.
  f.game.iPlanetData = 0;
  f.dir.write("HOST/PDATA.HST", "");
  f.prompter.shown.clear();
  EXPECT_EQ(ScanMessages(f.prompter, f.game, f.ini, kSection), 0);
  EXPECT_TRUE(f.prompter.shown.empty());
  EXPECT_TRUE(std::filesystem::exists(f.dir / "HOST/TEMP.HST"));
  f.dir.write("HOST/MDATA.HST", Incoming({Mines(3, 4, 4)}));
  EXPECT_EQ(ScanMessages(f.prompter, f.game, f.ini, kSection), 1);
  const auto temp = f.dir.read("HOST/TEMP.HST");
  EXPECT_NE(std::string(temp.begin(), temp.end()).find("Circle (3,4) 2"), std::string::npos);
}

TEST(MessageScannerTest, ATemporaryScriptThatCannotBeWrittenIsReported) {
  ScanFiles f;
  f.dir.write("PLAYER3/MDATA3.DAT", Incoming({Mines(7, 8, 9)}));
  const ScopedFileStepHook fail([](FileStep step, const std::filesystem::path& p) {
    return step == FileStep::Write && p.string().find("TEMP3") != std::string::npos ? 28 : 0;
  });
  EXPECT_EQ(ScanMessages(f.prompter, f.game, f.ini, kSection), 0);
  EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Cannot create temporary script " +
                                                         (f.dir / "PLAYER3/TEMP3.DAT").string() + "."});
}

}  // namespace
}  // namespace vt
