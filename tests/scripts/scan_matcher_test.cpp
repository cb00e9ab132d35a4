// The scanner's matcher: pattern words, anchors with their fall-back, captured values.
#include "scripts/scan_matcher.h"

#include <gtest/gtest.h>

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
