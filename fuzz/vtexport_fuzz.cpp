// vtexport's inputs: a role's planet, starbase, ship or target file and the settings file;
// for planets also PLANET.NM, XYPLAN.DAT and the role's starbase file, which give their
// names, places and starbases (the other files of the galaxy are there, empty). The options
// byte chooses the role (low four bits, modulo 12), the records (bits 4 and 5: planets,
// bases, ships, targets) and the format (bit 6: JSON, else CSV).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "lib/game_paths.h"
#include "tool_run.h"
#include "tools/vtexport/vtexport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const int role = (input.options() & 0x0F) % 12;
  static constexpr const char* kWhat[] = {"planets", "bases", "ships", "targets"};
  static constexpr const char* kFileBase[] = {"PDATA", "BDATA", "SHIP", "TARGET"};
  const int what = (input.options() >> 4) & 3;
  const char* format = (input.options() & 0x40) != 0 ? "json" : "csv";

  const auto& dir = vt::fuzz::FuzzDir::get();
  dir.put(vt::GetFileName({}, role, kFileBase[what]), input.file(0));
  dir.put("VORTANIS.INI", input.file(1));
  if (what == 0) {
    dir.put("PLANET.NM", input.file(2));
    dir.put("XYPLAN.DAT", input.file(3));
    dir.put(vt::GetFileName({}, role, "BDATA"), input.file(4));
    for (const char* name :
         {"TRUEHULL.DAT", "HULLSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT", "ENGSPEC.DAT", "RACE.NM"}) {
      dir.put(name, "");
    }
  }
  vt::fuzz::RunTool(vt::RunVtexport,
                    {"--role", std::to_string(role), "--what", kWhat[what], "--format", format},
                    false);
  return 0;
}
