// The role a fuzz input's options byte chooses, and the game state its files are read into.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_dir.h"
#include "gamefiles/game_state.h"
#include "lib/game_paths.h"

namespace vt::fuzz {

// 0 for the host, 1 to 11 for a player.
inline int RoleOf(std::uint8_t options) { return options % 12; }

// A fresh game state over the fuzz directory, the roles' files in it (the directories of
// the settings all empty). Held statically: the state is large for a stack frame.
inline GameState& FreshGame() {
  static GameState game;
  game = GameState();
  game.dir = GameDir(FuzzDir::get().path());
  return game;
}

// Writes file as the role's file of the base name (PDATA.HST, PDATA3.DAT).
inline void PutRoleFile(const GameState& game, int role, std::string_view base,
                        std::optional<std::string_view> file) {
  FuzzDir::get().put(GetFileName(game.dirs, role, base), file);
}

}  // namespace vt::fuzz
