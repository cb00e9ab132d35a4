// The "Font attributes" setting: read field by field, written in its classic format.
#include "platform/font_attributes.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Parses and formats the font setting, a line of height, weight, italic flag, pitch and family,
// and hexadecimal colour, and derives the pitch and family value from a face name. Parsing starts
// from a previous font and colour and overwrites them field by field, so a short or broken line
// keeps the rest. The face is not part of the text and comes from the previous font.
TEST(FontAttributesTest, ValuesAreReadFieldByFieldAndMissingFieldsKeepTheirPreviousValues) {
  FontSpec previous;
  previous.height = -13;
  previous.weight = 500;
  previous.italic = true;
  previous.pitchAndFamily = 49;
  // These values differ from those in the table's lines, so a kept field can be told from a parsed
  // one.
  previous.face = "Courier";
  const Color previousColour = RGB(1, 2, 3);

  const struct {
    const char* name;
    const char* value;
    int height, weight;
    bool italic;
    int pitchAndFamily;
    Color colour;
  } cases[] = {
      {"the default", "-8 400 0 34 0", -8, 400, false, 34, 0},
      {"a full value", "12 700 1 18 FF", 12, 700, true, 18, RGB(255, 0, 0)},
      {"lower-case hex with prefix", " -10\t300 0 2 0x00ff8000", -10, 300, false, 2, RGB(0, 128, 255)},
      {"two numbers", "-9 600", -9, 600, true, 49, previousColour},
      {"a field that does not parse", "-9 bold 0 34 0", -9, 500, true, 49, previousColour},
      {"an empty value", "", -13, 500, true, 49, previousColour},
      {"a colour of 32 bits", "-8 400 0 34 2000000FF", -8, 400, false, 34, 0xFF},
      {"a height beyond int", "99999999999 400", 2147483647, 400, true, 49, previousColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, as the parser reads the previous colour from it and writes the
    // result back.
    Color colour = previousColour;
    // Parsing stops at the first bad field: "-9 bold 0 34 0" sets the height to -9 and ignores the
    // valid fields after "bold". A height beyond int is clamped instead, and the weight after it
    // is still read.
    const FontSpec font = ParseFontAttributes(c.value, previous, colour);
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(font.weight, c.weight);
    EXPECT_EQ(font.italic, c.italic);
    EXPECT_EQ(font.pitchAndFamily, c.pitchAndFamily);
    EXPECT_EQ(colour, c.colour);
    EXPECT_EQ(font.face, "Courier");
  }
}

TEST(FontAttributesTest, TheDefaultsFormatAsTheDefaultValueAndAColourAsUpperCaseHex) {
  EXPECT_EQ(FormatFontAttributes(FontSpec{}, 0), kDefaultFontAttributes);
  FontSpec font;
  font.height = 10;
  font.weight = 700;
  font.italic = true;
  font.pitchAndFamily = 49;
  // Red is the lowest byte of a colour, so 12, AB, CD comes out as CDAB12.
  EXPECT_EQ(FormatFontAttributes(font, RGB(0x12, 0xAB, 0xCD)), "10 700 1 49 CDAB12");

  Color colour = 0;
  EXPECT_EQ(ParseFontAttributes(FormatFontAttributes(font, RGB(0x12, 0xAB, 0xCD)), FontSpec{},
                                colour),
            (FontSpec{10, 700, true, 49, "Helvetica-Narrow"}));
  EXPECT_EQ(colour, RGB(0x12, 0xAB, 0xCD));
}

TEST(FontAttributesTest, ThePitchAndFamilyByteComesFromTheFace) {
  const struct {
    const char* face;
    bool fixedPitch;
    int expected;
  } cases[] = {
      {"Courier", true, 0x31},          {"Nimbus Roman", false, 0x12},
      {"Times New Roman", false, 0x12}, {"DejaVu Serif", false, 0x12},
      {"C059", false, 0x12},            {"Microsoft Sans Serif", false, 0x22},
      {"Helvetica-Narrow", false, 0x22}, {"URW Gothic", false, 0x22},
      {"Z003", false, 0x42},            {"URW Chancery L", false, 0x42},
      {"Standard Symbols PS", false, 0x52}, {"D050000L", false, 0x52},
      {"", false, 0x22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    // In the expected values the low digit is 1 for a fixed pitch and 2 otherwise, while the high
    // digit follows the face. "Sans Serif" must not count as "Serif", and an empty face gets 0x22.
    EXPECT_EQ(PitchAndFamilyOfFace(c.face, c.fixedPitch), c.expected);
  }
}

}  // namespace
}  // namespace vt
