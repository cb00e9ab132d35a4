// A player's turn file (GENn.DAT); the host has none, so the role is always a player.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "gamefiles/planet_files.h"
#include "role_file.h"
#include "silent_prompter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const int player = input.options() % 11 + 1;
  vt::GameState& game = vt::fuzz::FreshGame();
  vt::fuzz::PutRoleFile(game, player, "GEN", input.file(0));
  vt::fuzz::SilentPrompter prompter;
  vt::ReadTurn(prompter, game, player);
  return 0;
}
