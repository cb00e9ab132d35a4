// The map script's logical palette: its colours and the palette-index colour references.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/canvas.h"

namespace vt {

inline constexpr std::size_t kMaxPaletteEntries = 100;

// A palette-index colour reference: high byte 1, the entry index in the low word.
inline constexpr Color PaletteIndex(unsigned index) { return 0x01000000u | (index & 0xFFFFu); }
inline constexpr bool IsPaletteIndex(Color c) { return (c >> 24) == 1; }
inline constexpr unsigned PaletteIndexOf(Color c) { return c & 0xFFFFu; }

struct LogicalPalette {
  std::vector<Color> entries;  // at most kMaxPaletteEntries, plain RGB values
};

// The palette-index reference of (red, green, blue); the colour is added when it is new
// and the palette holds fewer than 100 entries. A full palette adds nothing and gives
// index 100, which names no entry.
Color EnterPalette(LogicalPalette& plgpl, int red, int green, int blue);

// The colour a reference stands for: the entry it names, or the requested colour when the
// reference names no entry (a colour beyond the hundredth), so no colour is lost. A
// reference that is not a palette index is its own colour.
Color ResolvePaletteColor(const LogicalPalette& plgpl, Color ref, Color requested);

}  // namespace vt
