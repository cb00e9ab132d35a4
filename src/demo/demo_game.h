// A complete, consistent, deterministic synthetic game for the demo and the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "gamefiles/game_state.h"

namespace vt::demo {

struct DemoOptions {
  std::uint64_t seed = 1994;
  int players = 3;  // players 1 to players get directories of their own (at most 11)
  int turn = 12;
};

// Where the demo game keeps the role files, relative to its main directory.
inline constexpr const char* kHostDir = "host/";
std::string PlayerDir(int player);  // "player3/"

struct DemoGame {
  GameState host;                     // what the host's files hold, as read back
  std::map<std::string, Bytes> files;  // relative path ("host/SHIP.HST") to content
};

// Builds the whole game in memory: the galaxy and static files in the main directory, the
// host's PDATA.HST, BDATA.HST and SHIP.HST, each player's result, message and map script
// files, and a VORTANIS.INI naming the directories.
DemoGame BuildDemoGame(const DemoOptions& options = {});

// Writes the game below dir (created where missing). Returns false with the reason.
bool WriteDemoGame(const std::filesystem::path& dir, const DemoOptions& options = {},
                   std::string* error = nullptr);

}  // namespace vt::demo
