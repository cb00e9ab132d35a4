// The script palette: one entry per distinct colour, at most 100, no colour lost beyond.
#include "starmap/palette.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(PaletteTest, EntersEachNewColourOnceAndFindsItAgain) {
  LogicalPalette pal;
  EXPECT_EQ(EnterPalette(pal, 255, 0, 0), 0x01000000u);
  EXPECT_EQ(EnterPalette(pal, 0, 255, 0), 0x01000001u);
  EXPECT_EQ(EnterPalette(pal, 255, 0, 0), 0x01000000u);
  // A colour differing in one byte only is a colour of its own.
  EXPECT_EQ(EnterPalette(pal, 255, 0, 1), 0x01000002u);
  EXPECT_EQ(pal.entries, (std::vector<Color>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 0, 1)}));
}

TEST(PaletteTest, AFullPaletteGivesIndex100AndTheColourStillResolves) {
  LogicalPalette pal;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(EnterPalette(pal, i, 0, 0), PaletteIndex(i));
  ASSERT_EQ(pal.entries.size(), 100u);

  const Color extra = RGB(1, 2, 3);
  const Color ref = EnterPalette(pal, 1, 2, 3);
  EXPECT_EQ(ref, 0x01000064u);
  EXPECT_EQ(pal.entries.size(), 100u);
  // Known colours are still found in a full palette.
  EXPECT_EQ(EnterPalette(pal, 42, 0, 0), PaletteIndex(42));

  EXPECT_EQ(ResolvePaletteColor(pal, ref, extra), extra);
  EXPECT_EQ(ResolvePaletteColor(pal, PaletteIndex(42), extra), RGB(42, 0, 0));
  // A plain colour is its own.
  EXPECT_EQ(ResolvePaletteColor(pal, RGB(9, 8, 7), extra), RGB(9, 8, 7));
}

}  // namespace
}  // namespace vt
