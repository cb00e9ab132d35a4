// A small star map with planets and ships placed by hand, and a MapWindow that records calls.
#pragma once

#include <memory>
#include <string>

#include "lib/fixed_text.h"
#include "starmap/star_map.h"
#include "support/fake_map_window.h"
#include "support/game_records.h"

namespace vt::test {

// Every planet removed and parked far away until a test places it; ships shown.
struct MapFixture {
  std::unique_ptr<StarMap> owned = std::make_unique<StarMap>();  // the tables are large
  StarMap& map = *owned;
  FakeMapWindow window;

  MapFixture() {
    for (int i = 0; i < kNumPlanets; ++i) {
      PLANET& p = planet(i + 1);
      p.ID = static_cast<std::int16_t>(i + 1);
      p.bUnplaced = 1;
      p.xCoord = 9000;
      p.yCoord = 9000;
    }
    map.iStat = kStatShips;
    map.DisplayOptions.iZoom = 10;
    map.DisplayOptions.xOffset = 1000;
    map.DisplayOptions.yOffset = 1000;
  }

  PLANET& planet(int id) { return map.game.hPlanets[static_cast<std::size_t>(id - 1)]; }

  PLANET& place(int id, std::uint16_t X, std::uint16_t Y, const std::string& name = "Alpha") {
    PLANET& p = planet(id);
    p.xCoord = X;
    p.yCoord = Y;
    p.bUnplaced = 0;
    setCString(p.szPlanetName, name);
    return p;
  }

  SHIPDATA& ship(int id, std::uint16_t X, std::uint16_t Y, int race = 1) {
    return AddShip(map.game, ShipAt(id, race, X, Y));
  }

  // The logical point (twips) of a map point under the current view.
  Point at(std::int32_t X, std::int32_t Y) const { return MapToLogical(map.DisplayOptions, X, Y); }
};

}  // namespace vt::test
