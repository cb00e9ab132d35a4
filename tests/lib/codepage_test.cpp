// The game codepage and game text on the console.
#include "lib/codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/console_text.h"

namespace vt {
namespace {

using namespace std::string_literals;

// All 256 values must map to different characters, or the way back could not tell two bytes apart.
// Byte 0 is among them, so both conversions have to go by the string's length and not stop at a
// NUL.
TEST(Codepage, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = gameToUtf8(all);
  EXPECT_EQ(utf8ToGame(utf8), all);
  // 128 ASCII bytes, then the upper half: 2 or 3 bytes each, never 1.
  EXPECT_GT(utf8.size(), all.size() + 128);
}

TEST(Codepage, BytesMapToTheirCodepage437Characters) {
  // 0 and 127 stay control codes instead of becoming the glyphs codepage 437 can show for them.
  const struct {
    unsigned char byte;
    char32_t code;
  } cases[] = {{0, 0},         {'A', U'A'},     {127, 0x7F},     {128, 0x00C7}, {132, 0x00E4},
               {158, 0x20A7},  {176, 0x2591},   {196, 0x2500},   {205, 0x2550}, {224, 0x03B1},
               {225, 0x00DF},  {254, 0x25A0},   {255, 0x00A0}};
  for (const auto& c : cases) {
    EXPECT_EQ(gameCharToUnicode(c.byte), c.code) << "byte " << int(c.byte);
  }
  EXPECT_EQ(gameToUtf8("\xC4"s), "\u2500");
  EXPECT_EQ(gameToUtf8("\x84\xE1"s), "\u00E4\u00DF");
  EXPECT_EQ(utf8ToGame("\u2500\u00E4\u00DF"), "\xC4\x84\xE1"s);
}

// A character that is well formed but unmapped gives one question mark, whatever its length. A
// valid start that breaks off also gives one, so E2 94 at the end becomes a single mark. Bytes
// that can't form a valid start count singly: ED may not be followed by A0, hence three marks for
// ED A0 80.
TEST(Codepage, CharactersOutsideTheCodepageAndBrokenUtf8BecomeQuestionMarks) {
  const struct {
    const char* name;
    std::string utf8;
    std::string game;
  } cases[] = {
      {"euro sign", "a\u20ACb", "a?b"},
      {"letter outside", "\u0101", "?"},
      {"four-byte character", "x\U0001F600y", "x?y"},
      {"lone continuation byte", "\x80", "?"},
      {"sequence cut by the end", "a\xE2\x94", "a?"},
      {"sequence cut by ASCII", "\xE2" "A", "?A"},
      {"overlong form", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"invalid lead byte", "\xFF" "z", "?z"},
      {"NUL stays", "a\0b"s, "a\0b"s},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToGame(c.utf8), c.game) << c.name;
}

TEST(ConsoleText, Utf8ConsoleGetsCodepageCharactersAndKeepsLowBytes) {
  // The s suffix keeps the text after the NUL, five bytes in all.
  const std::string game = "A\0\xC4z\x7F"s;
  EXPECT_EQ(ToConsole(game, true), "A\0\u2500z\x7F"s);
  EXPECT_EQ(ToConsole(game, false), game);
}

}  // namespace
}  // namespace vt
