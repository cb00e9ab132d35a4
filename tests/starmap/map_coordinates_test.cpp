// Map points to logical points and back at the extremes of zoom, offset and coordinate.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "starmap/star_map.h"

namespace vt {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(MapCoordinates, NoOffsetZoomOrCoordinateOverflowsTheMapping) {
  const struct {
    int zoom;
    std::int32_t offset;
    std::int32_t coord;
    std::int32_t logical;  // held to the 32-bit range where it lies far outside any view
  } cases[] = {
      {9, 1000, 1100, 900},
      {36, kMin, 65535, kMax},
      {36, 300000000, 0, kMin},
      {1, kMax, 0, -kMax},
      {36, 0, 65535, 36 * 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    DISPLAY_OPTIONS d;
    d.iZoom = c.zoom;
    d.xOffset = d.yOffset = c.offset;
    const Point at = MapToLogical(d, c.coord, c.coord);
    EXPECT_EQ(at.x, c.logical);
    EXPECT_EQ(at.y, c.logical);
  }
  DISPLAY_OPTIONS d;
  d.iZoom = 1;
  d.xOffset = kMax;
  d.yOffset = kMin;
  // The way back keeps 16 bits, as the game's coordinates are.
  const Point back = LogicalToMap(d, {kMax, kMin});
  EXPECT_EQ(back.x, static_cast<std::uint16_t>(std::int64_t{kMax} * 2));
  EXPECT_EQ(back.y, static_cast<std::uint16_t>(std::int64_t{kMin} * 2));
}

}  // namespace
}  // namespace vt
