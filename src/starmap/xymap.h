// The star map renderer: planets, charts, ships, grid, printer sheets and the map script.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas.h"
#include "starmap/display_options.h"
#include "starmap/script_drawing.h"
#include "starmap/star_map.h"

namespace vt {

// Ship colours: own or other, alone on the spot or sharing it with another ship.
inline constexpr Color kOwnShipColor = RGB(0, 128, 0);
inline constexpr Color kOwnSharingColor = RGB(0, 128, 128);
inline constexpr Color kOtherShipColor = RGB(128, 0, 0);
inline constexpr Color kOtherSharingColor = RGB(128, 0, 128);
inline constexpr Color kPlanetColor = RGB(0, 0, 0);           // the role has planet data
inline constexpr Color kUnknownPlanetColor = RGB(0, 0, 255);  // it has none

inline constexpr std::int32_t kDiskRadius = 40;

// Draws the map onto hdc, whose logical units are twips with the origin at the bottom left
// of a drawing area wMaxX wide and wMaxY high, y growing upwards. pDisOp is the view (the
// window's own, or a copy for the clipboard or a printed page); map.iStat says which
// elements are drawn. The map script is played first, under everything else.
void XYMap(Canvas& hdc, const StarMap& map, const DISPLAY_OPTIONS& pDisOp, std::uint32_t wMaxX,
           std::uint32_t wMaxY);
// The same with the display flags iStat in place of map.iStat, for a drawing (a printed
// page) whose flags differ from the window's.
void XYMap(Canvas& hdc, const StarMap& map, const DISPLAY_OPTIONS& pDisOp, std::uint32_t wMaxX,
           std::uint32_t wMaxY, std::uint16_t iStat);

// Replays the map script's drawing, recorded in galaxy coordinates (map units), mapped as
// the planets are: first its filled circles and polygons, then its lines and texts over
// them. An operation that maps to a coordinate of 32767 twips or more in magnitude is not
// drawn, nor a polygon of more than 53 points. Given the drawing area (twips from the
// origin), operations wholly outside it are passed over.
void PlayScript(Canvas& hdc, const ScriptDrawing& script, const DISPLAY_OPTIONS& pDisOp,
                std::optional<Size> area = std::nullopt);

}  // namespace vt
