// A role's planet data file (PDATA.HST, PDATAn.DAT).
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "gamefiles/planet_files.h"
#include "role_file.h"
#include "silent_prompter.h"

// Lets the options byte choose the role, stores the input's first part under that role's PDATA
// name and has ReadPlanetData load it into a freshly reset game state.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const int role = vt::fuzz::RoleOf(input.options());
  vt::GameState& game = vt::fuzz::FreshGame();
  vt::fuzz::PutRoleFile(game, role, "PDATA", input.file(0));
  vt::fuzz::SilentPrompter prompter;
  vt::ReadPlanetData(prompter, game, role);
  return 0;
}
