// One coordinate of a map point in a view and back, in 64 bits: no offset, zoom or
// coordinate can overflow the arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vt {

// The logical coordinate (twips from the view's left or bottom edge) of a map coordinate:
// iZoom * (coord - offset), held to the 32-bit range, where it lies far outside any view.
inline std::int32_t LogicalCoordinate(int iZoom, std::int64_t coord, std::int64_t offset) {
  const std::int64_t logical = std::int64_t{iZoom} * (coord - offset);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      logical, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The map coordinate of a logical coordinate: logical / iZoom + offset (integer division),
// kept to 16 bits as the game's coordinates are.
inline std::uint16_t MapCoordinate(int iZoom, std::int64_t logical, std::int64_t offset) {
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(logical / iZoom + offset));
}

}  // namespace vt
