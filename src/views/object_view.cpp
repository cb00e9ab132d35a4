// What the planet, starbase and ship views share.
#include "views/object_view.h"

#include <algorithm>

#include "gamefiles/file_write.h"
#include "gamefiles/planet_files.h"

namespace vt {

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

void SaveBasesAndPlanets(Prompter& prompter, GameState& game) {
  // A base and the planet it stands on are replaced together or not at all.
  SaveTogether together(prompter);
  const bool bases = WriteStarbaseData(prompter, game, game.iPlanetData);
  const bool planets = WritePlanetData(prompter, game, game.iPlanetData);
  if (!together.commit()) return;
  if (bases) game.edited.starbases = false;
  if (planets) game.edited.planetData = false;
}

void SelectLastShipAt(const GameState& game, INFO_BAR_DATA& bar, const PLANET& planet) {
  for (int s = 0; s < game.iShipCount; ++s) {
    const SHIPDATA& ship = game.hShips[static_cast<std::size_t>(s)];
    if (ship.xCoord == planet.xCoord && ship.yCoord == planet.yCoord) {
      bar.bShipOK = 1;
      bar.ship = ship;
    }
  }
}

}  // namespace vt
