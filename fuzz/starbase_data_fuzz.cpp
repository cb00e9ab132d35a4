// A role's starbase file (BDATA.HST, BDATAn.DAT), and the host's file image built from what
// was read: bases placed by ID, duplicates and IDs outside the planets left over.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "gamefiles/planet_files.h"
#include "role_file.h"
#include "silent_prompter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const int role = vt::fuzz::RoleOf(input.options());
  vt::GameState& game = vt::fuzz::FreshGame();
  vt::fuzz::PutRoleFile(game, role, "BDATA", input.file(0));
  vt::fuzz::SilentPrompter prompter;
  vt::ReadStarbaseData(prompter, game, role);
  std::vector<int> unplaced;
  (void)vt::StarbaseSlotsImage(game, &unplaced);
  return 0;
}
