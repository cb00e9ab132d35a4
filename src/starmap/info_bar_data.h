// The selection: the chosen planet and ship, and the galaxy checksum difference.
#pragma once

#include <cstdint>

#include "gamefiles/records.h"

namespace vt {

struct INFO_BAR_DATA {
  PLANET planet{};          // copy of the selected planet's record
  SHIPDATA ship{};          // copy of the selected ship's record
  std::int32_t dx = 0;      // change of the sum of all planets' x since start-up
  int bOK = 0;              // a planet is selected
  int bShipOK = 0;          // a ship is selected
  int bPlanetLast = 1;      // the last click selected a planet (0: only a ship)
  int xPrev = 0;            // position of the previous selection
  int yPrev = 0;
};

}  // namespace vt
