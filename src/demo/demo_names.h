// Invented names of the demo game: planets, races, ships and components.
#pragma once

#include <string>
#include <vector>

#include "demo/demo_random.h"
#include "gamefiles/game_state.h"

namespace vt::demo {

// 500 distinct planet names of at most 20 characters.
std::vector<std::string> PlanetNames(DemoRandom& rnd);
// Long names, plural names and adjectives of the eleven races.
RaceNames DemoRaceNames();
// A ship name of at most 20 characters.
std::string ShipName(DemoRandom& rnd);

}  // namespace vt::demo
