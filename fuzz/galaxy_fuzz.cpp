// The galaxy and the static game files of the main directory, read as at start-up, and
// what the program then derives from them: galaxy name, checksum, file images. The label
// order (OrderPlanetNames) is left out: it compares every planet with every other, which
// instrumented takes a second per run and would starve the readers of runs.
#include <cstddef>
#include <cstdint>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/race_names.h"
#include "gamefiles/spec_files.h"

namespace {

// In the order ReadPlanets opens them, so that a missing file stops it where it would.
constexpr const char* kFiles[] = {vt::szTHullFile, vt::szNamesFile,  vt::szCoordsFile,
                                  vt::szHullFile,  vt::szBeamFile,   vt::szTorpFile,
                                  vt::szEngineFile, vt::szRaceFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = vt::fuzz::FuzzDir::get();
  const vt::fuzz::FuzzInput input(data, size, false);
  for (std::size_t k = 0; k < std::size(kFiles); ++k) dir.put(kFiles[k], input.file(k));

  static vt::GameState game;  // large: kept out of the stack and reset each run
  game = vt::GameState();
  game.dir = vt::GameDir(dir.path());
  vt::ReadPlanets(game);

  (void)vt::GetGalaxyName(game);
  (void)vt::GetHullCheckSum(game);
  (void)vt::PlanetNamesImage(game);
  (void)vt::PlanetCoordsImage(game);
  (void)vt::HullSpecImage(game);
  (void)vt::RaceNamesImage(game.szRaceNames);
  return 0;
}
