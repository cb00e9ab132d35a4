// The host's view of the demo game: galaxy, planet economies, starbases and ships.
#pragma once

#include <array>
#include <vector>

#include "demo/demo_random.h"
#include "gamefiles/game_state.h"

namespace vt::demo {

// Planet number (1 to 500) of each race's home world.
using HomeWorlds = std::array<int, kNumRaces>;

// Places the 500 planets (a few of them removed from the map) inside the galaxy range and
// names them; puts the range and galaxy name into the spare bytes. Returns the home worlds.
HomeWorlds BuildGalaxy(DemoRandom& rnd, GameState& game);

// Fills the host's planet data (every planet), starbases (home worlds and some colonies,
// more than 79 in all) and ships (between 20 and 35 per race). Needs galaxy and specs.
void BuildHostTables(DemoRandom& rnd, const HomeWorlds& homes, GameState& game);

// Mass of a ship as the position list reports it.
int ShipMass(const GameState& game, const SHIPDATA& ship);

}  // namespace vt::demo
