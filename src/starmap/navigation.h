// Bringing a map point into view, the Zoom dialog's figures and the Find dialog's lookups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "starmap/map_window.h"
#include "starmap/star_map.h"

namespace vt {

// Scrolls the view so that the map point stands well inside it and puts the pointer on it.
// An axis on which the point lies in the outer eighth of the map area (or outside it) is
// centred on the point, its offset clamped to the galaxy range; when an offset changed the
// scroll bars follow and the map is repainted.
void GotoCoord(MapWindow& hwnd, StarMap& map, std::uint16_t wCoordX, std::uint16_t wCoordY,
               DISPLAY_OPTIONS& pDisOp);

// The printed page size in tenths of an inch (both 0 when no sheet size is known).
struct PageSize {
  std::uint16_t wWidth = 0;
  std::uint16_t wHeight = 0;
};
PageSize ZoomPageSize(std::uint16_t xSheet, std::uint16_t ySheet);

// The Zoom dialog's texts: group 202, texts 201 and 200.
struct ZoomTexts {
  std::string mapSize;   // "Galaxy map %d x %d" in whole inches
  std::string pageSize;  // "%d.%d x %d.%d" or "- x -"
  std::string pages;     // "%d x %d" pages across and up, or "- x -"
};
ZoomTexts ZoomDialogTexts(const StarMap& map, int iZoom, PageSize page);

// One line of the arrow keys and the wheel (a wheel notch is three) moves the view by about
// this many pixels at every zoom.
inline constexpr int kLinePixels = 20;
// The map units of such a line at a zoom, on a screen of twipsPerPixel: a whole number of
// pixels where the resolution allows (so the kept picture can simply move), at least one.
int LineStepUnits(int iZoom, double twipsPerPixel);

// The scroll bar actions the Zoom dialog understands; Other changes nothing.
enum class ZoomScroll { LineUp, LineDown, PageUp, PageDown, Thumb, Other };
// The zoom after an action on the scroll bar (thumb: the given position), clamped to 1..36.
int ZoomAfterScroll(int iZoom, ZoomScroll action, int thumbPos = 0);

// The names of the placed planets in table order, as the Find dialog lists them.
std::vector<std::string> PlacedPlanetNames(const GameState& game);
// The first record in table order with exactly this name, or nullptr.
const PLANET* FindPlanetByName(const GameState& game, std::string_view name);
// The record of the planet number typed (1 to 500, placed or not), or nullptr when the text
// is not such a number.
const PLANET* FindPlanetByNumber(const GameState& game, std::string_view typed);
// "(%d,%d)" of the planet's coordinates.
std::string PlanetCoordsText(const PLANET& planet);

}  // namespace vt
