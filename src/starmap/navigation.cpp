// Bringing a map point into view, the Zoom dialog's figures and the Find dialog's lookups.
#include "starmap/navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "lib/fixed_text.h"
#include "starmap/map_coordinates.h"

namespace vt {

namespace {

// The offset that centres coord in an area of extent twips, when the point lies in the
// outer eighth on either side or outside; the offset unchanged otherwise.
std::int32_t centredOffset(std::int32_t offset, std::uint16_t coord, std::int32_t extent,
                           int iZoom, std::uint16_t from, std::uint16_t to) {
  const std::int64_t at = std::int64_t{iZoom} * (std::int64_t{coord} - offset);
  if (at >= extent / 8 && at <= extent - extent / 8) return offset;
  const std::int32_t centred = static_cast<std::int32_t>(coord) - extent / (2 * iZoom);
  return std::clamp<std::int32_t>(centred, from, to);
}

// "a x b" as the Zoom dialog writes its sizes and page counts.
std::string byText(int a, int b) { return std::to_string(a) + " x " + std::to_string(b); }

}  // namespace

void GotoCoord(MapWindow& hwnd, StarMap& map, std::uint16_t wCoordX, std::uint16_t wCoordY,
               DISPLAY_OPTIONS& pDisOp) {
  const GameState& g = map.game;
  const Size area = hwnd.mapAreaTwips();
  const std::int32_t oldX = pDisOp.xOffset;
  const std::int32_t oldY = pDisOp.yOffset;
  pDisOp.xOffset = centredOffset(oldX, wCoordX, area.cx, pDisOp.iZoom, g.wGalaxyXFrom, g.wGalaxyXTo);
  pDisOp.yOffset = centredOffset(oldY, wCoordY, area.cy, pDisOp.iZoom, g.wGalaxyYFrom, g.wGalaxyYTo);
  hwnd.moveCursorTo({LogicalCoordinate(pDisOp.iZoom, wCoordX, pDisOp.xOffset),
                     LogicalCoordinate(pDisOp.iZoom, wCoordY, pDisOp.yOffset)});
  if (pDisOp.xOffset != oldX || pDisOp.yOffset != oldY) {
    hwnd.updateScrollBars();
    hwnd.repaintMap();
  }
}

PageSize ZoomPageSize(std::uint16_t xSheet, std::uint16_t ySheet) {
  if (xSheet == 0 || ySheet == 0) return {};
  return {static_cast<std::uint16_t>(xSheet / 2.54 + 0.5),
          static_cast<std::uint16_t>(ySheet / 2.54 + 0.5)};
}

ZoomTexts ZoomDialogTexts(const StarMap& map, int iZoom, PageSize page) {
  const GameState& g = map.game;
  const std::int32_t width = static_cast<std::int32_t>(g.wGalaxyXTo) - g.wGalaxyXFrom;
  const std::int32_t height = static_cast<std::int32_t>(g.wGalaxyYTo) - g.wGalaxyYFrom;
  // Tenths of an inch: iZoom twips per map unit, 1440 twips to the inch.
  const std::uint32_t sx = static_cast<std::uint32_t>(iZoom * width) / 144;
  const std::uint32_t sy = static_cast<std::uint32_t>(iZoom * height) / 144;

  ZoomTexts t;
  t.mapSize = "Galaxy map " + byText(static_cast<int>(sx / 10), static_cast<int>(sy / 10));
  if (page.wWidth == 0) {
    t.pageSize = "- x -";
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%d x %d.%d", page.wWidth / 10, page.wWidth % 10,
                  page.wHeight / 10, page.wHeight % 10);
    t.pageSize = buf;
  }
  // A page larger than its margins (one inch across, two up) is what these bounds ensure,
  // so the divisors below are positive.
  if (page.wWidth > 10 && page.wHeight > 20) {
    const std::int32_t across = static_cast<std::int32_t>(map.xSheet) * 56 - 1440;
    const std::int32_t up = static_cast<std::int32_t>(map.ySheet) * 56 - 2880;
    if (across > 0 && up > 0) {
      t.pages = byText(iZoom * width / across + 1, iZoom * height / up + 1);
      return t;
    }
  }
  t.pages = "- x -";
  return t;
}

int LineStepUnits(int iZoom, double twipsPerPixel) {
  const double units = kLinePixels * twipsPerPixel / iZoom;
  const double whole = std::round(twipsPerPixel);
  if (whole != twipsPerPixel || whole < 1) return std::max(1, static_cast<int>(std::lround(units)));
  // A step of a multiple of this many units moves the picture by whole pixels.
  const int pixelUnits = static_cast<int>(whole) / std::gcd(iZoom, static_cast<int>(whole));
  const int multiples = std::max(1, static_cast<int>(std::lround(units / pixelUnits)));
  return multiples * pixelUnits;
}

int ZoomAfterScroll(int iZoom, ZoomScroll action, int thumbPos) {
  switch (action) {
    case ZoomScroll::LineUp: iZoom -= 1; break;
    case ZoomScroll::LineDown: iZoom += 1; break;
    case ZoomScroll::PageUp: iZoom -= 4; break;
    case ZoomScroll::PageDown: iZoom += 4; break;
    case ZoomScroll::Thumb: iZoom = thumbPos; break;
    case ZoomScroll::Other: break;
  }
  return std::clamp(iZoom, kMinZoom, kMaxZoom);
}

std::vector<std::string> PlacedPlanetNames(const GameState& game) {
  std::vector<std::string> names;
  for (const PLANET& p : game.hPlanets)
    if (p.bUnplaced == 0) names.push_back(cString(p.szPlanetName));
  return names;
}

const PLANET* FindPlanetByName(const GameState& game, std::string_view name) {
  for (const PLANET& p : game.hPlanets)
    if (cString(p.szPlanetName) == name) return &p;
  return nullptr;
}

const PLANET* FindPlanetByNumber(const GameState& game, std::string_view typed) {
  // A number as a dialog field holds it: blanks around it, nothing but digits in it.
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return nullptr;
  typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  int n = 0;
  for (const char c : typed) {
    if (c < '0' || c > '9') return nullptr;
    n = std::min(n * 10 + (c - '0'), kNumPlanets + 1);  // anything larger is out of range
  }
  return game.findPlanet(n);
}

std::string PlanetCoordsText(const PLANET& planet) {
  return "(" + std::to_string(planet.xCoord) + "," + std::to_string(planet.yCoord) + ")";
}

}  // namespace vt
