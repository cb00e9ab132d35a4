// The map script's logical palette.
#include "starmap/palette.h"

namespace vt {

Color EnterPalette(LogicalPalette& plgpl, int red, int green, int blue) {
  const Color wanted = RGB(red, green, blue);
  for (std::size_t i = 0; i < plgpl.entries.size(); ++i)
    if (plgpl.entries[i] == wanted) return PaletteIndex(static_cast<unsigned>(i));
  // Checked only after the search, so a known colour keeps its index even in a full palette. A new
  // one then gets index 100, for which ResolvePaletteColor returns the requested colour.
  if (plgpl.entries.size() >= kMaxPaletteEntries)
    return PaletteIndex(static_cast<unsigned>(kMaxPaletteEntries));
  plgpl.entries.push_back(wanted);
  return PaletteIndex(static_cast<unsigned>(plgpl.entries.size() - 1));
}

Color ResolvePaletteColor(const LogicalPalette& plgpl, Color ref, Color requested) {
  if (!IsPaletteIndex(ref)) return ref;
  const unsigned index = PaletteIndexOf(ref);
  if (index < plgpl.entries.size()) return plgpl.entries[index];
  return requested;
}

}  // namespace vt
