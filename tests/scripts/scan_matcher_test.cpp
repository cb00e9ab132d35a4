// The scanner's matcher: pattern words, anchors with their fall-back, captured values.
#include "scripts/scan_matcher.h"

#include <gtest/gtest.h>

#include "messages/message_files.h"
#include "scripts/scan_definitions.h"

namespace vt {
namespace {

std::string Pattern(std::string_view definition) {
  std::string p(definition);
  for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return p + std::string(kScanEndMark);
}

std::optional<ScanValues> Match(std::string_view definition, std::string_view message) {
  ScanValues v;
  if (!ScanPattern(Pattern(definition)).match(ScanText(message), v)) return std::nullopt;
  return v;
}

TEST(ScanMatcherTest, TheMineScanReportGivesItsPlaceAndCount) {
  const auto v = Match(szScanDefault[0],
                       "Scanning our mines at (1234,2345): the field contains 400 mines");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->x, 1234);
  EXPECT_EQ(v->y, 2345);
  EXPECT_EQ(v->mines, 400);
  EXPECT_FALSE(v->p);
}

TEST(ScanMatcherTest, WordsMatchInSequenceAndFallBackToTheLastAnchor) {
  const struct {
    const char* definition;
    const char* message;
    bool matches;
  } cases[] = {
      {"distress call", "we heard a distress call today", true},
      {"distress call", "distress, we call", false},
      {"distress call", "DISTRESS distress call", true},
      // The anchor is searched for again after where it matched.
      {"/a b", "a c a b", true},
      {"/a b d", "a b e a b d", true},
      {"/a b d", "a b e a b", false},
      {"x", "12KT", true},
      {"x", "KT12", false},
      {"/x", "no number here 5", true},
      {"/sensor sweep /ID# p", "Sensor sweep of ID# 17", true},
      {"/c", "no parenthesis (12 x)", false},
      {"", "anything", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Match(c.definition, c.message).has_value(), c.matches)
        << c.definition << " / " << c.message;
  EXPECT_EQ(Match("/x", "12KT")->x, 12);
  EXPECT_EQ(Match("/ID# p", "ID# 17")->p, 17);
}

TEST(ScanMatcherTest, CapturedWordsCannotLeaveTheirQuotesOrTheirLine) {
  const auto v = Match("/are s", "They are A\"B\npen(1,2,3) today");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->szString, "A'B");
}

TEST(ScanMatcherTest, CoordinatesAreReadAfterTheNextParenthesisAndMovePastItsClose) {
  const auto v = Match("/at c x", "at (10,20) 30 (40,50)");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->x, 30);
  EXPECT_EQ(v->y, 20);
  // Without a closing parenthesis the position stays where the coordinates were sought.
  EXPECT_TRUE(Match("/c at", "at (1 2"));
  // Reading goes on just past the ')', inside its word when text is glued behind it, and
  // a later anchor may meet that rest of the word.
  EXPECT_EQ(Match("/c x", "(1 2)34 5")->x, 34);
  EXPECT_EQ(Match("/c x", "(1 2) 34 5")->x, 34);
  EXPECT_EQ(Match("/c s", "(1 2)))A\"B")->szString, "))A'B");
  EXPECT_TRUE(Match("/c /done", "(1 2)DONE"));
  EXPECT_FALSE(Match("/c /done", "(1 2)UNDONE"));
  EXPECT_EQ(Match("/c /c", "(1 2)(3 4)")->x, 3);
}

// The words of a text in the form for matching, the end mark left out.
std::vector<std::string> Words(const ScanText& text) {
  std::vector<std::string> words;
  for (std::size_t k = 0; k + 1 < text.wordCount(); ++k)
    words.emplace_back(text.read({k, text.wordStart(k)}));
  return words;
}

TEST(ScanMatcherTest, EveryCharacterTakesItsFormForMatching) {
  const std::string_view blanks("\0\t\n\v\f\r ?!.;:'`~/,", 17);
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const std::string text = std::string("A") + c + "b";
    const std::vector<std::string> words = Words(ScanText(text));
    if (blanks.find(c) != std::string_view::npos) {
      EXPECT_EQ(words, (std::vector<std::string>{"A", "B"})) << b;
    } else {
      const char form = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      EXPECT_EQ(words, (std::vector<std::string>{std::string("A") + form + "B"})) << b;
    }
  }
  // A stored text is decoded on the way.
  ScanText stored;
  stored.assignStored(EncodeMessageText("at, (1"));
  EXPECT_EQ(Words(stored), (std::vector<std::string>{"AT", "(1"}));
}

TEST(ScanMatcherTest, WordsAreFoundAcrossTheBlocksOfLongTexts) {
  // Words of every length from 1 to 70 with one to three blanks between them cross the
  // blocks of 16 and 64 characters everywhere, and texts end on every character.
  std::string text;
  std::vector<std::string> expected;
  for (std::size_t size = 1; size <= 70; ++size) {
    expected.emplace_back(size, static_cast<char>('A' + size % 26));
    text += expected.back() + std::string(1 + size % 3, ' ');
  }
  EXPECT_EQ(Words(ScanText(text)), expected);
  for (std::size_t size = 0; size <= 140; ++size) {
    const std::string cut = text.substr(0, size);
    std::vector<std::string> words;
    for (std::size_t at = 0; (at = cut.find_first_not_of(' ', at)) != std::string::npos;) {
      const std::size_t end = std::min(cut.find(' ', at), cut.size());
      words.push_back(cut.substr(at, end - at));
      at = end;
    }
    EXPECT_EQ(Words(ScanText(cut)), words) << size;
  }
}

TEST(ScanMatcherTest, WordsWhoseHashesAgreeAreStillToldApart) {
  // Words of the same length and first eight characters have the same hash.
  EXPECT_FALSE(Match("/abcdefghij", "ABCDEFGHIK"));
  EXPECT_TRUE(Match("/abcdefghij", "abcdefghik abcdefghij"));
  EXPECT_EQ(Match("/abcdefghij x", "ABCDEFGHIK 1 ABCDEFGHIJ 2")->x, 2);
  EXPECT_FALSE(Match("word abcdefghij", "WORD ABCDEFGHIK"));
}

TEST(ScanMatcherTest, AdversarialPatternsAndMessagesEnd) {
  const std::string longText = std::string(20000, 'S') + " (" + std::string(5000, '(');
  const char* patterns[] = {"/", "/C", "S S S", "/S /S /S", "C C C", "/X /X", "/C /C /P",
                            "/ / /", "A A A A", "/A /A C"};
  const std::string messages[] = {"", "((((", "))))", "( ( ( 1 2 ) 3 4 )", "A A A A A",
                                  "s s s", longText, std::string(3000, ' ')};
  for (const char* p : patterns)
    for (const std::string& m : messages) (void)Match(p, m);
  EXPECT_TRUE(Match("S S S", "one two three"));
  EXPECT_FALSE(Match("S S S", "one two"));
}

}  // namespace
}  // namespace vt
