// Bringing a point into view, the Zoom dialog's figures and the Find dialog's lookups.
#include "starmap/navigation.h"

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace vt {
namespace {

using test::MapFixture;

// The fixture's view at zoom 10 is 1600 by 1200 map units; the outer eighth is 200 units
// across and 150 up.
struct GotoFixture : MapFixture {
  // The view spans x 2000 to 3600 and y 2000 to 3200. Inside the outer eighth that leaves 2200 to
  // 3400 and 2150 to 3050. The galaxy reaches 6000, far enough that its upper edge never limits an
  // offset in these tests.
  GotoFixture() {
    map.DisplayOptions.xOffset = 2000;
    map.DisplayOptions.yOffset = 2000;
    map.game.wGalaxyXTo = 6000;
    map.game.wGalaxyYTo = 6000;
  }
};

TEST(GotoCoord, PointInTheOuterEighthIsCentredOnThatAxis) {
  GotoFixture f;
  // x 2150 lies below the inner edge at 2200, so the view is centred across: 2150 minus half the
  // width of 1600. The other axis is judged on its own and stays.
  GotoCoord(f.window, f.map, 2150, 2600, f.map.DisplayOptions);
  EXPECT_EQ(f.map.DisplayOptions.xOffset, 2150 - 800);
  EXPECT_EQ(f.map.DisplayOptions.yOffset, 2000);  // 600 up is well inside
  ASSERT_EQ(f.window.cursor.size(), 1u);
  // The pointer is given in logical units from the view's corner, ten to a map unit here: 800 * 10
  // across and (2600 - 2000) * 10 up.
  EXPECT_EQ(f.window.cursor[0], (Point{8000, 6000}));  // the horizontal middle
  EXPECT_EQ(f.window.scrollUpdates, 1);
  EXPECT_EQ(f.window.repaints, 1);
}

TEST(GotoCoord, PointInTheMiddleMovesOnlyThePointer) {
  GotoFixture f;
  // The edges themselves count as inside, so neither axis scrolls.
  GotoCoord(f.window, f.map, 2200, 2150, f.map.DisplayOptions);  // exactly on both inner edges
  EXPECT_EQ(f.map.DisplayOptions.xOffset, 2000);
  EXPECT_EQ(f.map.DisplayOptions.yOffset, 2000);
  ASSERT_EQ(f.window.cursor.size(), 1u);
  EXPECT_EQ(f.window.cursor[0], (Point{2000, 1500}));
  // With the offsets unchanged there is nothing to redraw, so neither scroll bars nor map are
  // touched.
  EXPECT_EQ(f.window.scrollUpdates, 0);
  EXPECT_EQ(f.window.repaints, 0);
}

TEST(GotoCoord, PointsBeyondEitherSideAreCentred) {
  struct Case {
    std::uint16_t X, Y;
    std::int32_t xOffset, yOffset;
  };
  for (const Case c : {Case{3500, 2500, 2700, 2000},    // right of the view
                       Case{2500, 3160, 2000, 2560},    // in the top eighth
                       Case{2500, 1500, 2000, 1000}}) {  // below the view
    // Only the axis that is out of range changes: 3500 - 800 = 2700 and 3160 - 600 = 2560. The
    // last case would give 1500 - 600 = 900 and is held at 1000, the galaxy's lower edge.
    GotoFixture f;
    GotoCoord(f.window, f.map, c.X, c.Y, f.map.DisplayOptions);
    EXPECT_EQ(f.map.DisplayOptions.xOffset, c.xOffset) << c.X << "," << c.Y;
    EXPECT_EQ(f.map.DisplayOptions.yOffset, c.yOffset) << c.X << "," << c.Y;
  }
}

TEST(GotoCoord, NearTheLowerLeftCornerOffsetsClampToTheGalaxy) {
  GotoFixture f;
  // Centring would ask for 210 and 420; both are held at 1000. The pointer follows the offsets
  // after clamping: (1010 - 1000) * 10 and (1020 - 1000) * 10.
  GotoCoord(f.window, f.map, 1010, 1020, f.map.DisplayOptions);
  EXPECT_EQ(f.map.DisplayOptions.xOffset, 1000);
  EXPECT_EQ(f.map.DisplayOptions.yOffset, 1000);
  EXPECT_EQ(f.window.cursor[0], (Point{100, 200}));  // not centred
  EXPECT_EQ(f.window.repaints, 1);
}

// Size is range times zoom in twips, 1440 to the inch, cut down to whole inches: 2000 units at
// zoom 9 are 12.5 inches and show as 12. With y up to 4000 the range is 3000, which at zoom 36
// gives 75.
TEST(ZoomDialogTexts, MapSizeInWholeInchesForTheDefaultRange) {
  MapFixture f;
  EXPECT_EQ(ZoomDialogTexts(f.map, 1, {}).mapSize, "Galaxy map 1 x 1");     // 13 tenths
  EXPECT_EQ(ZoomDialogTexts(f.map, 9, {}).mapSize, "Galaxy map 12 x 12");   // 125 tenths
  f.map.game.wGalaxyYTo = 4000;
  EXPECT_EQ(ZoomDialogTexts(f.map, 36, {}).mapSize, "Galaxy map 50 x 75");
}

TEST(ZoomDialogTexts, WithoutSheetPageSizeAndCountShowDashes) {
  MapFixture f;
  const ZoomTexts t = ZoomDialogTexts(f.map, 25, ZoomPageSize(0, 0));
  EXPECT_EQ(t.pageSize, "- x -");
  EXPECT_EQ(t.pages, "- x -");
  // One missing side is enough to give no page size at all: the width is 0 although 210 was
  // passed.
  EXPECT_EQ(ZoomPageSize(210, 0).wWidth, 0);
}

TEST(ZoomDialogTexts, SheetGivesPageSizeAndPagesAcrossAndUp) {
  MapFixture f;
  f.map.xSheet = 210;
  f.map.ySheet = 297;
  // Millimetres become tenths of an inch, rounded to the nearest: 210 mm is 82.7 tenths and gives
  // 83, 297 mm is 116.9 and gives 117.
  const PageSize page = ZoomPageSize(f.map.xSheet, f.map.ySheet);
  EXPECT_EQ(page.wWidth, 83);
  EXPECT_EQ(page.wHeight, 117);
  // Pages are rounded up, because a partly filled page is still a page: about 4.8 across becomes 5
  // and about 3.6 up becomes 4.
  const ZoomTexts t = ZoomDialogTexts(f.map, 25, page);
  EXPECT_EQ(t.pageSize, "8.3 x 11.7");
  // 50000 twips across on pages of 10320, 50000 up on pages of 13752.
  EXPECT_EQ(t.pages, "5 x 4");
}

TEST(ZoomDialogTexts, SheetsSmallerThanTheirMarginsCountNoPages) {
  MapFixture f;
  f.map.xSheet = 26;  // 10 tenths: no room beside the inch of margin
  f.map.ySheet = 297;
  const ZoomTexts t = ZoomDialogTexts(f.map, 25, ZoomPageSize(f.map.xSheet, f.map.ySheet));
  EXPECT_EQ(t.pageSize, "1.0 x 11.7");
  // The height alone would allow pages, but one side without room turns both counts into dashes.
  EXPECT_EQ(t.pages, "- x -");
}

// A line is 1 and a page is 4, with up meaning a smaller zoom. Results are held to 1 to 36: 34 + 4
// stops at 36 and 3 - 4 at 1. The thumb value counts only for Thumb; Other ignores the 7.
TEST(ZoomAfterScroll, StepsAndClamps) {
  struct Case {
    int zoom;
    ZoomScroll action;
    int thumb;
    int result;
  };
  for (const Case c : {Case{25, ZoomScroll::LineUp, 0, 24}, Case{25, ZoomScroll::LineDown, 0, 26},
                       Case{25, ZoomScroll::PageUp, 0, 21}, Case{25, ZoomScroll::PageDown, 0, 29},
                       Case{25, ZoomScroll::Thumb, 40, 36}, Case{25, ZoomScroll::Thumb, 0, 1},
                       Case{25, ZoomScroll::Other, 7, 25}, Case{1, ZoomScroll::LineUp, 0, 1},
                       Case{34, ZoomScroll::PageDown, 0, 36}, Case{3, ZoomScroll::PageUp, 0, 1}}) {
    EXPECT_EQ(ZoomAfterScroll(c.zoom, c.action, c.thumb), c.result)
        << c.zoom << " action " << static_cast<int>(c.action);
  }
}

// The planets are placed out of order to show that the list follows their numbers 2, 4, 7, 9, not
// the order of placing or the alphabet.
TEST(FindLookups, PlacedNamesInTableOrderAndExactNames) {
  MapFixture f;
  f.place(9, 1500, 1500, "Zeta");
  f.place(2, 1600, 1500, "alpha");
  f.place(4, 1700, 1500, "Alpha");
  f.place(7, 1800, 1500, "Alpha");
  f.planet(3).bUnplaced = 1;
  EXPECT_EQ(PlacedPlanetNames(f.map.game), (std::vector<std::string>{"alpha", "Alpha", "Alpha", "Zeta"}));
  ASSERT_NE(FindPlanetByName(f.map.game, "Alpha"), nullptr);
  // Of two planets with the same name the one with the lower number is found, so 7 cannot be
  // reached by name. Case matters, and part of a name finds nothing.
  EXPECT_EQ(FindPlanetByName(f.map.game, "Alpha")->ID, 4);
  EXPECT_EQ(FindPlanetByName(f.map.game, "alpha")->ID, 2);
  EXPECT_EQ(FindPlanetByName(f.map.game, "Alph"), nullptr);
  EXPECT_EQ(PlanetCoordsText(f.planet(7)), "(1800,1500)");
}

TEST(FindLookups, NumbersFrom1To500NameARecordPlacedOrNot) {
  MapFixture f;
  // Blanks around the number and leading zeros are accepted. A sign, a letter after the digits or
  // a number too large for 32 bits gives null, never a wrapped or partly read number.
  struct Case {
    const char* typed;
    int id;  // 0: none
  };
  for (const Case c : {Case{"1", 1}, Case{"500", 500}, Case{" 12 ", 12}, Case{"007", 7},
                       Case{"0", 0}, Case{"501", 0}, Case{"99999999999", 0}, Case{"", 0},
                       Case{"12a", 0}, Case{"-3", 0}, Case{"x", 0}}) {
    const PLANET* p = FindPlanetByNumber(f.map.game, c.typed);
    EXPECT_EQ(p ? int(p->ID) : 0, c.id) << '"' << c.typed << '"';
  }
  EXPECT_NE(f.planet(1).bUnplaced, 0);  // record 1 is found although removed
}

// Pixels are units * zoom / twipsPerPixel. At zoom 9 and 15 twips, 20 pixels would be 33.3 units;
// 5 units make exactly 3 pixels, so the step becomes 35 units or 21 pixels, and kept pixels can be
// shifted whole.
TEST(LineStepUnitsTest, ALineIsAboutTwentyWholePixelsAtEveryZoom) {
  struct Case {
    int zoom;
    double twipsPerPixel;
    int units;
  };
  const Case cases[] = {
      {1, 15, 300},   // 20 pixels at 96 dpi
      {9, 15, 35},    // 21 pixels: multiples of 5 units are whole pixels
      {25, 15, 12},   // 20 pixels
      {36, 15, 10},   // 24 pixels
      {36, 12, 7},    // 120 dpi: 21 pixels, each unit 3 whole pixels
      {36, 14.4, 8},  // 100 dpi: no whole-pixel steps, the nearest unit
  };
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", " << c.twipsPerPixel);
    const int units = LineStepUnits(c.zoom, c.twipsPerPixel);
    EXPECT_EQ(units, c.units);
    const double pixels = units * c.zoom / c.twipsPerPixel;
    // A looser limit beside the exact figures: whatever the rounding does, a line stays between
    // half and one and a half times the 20 pixels aimed at.
    EXPECT_GE(pixels, 10);
    EXPECT_LE(pixels, 30);
  }
}

}  // namespace
}  // namespace vt
