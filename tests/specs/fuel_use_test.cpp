// An engine's fuel use per warp as shown and stored, and the points of its curve.
#include <gtest/gtest.h>

#include "specs/fuel_use.h"

namespace vt {
namespace {

TEST(FuelUse, AWarpFieldRewritesTheValueOnlyWhenANewNumberWasTyped) {
  ENGSPEC e{};
  e.lFuelUse[2] = 1000;
  EXPECT_EQ(FuelShown(e, 3), 111);

  StoreFuelUse(e, 3, false, 111);  // left unchanged
  EXPECT_EQ(e.lFuelUse[2], 1000);
  StoreFuelUse(e, 3, true, 111);  // the same number typed again
  EXPECT_EQ(e.lFuelUse[2], 1000);
  StoreFuelUse(e, 3, true, std::nullopt);  // emptied or not a number
  EXPECT_EQ(e.lFuelUse[2], 1000);
  StoreFuelUse(e, 3, true, 112);
  EXPECT_EQ(e.lFuelUse[2], 1008);
}

TEST(FuelUse, AQuotientBeyondSixteenBitsSurvivesAnUnchangedField) {
  ENGSPEC e{};
  e.lFuelUse[0] = 0x12345;  // warp 1 shows the low 16 bits, 0x2345
  EXPECT_EQ(FuelShown(e, 1), 0x2345);
  StoreFuelUse(e, 1, false, 0x2345);
  EXPECT_EQ(e.lFuelUse[0], 0x12345);
  StoreFuelUse(e, 1, true, 0x2345);  // typed: the number now stands for itself
  EXPECT_EQ(e.lFuelUse[0], 0x2345);

  e.lFuelUse[8] = -810;  // negative values divide toward zero
  EXPECT_EQ(FuelQuotient(e, 9), -10);
  EXPECT_EQ(FuelShown(e, 9), 65526);
}

TEST(FuelCurve, PointsRiseFromTheBottomLeftAndReachTheTopAt900) {
  ENGSPEC e{};
  for (int w = 1; w <= 9; ++w) e.lFuelUse[w - 1] = 100 * w * w * w;  // quotient 100 w
  const auto points = FuelCurvePoints(e, {0, 0, 182, 100});
  EXPECT_EQ(points[0], (std::array<std::int64_t, 2>{1, 100}));
  EXPECT_EQ(points[1], (std::array<std::int64_t, 2>{1 + 180 / 9, 100 - 11}));  // 100 * -100 / 900
  EXPECT_EQ(points[9], (std::array<std::int64_t, 2>{181, 0}));
}

TEST(FuelCurve, HugeValuesAreComputedWithoutOverflowAndCutAtTheBorder) {
  ENGSPEC e{};
  e.lFuelUse[0] = 2'000'000'000;  // far above the top
  e.lFuelUse[1] = -2'000'000'000;  // far below the bottom
  const CurveRect r{0, 0, 92, 1000};
  const auto points = FuelCurvePoints(e, r);
  EXPECT_EQ(points[1][1], 1000 - std::int64_t{2'000'000'000} * 1000 / 900);

  const auto segments = FuelCurveSegments(e, r);
  ASSERT_FALSE(segments.empty());
  for (const CurveSegment& s : segments)
    for (const CurvePoint& p : {s.from, s.to}) {
      EXPECT_GE(p.x, r.left);
      EXPECT_LE(p.x, r.right);
      EXPECT_GE(p.y, r.top);
      EXPECT_LE(p.y, r.bottom);
    }
  // The first segment leaves through the top almost straight up from its start.
  EXPECT_DOUBLE_EQ(segments[0].from.x, 1);
  EXPECT_DOUBLE_EQ(segments[0].to.y, 0);
  EXPECT_LT(segments[0].to.x, 1.01);
}

}  // namespace
}  // namespace vt
