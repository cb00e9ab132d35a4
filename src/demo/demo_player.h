// A player's result files of the demo game, cut from the host's view.
#pragma once

#include <map>
#include <string>

#include "demo/demo_random.h"
#include "gamefiles/game_state.h"

namespace vt::demo {

// File name (e.g. "PDATA3.DAT") to bytes: PDATA, BDATA, GEN, SHIP, TARGET, SHIPXY and the
// captain's log SHIPS of player `player` at turn `turn`.
std::map<std::string, Bytes> PlayerResultFiles(DemoRandom& rnd, const GameState& host,
                                               int player, int turn);

}  // namespace vt::demo
