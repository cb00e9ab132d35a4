// A role's ship files: SHIP, and for a player TARGET, SHIPXY and the captain's log SHIPS,
// read against the demo game's hull table (foreign ships take their fields from it); then
// the host's file image built from the table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "demo/demo_game.h"
#include "fuzz_input.h"
#include "gamefiles/ship_files.h"
#include "role_file.h"
#include "silent_prompter.h"

namespace {

constexpr const char* kFiles[] = {"SHIP", "TARGET", "SHIPXY", "SHIPS"};

const vt::GameState& demoSpecs() {
  static const vt::GameState host = vt::demo::BuildDemoGame().host;
  return host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::GameState& specs = demoSpecs();
  const vt::fuzz::FuzzInput input(data, size, true);
  const int role = vt::fuzz::RoleOf(input.options());
  vt::GameState& game = vt::fuzz::FreshGame();
  game.hHullSpec = specs.hHullSpec;
  game.iNumHull = specs.iNumHull;
  for (std::size_t k = 0; k < std::size(kFiles); ++k) {
    vt::fuzz::PutRoleFile(game, role, kFiles[k], input.file(k));
  }
  vt::fuzz::SilentPrompter prompter;
  vt::ReadShipData(prompter, game, role);
  std::vector<int> unplaced;
  (void)vt::ShipSlotsImage(game, &unplaced);
  return 0;
}
