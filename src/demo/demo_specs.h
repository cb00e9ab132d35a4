// Invented hulls, engines, torpedoes and beams of the demo game, with a balanced checksum.
#pragma once

#include "demo/demo_random.h"
#include "gamefiles/game_state.h"

namespace vt::demo {

// Fills hHullSpec, iNumHull, wHullOwner, Engine, Torp and Beam; the hulls' balance fields
// are set so that GetHullCheckSum gives the value of consistent specification files.
// Needs the race names.
void BuildSpecs(DemoRandom& rnd, GameState& game);

}  // namespace vt::demo
