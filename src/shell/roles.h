// The roles the program can take (host, players 1 to 11) and the one it starts in.
#pragma once

#include <array>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr int kNumRoles = kNumRaces + 1;  // 0 host, 1 to 11 players

// For each role, whether its planet data file (PDATA.HST, PDATAn.DAT in the role's
// directory) can be opened for reading; a role without it has nothing to show.
std::array<bool, kNumRoles> AvailableRoles(const GameState& game);

// The role to start with: the stored "Player" value when at least one role is available,
// else the host (0). A stored value outside 0 to 11 counts as the host.
int StartingRole(int stored, const std::array<bool, kNumRoles>& available);

}  // namespace vt
