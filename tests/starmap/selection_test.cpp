// Selecting the nearest planet and ship with a click on the map.
#include "starmap/selection.h"

#include <gtest/gtest.h>

#include <set>

#include "selection_fixture.h"

namespace vt {
namespace {

using test::MapFixture;

// Planet 7 and the ship share (1800, 1600), so the click is equally far from both, and a tie keeps
// both selections. Planet 8, about 103 units away, loses to planet 7.
TEST(MoveToPlanet, ClickOnShipInOrbitSelectsPlanetAndShip) {
  MapFixture f;
  f.place(7, 1800, 1600, "Orbis");
  f.place(8, 1700, 1600, "Farther");
  f.ship(42, 1800, 1600);
  int counter = 0;
  const SelectionResult r = MoveToPlanet(f.window, f.map, f.at(1803, 1602), counter);
  EXPECT_TRUE(r.taken && r.planet && r.ship);
  const INFO_BAR_DATA& bar = f.map.BarInfo;
  EXPECT_EQ(bar.bOK, 1);
  EXPECT_EQ(bar.bShipOK, 1);
  EXPECT_EQ(bar.bPlanetLast, 1);
  EXPECT_EQ(bar.planet.ID, 7);
  EXPECT_EQ(bar.ship.wID, 42);
  EXPECT_EQ(counter, 0);  // a single ship does not step the counter
  // Both were brought into view: the pointer went onto the spot (twice, planet then ship).
  ASSERT_EQ(f.window.cursor.size(), 2u);
  EXPECT_EQ(f.window.cursor.back(), f.at(1800, 1600));
}

// The click is 40 units from the planet and 10 from the ship. The nearer ship wins and the planet
// is cleared, where equal distances would have kept both.
TEST(MoveToPlanet, NearerShipDropsThePlanet) {
  MapFixture f;
  f.place(3, 1800, 1600);
  f.ship(5, 1850, 1600);
  int counter = 0;
  MoveToPlanet(f.window, f.map, f.at(1840, 1600), counter);
  const INFO_BAR_DATA& bar = f.map.BarInfo;
  EXPECT_EQ(bar.bOK, 0);
  EXPECT_EQ(bar.bShipOK, 1);
  EXPECT_EQ(bar.bPlanetLast, 0);
  EXPECT_EQ(bar.ship.wID, 5);
}

// The counter belongs to the caller and must survive from click to click, since it chooses among
// the stacked ships. Clicking one unit off the spot shows that the stack is found by equal
// distance, not by an exact hit.
TEST(MoveToPlanet, ClicksStepThroughStackedShips) {
  MapFixture f;
  f.place(1, 1300, 1300);
  f.ship(10, 2000, 1800);
  f.ship(11, 2100, 1500);  // elsewhere, not part of the stack
  f.ship(12, 2000, 1800);
  f.ship(13, 2000, 1800);
  int counter = 0;
  std::vector<int> picked;
  for (int click = 0; click < 4; ++click) {
    MoveToPlanet(f.window, f.map, f.at(2001, 1801), counter);
    EXPECT_EQ(f.map.BarInfo.bOK, 0);
    picked.push_back(f.map.BarInfo.ship.wID);
  }
  // Counter 1, 2, 3, 4 modulo three equally near ships in table order.
  EXPECT_EQ(picked, (std::vector<int>{12, 13, 10, 12}));
  EXPECT_EQ(counter, 4);
}

TEST(MoveToPlanet, HiddenShipsAreNeverSelected) {
  MapFixture f;
  f.place(2, 1500, 1500);
  f.ship(9, 1800, 1600);
  int counter = 0;
  MoveToPlanet(f.window, f.map, f.at(1800, 1600), counter);
  ASSERT_EQ(f.map.BarInfo.bShipOK, 1);

  // With just the ship bit cleared, the same click falls to planet 2, some 316 units away, and the
  // ship selected before is dropped from the bar.
  f.map.iStat = kDefaultStat & ~kStatShips;
  MoveToPlanet(f.window, f.map, f.at(1800, 1600), counter);
  EXPECT_EQ(f.map.BarInfo.bShipOK, 0);
  EXPECT_EQ(f.map.BarInfo.bOK, 1);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 2);
}

TEST(MoveToPlanet, WithEveryPlanetRemovedPlanetOneIsSelected) {
  MapFixture f;
  // The fixture parks the planets together at (9000, 9000) with bUnplaced set, so planet 1 gets a
  // position of its own to be recognised by in the bar.
  f.planet(1).xCoord = 1400;
  f.planet(1).yCoord = 1300;
  int counter = 0;
  MoveToPlanet(f.window, f.map, f.at(2000, 2000), counter);
  EXPECT_EQ(f.map.BarInfo.bOK, 1);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 1);
  EXPECT_EQ(f.map.BarInfo.planet.xCoord, 1400);
}

// A later planet must be strictly nearer to replace an earlier one, so table order settles the tie
// at 100 units.
TEST(MoveToPlanet, NearestPlanetIsTheFirstOfEquallyNearOnes) {
  MapFixture f;
  f.place(4, 1900, 1600);
  f.place(6, 1700, 1600);
  f.place(9, 1800, 1700);  // also 100 away, but later in the table
  f.place(12, 2300, 2000);
  int counter = 0;
  MoveToPlanet(f.window, f.map, f.at(1800, 1600), counter);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 4);
}

// At offset 9899 the click lies at 9999 and is taken; at 9900 it lies at 10000 and is refused. The
// third case checks y. A refused click selects nothing and leaves the pointer alone.
TEST(MoveToPlanet, PointsBeyondTheMapAreIgnored) {
  struct Case {
    int xOffset;
    int yOffset;
    bool taken;
  };
  // At zoom 1 a click at logical (100, 100) lies at offset + 100.
  for (const Case c : {Case{9899, 1000, true}, Case{9900, 1000, false}, Case{1000, 9900, false}}) {
    MapFixture f;
    f.place(1, 1500, 1500);
    f.map.DisplayOptions.iZoom = 1;
    f.map.DisplayOptions.xOffset = c.xOffset;
    f.map.DisplayOptions.yOffset = c.yOffset;
    int counter = 0;
    const SelectionResult r = MoveToPlanet(f.window, f.map, {100, 100}, counter);
    EXPECT_EQ(r.taken, c.taken) << c.xOffset << "," << c.yOffset;
    EXPECT_EQ(f.map.BarInfo.bOK, c.taken ? 1 : 0);
    EXPECT_EQ(f.window.cursor.empty(), !c.taken);
  }
}

TEST(MoveToPlanet, PreviousPositionComesFromTheOldSelection) {
  MapFixture f;
  f.place(1, 1500, 1500);
  f.place(2, 2000, 1800);
  f.ship(30, 1700, 1400);
  int counter = 0;
  // Each click is converted afresh with f.at, because a selection may scroll the view and shift
  // the logical points.
  MoveToPlanet(f.window, f.map, f.at(1500, 1500), counter);  // planet 1
  MoveToPlanet(f.window, f.map, f.at(1700, 1400), counter);  // ship only
  EXPECT_EQ(f.map.BarInfo.xPrev, 1500);
  EXPECT_EQ(f.map.BarInfo.yPrev, 1500);
  MoveToPlanet(f.window, f.map, f.at(2000, 1800), counter);  // planet 2, after the ship
  EXPECT_EQ(f.map.BarInfo.xPrev, 1700);
  EXPECT_EQ(f.map.BarInfo.yPrev, 1400);
}

TEST(MoveToPlanet, SelectedPlanetNearTheEdgeIsBroughtIntoView) {
  MapFixture f;
  f.map.DisplayOptions.xOffset = 2000;
  f.map.DisplayOptions.yOffset = 2000;
  f.place(5, 2050, 2600);
  int counter = 0;
  MoveToPlanet(f.window, f.map, f.at(2050, 2600), counter);
  // The planet stands 50 units from the left edge of a view 1600 units wide, so the view is
  // centred on it: 2050 - 800 = 1250.
  EXPECT_EQ(f.map.DisplayOptions.xOffset, 2050 - 800);
  EXPECT_EQ(f.window.repaints, 1);
}

}  // namespace
}  // namespace vt
