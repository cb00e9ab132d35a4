// The action templates' formatter: conversions take the values in order, bounded, and
// never more than the values passed.
#include "scripts/action_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace vt {
namespace {

TEST(ActionFormatTest, ConversionsTakeTheValuesInOrderAndWriteNothingWithoutOneOfTheirKind) {
  const std::string longWord(300, 'w');
  const std::string longText(200, 't');
  const struct {
    std::string tmpl;
    std::vector<ActionValue> values;
    std::string expected;
  } cases[] = {
      {"Brush(200,255,200) Circle (%d,%d) %d", {1234, 2345, 20, "x"},
       "Brush(200,255,200) Circle (1234,2345) 20"},
      {"%d %d - %s style", {1, 2, "ROBOT"}, "1 2 - ROBOT style"},
      // A text where a number is due, a number where a text is due, no values left,
      // %n and * : none of them writes anything.
      {"%s %d %d %d %d %s %n %*d", {1234, 2345, 20, "word"}, " 2345 20     "},
      {"(%d,%d) %d", {7, "word"}, "(7,) "},
      {"%5d|%-5d|%05d|%+d", {42, 7, 3, 9}, "   42|7    |00003|+9"},
      {"%x %X %o %c %u", {255, 255, 8, 65, -1}, "ff FF 10 A 4294967295"},
      {"%ld %hd %lld", {5, 70000, 6}, "5 70000 6"},
      {"%f|%e %d", {1, 2, 3}, "| 3"},
      {"%.3s|%8s|%-4s|", {"abcdef", "ab", "c"}, "abc|      ab|c   |"},
      {"%s", {longWord}, longWord},
      {"%.150s", {longWord}, std::string(kMaxActionWidth, 'w')},
      {"%999999999999d|%.999999d", {1, 2},
       std::string(kMaxActionWidth - 1, ' ') + "1|" + std::string(kMaxActionWidth - 1, '0') + "2"},
      {"100%% %q %", {1}, "100% %q %"},
      // A character from a message must not end the script line.
      {"%c%c", {10, 'B'}, "B"},
      // Long texts between the conversions, and a long value after them.
      {longText + "%d" + longText + "%s|", {-2147483647 - 1, longWord},
       longText + "-2147483648" + longText + longWord + "|"},
  };
  for (const auto& c : cases) {
    // Lines are appended to what the output holds.
    std::string line = "x";
    const ActionTemplate action(c.tmpl);
    action.append(line, c.values);
    action.append(line, c.values);
    EXPECT_EQ(line, "x" + c.expected + c.expected) << c.tmpl;
  }
}

}  // namespace
}  // namespace vt
