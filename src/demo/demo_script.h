// The demo game's map script of a player: marks drawn around the player's own planets.
#pragma once

#include "gamefiles/game_state.h"

namespace vt::demo {

// SCRIPTn.DAT of a player: comments and every command of the script language (pen,
// brush, circle, explosion, polygon, line, text, font), in DOS text lines.
Bytes MapScriptFile(const GameState& host, int player);

}  // namespace vt::demo
