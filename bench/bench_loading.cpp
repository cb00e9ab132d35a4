// Loading a full host game and a full player game, against reading the same bytes.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/ship_files.h"

namespace {

namespace fs = std::filesystem;

// Answers Ok at once, so a reader that puts up a message goes on without waiting for a user.
class NullPrompter final : public vt::Prompter {
 public:
  vt::Answer messageBox(std::string_view, const vt::PromptOptions&) override { return vt::Answer::Ok; }
  void beep() override {}
};

const fs::path& DemoDir() {
  static const fs::path dir = [] {
    // mkdtemp overwrites the six X's in place, so the template has to be a writable string. The
    // static runs this once, and both sides of each ratio read the same files.
    std::string tmpl = (fs::temp_directory_path() / "vt-bench-XXXXXX").string();
    fs::path d = ::mkdtemp(tmpl.data());
    vt::demo::WriteDemoGame(d);
    return d;
  }();
  return dir;
}

// The paths are relative to DemoDir(). The list has to match what LoadGame reads for the role, or
// the ratio compares different bytes.
std::vector<std::string> FilesOfRole(int role) {
  std::vector<std::string> files = {"PLANET.NM", "XYPLAN.DAT", "TRUEHULL.DAT", "HULLSPEC.DAT",
                                    "BEAMSPEC.DAT", "TORPSPEC.DAT", "ENGSPEC.DAT", "RACE.NM"};
  if (role == 0) {
    for (const char* f : {"PDATA.HST", "BDATA.HST", "SHIP.HST"}) files.push_back(std::string("host/") + f);
  } else {
    const std::string dir = vt::demo::PlayerDir(role), n = std::to_string(role);
    // For role 1 the first name is PlayerDir(1) followed by PDATA1.DAT; no separator is added
    // here.
    for (const char* f : {"PDATA", "BDATA", "GEN", "SHIP", "TARGET", "SHIPXY", "SHIPS"})
      files.push_back(dir + f + n + ".DAT");
  }
  return files;
}

void LoadGame(benchmark::State& state, int role) {
  NullPrompter prompter;
  for (auto _ : state) {
    // A new game each time, so no iteration starts with data loaded by the last one, and its
    // construction and destruction are timed too.
    vt::GameState game;
    game.dir = vt::GameDir(DemoDir());
    for (int p = 1; p <= 3; ++p) game.dirs.szPlayerDir[p - 1] = vt::demo::PlayerDir(p);
    game.dirs.szZodiDir = vt::demo::kHostDir;
    game.iPlanetData = role;
    vt::ReadPlanets(game);
    vt::ReadPlanetData(prompter, game, role);
    vt::ReadStarbaseData(prompter, game, role);
    vt::ReadTurn(prompter, game, role);
    vt::ReadShipData(prompter, game, role);
    benchmark::DoNotOptimize(game.iShipCount);
  }
}

// The floor: the same files opened and read whole, nothing parsed.
void ReadBytes(benchmark::State& state, int role) {
  const auto files = FilesOfRole(role);
  for (auto _ : state) {
    std::size_t total = 0;
    // Reused across the files of one iteration but allocated afresh in the next. A file that
    // cannot be opened adds 0 to the total.
    std::vector<char> bytes;
    for (const auto& f : files) total += vt::bench::ReadFileBytes((DemoDir() / f).c_str(), bytes);
    benchmark::DoNotOptimize(total);
  }
}

void BM_LoadHostGame(benchmark::State& s) { LoadGame(s, 0); }
void BM_LoadHostGame_Floor(benchmark::State& s) { ReadBytes(s, 0); }
void BM_LoadPlayerGame(benchmark::State& s) { LoadGame(s, 1); }
void BM_LoadPlayerGame_Floor(benchmark::State& s) { ReadBytes(s, 1); }
BENCHMARK(BM_LoadHostGame);
BENCHMARK(BM_LoadHostGame_Floor);
BENCHMARK(BM_LoadPlayerGame);
BENCHMARK(BM_LoadPlayerGame_Floor);

}  // namespace

int main(int argc, char** argv) {
  // The names must equal the registered ones; a pair with a side that did not run is skipped
  // silently.
  const int rc = vt::bench::RunWithRatios(argc, argv,
                                          {{"BM_LoadHostGame", "BM_LoadHostGame_Floor"},
                                           {"BM_LoadPlayerGame", "BM_LoadPlayerGame_Floor"}});
  // Only after the run, since the benchmarks read from this directory.
  fs::remove_all(DemoDir());
  return rc;
}
