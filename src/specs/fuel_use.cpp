// An engine's fuel use per warp as its window shows and stores it, and the curve of it.
#include "specs/fuel_use.h"

#include <utility>

namespace vt {

// Divides the stored fuel use by the square of the warp to get the number that a warp field shows
// and the curve plots, and multiplies it back when a field is stored. FuelCurvePoints scales the
// quotients to pixels, and FuelCurveSegments joins neighbouring points and clips them to the
// panel. The warp is not checked here: callers must pass 1 to 9, as it indexes lFuelUse.
std::int32_t FuelQuotient(const ENGSPEC& engine, int warp) {
  return engine.lFuelUse[warp - 1] / (warp * warp);
}

std::uint16_t FuelShown(const ENGSPEC& engine, int warp) {
  // The cast wraps: a quotient of 70000 shows as 4464, and -1 as 65535.
  return static_cast<std::uint16_t>(FuelQuotient(engine, warp));
}

void StoreFuelUse(ENGSPEC& engine, int warp, bool edited, std::optional<std::uint16_t> typed) {
  // Keeps the remainder that the division drops. At warp 3 a stored 905 shows as 100; typing 100
  // leaves 905, typing 101 stores 909.
  if (!edited || !typed || FuelQuotient(engine, warp) == *typed) return;
  const auto product = static_cast<std::uint32_t>(*typed) * static_cast<std::uint32_t>(warp * warp);
  engine.lFuelUse[warp - 1] = static_cast<std::int32_t>(product);
}

std::array<std::array<std::int64_t, 2>, 10> FuelCurvePoints(const ENGSPEC& engine, CurveRect client) {
  const std::int64_t left = client.left + 1;
  const std::int64_t right = client.right - 1;
  const std::int64_t top = client.top;
  const std::int64_t bottom = client.bottom;
  std::array<std::array<std::int64_t, 2>, 10> points{};
  points[0] = {left, bottom};
  for (int w = 1; w <= 9; ++w) {
    const std::int64_t q = FuelQuotient(engine, w);
    // In a panel 101 wide and 90 high, warp 9 with quotient 450 lands at x = 1 + 9 * 99 / 9 = 100
    // and y = 90 + 450 * -90 / 900 = 45.
    points[w] = {left + w * (right - left) / 9, bottom + q * (top - bottom) / 900};
  }
  return points;
}

namespace {

// Liang-Barsky: the part of the segment inside the rectangle, if any.
bool clip(CurvePoint& a, CurvePoint& b, const CurveRect& r) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double t0 = 0;
  double t1 = 1;
  // One pair (p, q) per edge: the point at parameter t lies on the inner side when t * p <= q. A
  // negative p means the segment enters across that edge, a positive p that it leaves.
  const std::pair<double, double> edges[] = {
      {-dx, a.x - r.left}, {dx, r.right - a.x}, {-dy, a.y - r.top}, {dy, r.bottom - a.y}};
  for (const auto& [p, q] : edges) {
    // Parallel to this edge: wholly outside it, or not limited by it. This also avoids dividing by
    // zero.
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  // Both new ends derive from the old a, so a is overwritten last.
  const CurvePoint from{a.x + t0 * dx, a.y + t0 * dy};
  b = {a.x + t1 * dx, a.y + t1 * dy};
  a = from;
  return true;
}

}  // namespace

std::vector<CurveSegment> FuelCurveSegments(const ENGSPEC& engine, CurveRect client) {
  const auto points = FuelCurvePoints(engine, client);
  std::vector<CurveSegment> segments;
  for (std::size_t i = 1; i < points.size(); ++i) {
    CurvePoint a{static_cast<double>(points[i - 1][0]), static_cast<double>(points[i - 1][1])};
    CurvePoint b{static_cast<double>(points[i][0]), static_cast<double>(points[i][1])};
    if (clip(a, b, client)) segments.push_back({a, b});
  }
  return segments;
}

}  // namespace vt
