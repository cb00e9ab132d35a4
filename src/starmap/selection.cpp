// Selecting the planet and ship nearest to a click on the map.
#include "starmap/selection.h"

#include <cstdint>
#include <vector>

#include "starmap/map_coordinates.h"
#include "starmap/navigation.h"

namespace vt {

namespace {

// Squared distance; 64 bits so that far coordinates cannot overflow.
std::int64_t distance2(Point at, std::uint16_t x, std::uint16_t y) {
  const std::int64_t dX = at.x - static_cast<std::int64_t>(x);
  const std::int64_t dY = at.y - static_cast<std::int64_t>(y);
  return dX * dX + dY * dY;
}

constexpr std::int64_t kNoPlanetLimit = 200000000;

}  // namespace

SelectionResult MoveToPlanet(MapWindow& hwnd, StarMap& map, Point logicalMouse, int& clickCounter) {
  DISPLAY_OPTIONS& d = map.DisplayOptions;
  const Point at = {MapCoordinate(d.iZoom, logicalMouse.x, d.xOffset),
                    MapCoordinate(d.iZoom, logicalMouse.y, d.yOffset)};
  if (at.x >= 10000 || at.y >= 10000) return {};

  GameState& g = map.game;
  INFO_BAR_DATA& bar = map.BarInfo;

  // Nearest placed planet; record 1 when none is placed.
  std::int64_t best = kNoPlanetLimit;
  std::size_t planet = 0;
  for (std::size_t i = 0; i < g.hPlanets.size(); ++i) {
    const PLANET& p = g.hPlanets[i];
    if (p.bUnplaced != 0) continue;
    const std::int64_t d2 = distance2(at, p.xCoord, p.yCoord);
    if (d2 < best) {
      best = d2;
      planet = i;
    }
  }
  bool bOK = true;

  // Nearest ships: those at exactly the best distance, in table order. A ship at the
  // planet's distance (in its orbit) keeps the planet; a nearer one drops it.
  std::vector<std::size_t> nearest;
  if (map.iStat & kStatShips) {
    for (int i = 0; i < g.iShipCount && i < kMaxShips; ++i) {
      const SHIPDATA& s = g.hShips[static_cast<std::size_t>(i)];
      const std::int64_t d2 = distance2(at, s.xCoord, s.yCoord);
      if (d2 < best) {
        best = d2;
        bOK = false;
        nearest.assign(1, static_cast<std::size_t>(i));
      } else if (d2 == best) {
        nearest.push_back(static_cast<std::size_t>(i));
      }
    }
  }
  std::size_t ship = 0;
  const bool bShipOK = !nearest.empty();
  if (nearest.size() > 1) {
    ++clickCounter;
    ship = nearest[static_cast<std::size_t>(clickCounter) % nearest.size()];
  } else if (bShipOK) {
    ship = nearest.front();
  }

  // The previous position: the old planet's if one was selected, else the old ship's.
  if (bar.bOK) {
    bar.xPrev = bar.planet.xCoord;
    bar.yPrev = bar.planet.yCoord;
  } else {
    bar.xPrev = bar.ship.xCoord;
    bar.yPrev = bar.ship.yCoord;
  }

  bar.bOK = bOK;
  if (bOK) {
    const PLANET& p = g.hPlanets[planet];
    GotoCoord(hwnd, map, p.xCoord, p.yCoord, d);
    bar.planet = p;
  }
  bar.bShipOK = bShipOK;
  if (bShipOK) {
    const SHIPDATA& s = g.hShips[ship];
    GotoCoord(hwnd, map, s.xCoord, s.yCoord, d);
    bar.ship = s;
  }
  bar.bPlanetLast = bar.bOK;
  return {true, bOK, bShipOK};
}

}  // namespace vt
