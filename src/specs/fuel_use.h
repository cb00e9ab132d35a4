// An engine's fuel use per warp as its window shows and stores it, and the curve of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gamefiles/records.h"

namespace vt {

// lFuelUse[w - 1] / (w * w), truncating toward zero, for warp w from 1 to 9.
std::int32_t FuelQuotient(const ENGSPEC& engine, int warp);
// What the warp field shows: the low 16 bits of the quotient, unsigned.
std::uint16_t FuelShown(const ENGSPEC& engine, int warp);

// Stores a warp field: only a field whose text the user changed, holding the number typed,
// rewrites lFuelUse as typed * w * w (a 32-bit product), and only when the number differs
// from the stored quotient. An unchanged field keeps the exact stored value, also one that
// is no multiple of w * w or whose quotient does not fit the field.
void StoreFuelUse(ENGSPEC& engine, int warp, bool edited, std::optional<std::uint16_t> typed);

// The curve panel's client rectangle in pixels, right and bottom exclusive as a window
// reports them.
struct CurveRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct CurvePoint {
  double x = 0;
  double y = 0;
};
struct CurveSegment {
  CurvePoint from;
  CurvePoint to;
};

// The nine points of the curve after its start (left + 1, bottom): warp w at
// x = left + w * (right - left) / 9 and y = bottom + q * (top - bottom) / 900 (q the
// quotient) with the rectangle narrowed by one pixel on either side, integer arithmetic
// truncating, in 64 bits so that no quotient overflows.
std::array<std::array<std::int64_t, 2>, 10> FuelCurvePoints(const ENGSPEC& engine, CurveRect client);

// The curve's line segments cut to the client rectangle: a quotient above 900 runs out of
// the top, a negative one out of the bottom, and only what lies inside is drawn.
std::vector<CurveSegment> FuelCurveSegments(const ENGSPEC& engine, CurveRect client);

}  // namespace vt
