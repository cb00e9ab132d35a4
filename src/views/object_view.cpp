// What the planet, starbase and ship views share.
#include "views/object_view.h"

#include <algorithm>

namespace vt {

// The position is 1-based. The inner max keeps the upper bound at 1 or more, because clamp needs
// low <= high: an empty table gives 1, and a thumb of 9 among 5 records gives 5.
int ScrolledPosition(ScrollCode code, int pos, int thumb, int count) {
  switch (code) {
    case ScrollCode::LineBack:
    case ScrollCode::PageBack: --pos; break;
    case ScrollCode::LineOn:
    case ScrollCode::PageOn: ++pos; break;
    case ScrollCode::Thumb: pos = thumb; break;
  }
  return std::clamp(pos, 1, std::max(count, 1));
}

void SelectLastShipAt(const GameState& game, INFO_BAR_DATA& bar, const PLANET& planet) {
  for (int s = 0; s < game.iShipCount; ++s) {
    const SHIPDATA& ship = game.hShips[static_cast<std::size_t>(s)];
    // The loop runs on after a match, so a later ship overwrites an earlier one.
    if (ship.xCoord == planet.xCoord && ship.yCoord == planet.yCoord) {
      bar.bShipOK = 1;
      bar.ship = ship;
    }
  }
}

}  // namespace vt
