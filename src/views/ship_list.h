// The text list of the ship table: a header, then one line per ship in table order.
#pragma once

#include <string>
#include <string_view>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr std::string_view kSaveShipsTitle = "Save ships";

// Lines end in a bare line feed and fields are separated by tabs; createdAt is the date
// and time text of GetTime.
std::string ShipListText(const GameState& game, std::string_view createdAt);

}  // namespace vt
