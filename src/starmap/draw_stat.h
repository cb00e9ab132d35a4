// The resource chart of one planet on the star map.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr Color kChartScaleColor = RGB(0, 0, 128);
inline constexpr Color kChartBarColor = RGB(255, 0, 0);
inline constexpr Color kChartSpareColor = RGB(255, 255, 255);  // supplies above the red part

// Bars are this wide and this far apart, from left to right; scale lines every 100 twips.
inline constexpr std::int32_t kBarWidth = 100;
inline constexpr std::int32_t kBarPitch = 150;

// Draws the chart of planet ID with its bottom at y, to the right of x (to the left when
// Align holds TA_RIGHT), with the bars that map.iStat switches on. Returns 1 when the
// role has a planet data record for the planet (and the chart was drawn), else 0.
int DrawStat(Canvas& hdc, const StarMap& map, std::int32_t x, std::int32_t y, int ID,
             unsigned Align);

}  // namespace vt
