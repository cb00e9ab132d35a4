// The roles the program can take (host, players 1 to 11) and the one it starts in.
#include "shell/roles.h"

#include <algorithm>

#include "lib/game_paths.h"

namespace vt {

namespace {

// A file that a read could start on: found through the game directory (exact name, then
// in any case), a regular file, and openable.
bool readable(const GameDir& dir, const std::string& name) {
  const auto path = dir.find(name);
  return path && CanOpenForReading(*path);
}

}  // namespace

std::array<bool, kNumRoles> AvailableRoles(const GameState& game) {
  std::array<bool, kNumRoles> available{};
  for (int role = 0; role < kNumRoles; ++role) {
    available[static_cast<std::size_t>(role)] =
        readable(game.dir, GetFileName(game.dirs, role, "PDATA"));
  }
  return available;
}

int StartingRole(int stored, const std::array<bool, kNumRoles>& available) {
  if (std::ranges::none_of(available, [](bool a) { return a; })) return 0;
  return stored >= 0 && stored < kNumRoles ? stored : 0;
}

}  // namespace vt
