// A drawing of an area in twips: what the map picture, a printed page and an export draw.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas.h"

namespace vt {

// Draws onto the canvas an area of wMaxX by wMaxY twips (origin bottom left, y up), as
// XYMap draws the map.
using DrawFunction = std::function<void(Canvas&, std::uint32_t wMaxX, std::uint32_t wMaxY)>;

}  // namespace vt
