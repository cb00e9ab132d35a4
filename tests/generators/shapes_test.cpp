// The three shapes: the spiral, the ellipses with their ring sizes, and the rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "generator_fixture.h"
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"

namespace vt {
namespace {

using test::GalaxyFixture;
using test::MiddleDraws;

double Distance(const PLANET& p, int cx, int cy) { return std::hypot(p.xCoord - cx, p.yCoord - cy); }

TEST(GenerateSpiral, RunsFromTheStartRadiusAtTheStartAngleInwardsToTheEndRadius) {
  GalaxyFixture f;
  MiddleDraws draws;
  SpiralParams p;  // the dialog's defaults, unturned and round, so the radius shows
  p.iRotAngle = 0;
  p.iAsX = p.iAsY = 1;
  GenerateSpiral(f.game, f.map.BarInfo.dx, p, draws);
  EXPECT_EQ(draws.count, 1000);
  // At 180 degrees the spiral starts straight below the centre.
  EXPECT_NEAR(f.game.hPlanets[0].xCoord, 3000, 1);
  EXPECT_NEAR(f.game.hPlanets[0].yCoord, 3000 - 1700, 1);
  // The radius shrinks steadily and ends a step short of 150.
  for (std::size_t k = 1; k < kNumPlanets; ++k)
    ASSERT_LT(Distance(f.game.hPlanets[k], 3000, 3000), Distance(f.game.hPlanets[k - 1], 3000, 3000) + 1.5) << k;
  EXPECT_NEAR(Distance(f.game.hPlanets[499], 3000, 3000), 150 * std::pow(1700.0 / 150, 1.0 / 500), 2);
}

TEST(GenerateSpiral, ASwappedPairOfRadiiMirrorsTheSpiralInX) {
  GalaxyFixture a, b;
  MiddleDraws draws;
  SpiralParams p;
  p.iRotAngle = 0;
  GenerateSpiral(a.game, a.map.BarInfo.dx, p, draws);
  std::swap(p.iStart, p.iEnd);
  GenerateSpiral(b.game, b.map.BarInfo.dx, p, draws);
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    ASSERT_NEAR(b.game.hPlanets[k].xCoord - 3000, 3000 - a.game.hPlanets[k].xCoord, 1) << k;
    ASSERT_EQ(b.game.hPlanets[k].yCoord, a.game.hPlanets[k].yCoord) << k;
  }
}

TEST(GenerateSpiral, TheDefaultsStretchYBySevenQuartersAndKeepEveryOtherField) {
  GalaxyFixture f;
  const GalaxyFixture before;
  MiddleDraws exact;
  SpiralParams p;
  p.iRotAngle = 0;
  GenerateSpiral(f.game, f.map.BarInfo.dx, p, exact);
  // The first planet lies 1700 below the centre, times 7/4: at 3000 - 2975.
  EXPECT_NEAR(f.game.hPlanets[0].xCoord, 3000, 1);
  EXPECT_EQ(f.game.hPlanets[0].yCoord, 25);
  // Turned and scattered, every x move still counts in dx.
  const std::int64_t sum = f.xSum();
  f.map.BarInfo.dx = 25;
  RandomDraws draws(7);
  GenerateSpiral(f.game, f.map.BarInfo.dx, SpiralParams{}, draws);
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    const PLANET& p0 = before.game.hPlanets[k];
    const PLANET& p1 = f.game.hPlanets[k];
    ASSERT_STREQ(p1.szPlanetName, p0.szPlanetName);
    ASSERT_EQ(p1.Char1, p0.Char1);
    ASSERT_EQ(p1.bUnplaced, p0.bUnplaced);
    ASSERT_EQ(p1.ID, p0.ID);
    ASSERT_EQ(p1.uiAlign, p0.uiAlign);
    ASSERT_GE(p1.xCoord, 10);
  }
  EXPECT_EQ(f.map.BarInfo.dx, 25 + f.xSum() - sum);
}

// The planets per ring, from the outside in: a ring is told by its radius, which drops by
// (start - end) / iEllipses from one ring to the next.
std::vector<int> RingSizes(int ellipses) {
  GalaxyFixture f;
  MiddleDraws draws;
  EllipseParams p{.iRotAngle = 0, .iEllipses = ellipses, .iXCent = 5000, .iYCent = 5000,
                  .iStart = 3000, .iEnd = 10, .iAsX = 1, .iAsY = 1, .iRand = 1};
  GenerateEllipses(f.game, f.map.BarInfo.dx, p, draws);
  const double gap = (3000.0 - 10.0) / ellipses;
  std::map<long, int> rings;
  for (const PLANET& planet : f.game.hPlanets) ++rings[std::lround((3000 - Distance(planet, 5000, 5000)) / gap)];
  std::vector<int> sizes;
  for (const auto& [ring, count] : rings) sizes.push_back(count);
  return sizes;
}

TEST(GenerateEllipses, FillTheRingsAsSinglePrecisionAnglesDo) {
  EXPECT_EQ(RingSizes(1), (std::vector<int>{500}));
  EXPECT_EQ(RingSizes(2), (std::vector<int>{251, 249}));
  EXPECT_EQ(RingSizes(3), (std::vector<int>{167, 167, 166}));
  EXPECT_EQ(RingSizes(6), (std::vector<int>{84, 84, 84, 84, 84, 80}));
  EXPECT_EQ(RingSizes(10), std::vector<int>(10, 50));
  EXPECT_EQ(RingSizes(100), std::vector<int>(100, 5));
}

TEST(GenerateEllipses, EqualOrSwappedRadiiAndAStretchBeyondTheMapSaturate) {
  GalaxyFixture f;
  MiddleDraws draws;
  EllipseParams p{.iRotAngle = 0, .iEllipses = 4, .iXCent = 5000, .iYCent = 5000,
                  .iStart = 800, .iEnd = 800, .iAsX = 1, .iAsY = 1, .iRand = 1};
  GenerateEllipses(f.game, f.map.BarInfo.dx, p, draws);
  for (const PLANET& planet : f.game.hPlanets) ASSERT_NEAR(Distance(planet, 5000, 5000), 800, 1.5);

  // End above start: the same rings as the other way round.
  GalaxyFixture a, b;
  p.iStart = 3000;
  p.iEnd = 200;
  GenerateEllipses(a.game, a.map.BarInfo.dx, p, draws);
  std::swap(p.iStart, p.iEnd);
  GenerateEllipses(b.game, b.map.BarInfo.dx, p, draws);
  EXPECT_EQ(std::memcmp(a.game.hPlanets.data(), b.game.hPlanets.data(), sizeof(a.game.hPlanets)), 0);

  // 3000 along x stretched 100 times along y reaches far beyond 65535: the top of the ring
  // stays at the map's edge instead of wrapping back into the galaxy.
  GalaxyFixture g;
  p = {.iRotAngle = 0, .iEllipses = 1, .iXCent = 9990, .iYCent = 9990,
       .iStart = 3000, .iEnd = 10, .iAsX = 1, .iAsY = 100, .iRand = 1};
  GenerateEllipses(g.game, g.map.BarInfo.dx, p, draws);
  int saturated = 0;
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    const double y = 9990 + 300000 * std::cos(2 * 3.141592653589793 * (1 - k / 500.0));
    if (y > 65540) {
      ASSERT_EQ(g.game.hPlanets[k].yCoord, 65535) << k;
      ++saturated;
    }
  }
  EXPECT_GT(saturated, 100);
}

TEST(GenerateRectangle, FillsTheRectangleToItsLastValueAndPilesUpAtTen) {
  for (const bool high : {false, true}) {
    GalaxyFixture f;
    test::EndDraws draws(high);
    GenerateRectangle(f.game, f.map.BarInfo.dx, {2000, 2000, 2000, 2000}, draws);
    for (const PLANET& p : f.game.hPlanets) {
      ASSERT_EQ(p.xCoord, high ? 2999 : 1000);
      ASSERT_EQ(p.yCoord, high ? 2999 : 1000);
    }
  }
  GalaxyFixture f;
  const std::int64_t sum = f.xSum();
  RandomDraws draws(3);
  // x runs from -900 to 1099: almost half of its values are 10 or less.
  GenerateRectangle(f.game, f.map.BarInfo.dx, {100, 1000, 2000, 301}, draws);
  int onTen = 0;
  for (const PLANET& p : f.game.hPlanets) {
    ASSERT_GE(p.xCoord, 10);
    ASSERT_LE(p.xCoord, 1099);
    ASSERT_GE(p.yCoord, 850);
    ASSERT_LE(p.yCoord, 1150);
    onTen += p.xCoord == 10;
  }
  EXPECT_GT(onTen, 150);
  EXPECT_EQ(f.map.BarInfo.dx, f.xSum() - sum);
}

}  // namespace
}  // namespace vt
