// The rules every generator shares: the coordinate limits, the turn, the placing and the
// uniform draws.
#include "generators/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "generator_fixture.h"

namespace vt {
namespace {

TEST(GeneratedCoordinate, RaisesTenAndBelowToTenSaturatesAbove65535AndTruncatesTheRest) {
  const struct {
    double v;
    std::uint16_t expected;
  } cases[] = {{-250.0, 10},    {0.0, 10},         {10.0, 10},       {10.5, 10},
               {11.99, 11},     {2999.999, 2999},  {65534.9, 65534}, {65535.0, 65535},
               {65536.0, 65535}, {300000.0, 65535}, {std::numeric_limits<double>::quiet_NaN(), 10}};
  for (const auto& c : cases) EXPECT_EQ(GeneratedCoordinate(c.v), c.expected) << c.v;
}

TEST(Rotate, TurnsClockwiseByTheAngle) {
  // A quarter turn takes the x axis onto the negative y axis.
  const Offset quarter = Rotate({100.0f, 0.0f}, Radians(90));
  EXPECT_NEAR(quarter.x, 0.0f, 1e-4);
  EXPECT_NEAR(quarter.y, -100.0f, 1e-4);
  const float q = Radians(30);
  const Offset o = Rotate({300.0f, 200.0f}, q);
  EXPECT_FLOAT_EQ(o.x, static_cast<float>(300 * std::cos(q) + 200 * std::sin(q)));
  EXPECT_FLOAT_EQ(o.y, static_cast<float>(200 * std::cos(q) - 300 * std::sin(q)));
}

TEST(PlaceGenerated, MovesOnlyTheCoordinatesAndCountsTheXMove) {
  test::GalaxyFixture f;
  const PLANET before = f.game.hPlanets[4];
  std::int32_t dx = 7;
  PlaceGenerated(f.game, dx, 4, 1500.7, 5.0);
  const PLANET& p = f.game.hPlanets[4];
  EXPECT_EQ(p.xCoord, 1500);
  EXPECT_EQ(p.yCoord, 10);
  EXPECT_EQ(dx, 7 + 1500 - before.xCoord);
  EXPECT_STREQ(p.szPlanetName, before.szPlanetName);
  EXPECT_EQ(p.Char1, before.Char1);
  EXPECT_EQ(p.bUnplaced, before.bUnplaced);
  EXPECT_EQ(p.ID, before.ID);
  EXPECT_EQ(p.uiAlign, before.uiAlign);
}

TEST(RandomDraws, CoverAWideIntervalEvenlyToBothEnds) {
  // 32768 values do not divide a glibc rand() range evenly, and rand() % width favours the
  // low ones; the draws must not.
  RandomDraws draws(12345);
  constexpr std::int32_t kHi = 29999;
  int low = 0, seenLo = 0, seenHi = 0;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    const std::int32_t v = draws.uniform(0, kHi);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, kHi);
    low += v < 10000;
    seenLo += v == 0;
    seenHi += v == kHi;
  }
  EXPECT_NEAR(low / double(kDraws), 1.0 / 3.0, 0.01);
  EXPECT_GT(seenLo + seenHi, 0);
}

}  // namespace
}  // namespace vt
