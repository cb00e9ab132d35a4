// The captain's log of a player (the first byte's low bits choose which; its top bit puts the
// demo game's ships in the ship table): the log file SHIPS read and brought up to date, its
// list in every sort and race filter, which must read back as the same lines; then the second
// file merged into it as the clipboard's text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "captains_log/enemy_ships.h"
#include "demo/demo_game.h"
#include "fuzz_input.h"
#include "gamefiles/log_lines.h"
#include "role_file.h"
#include "silent_prompter.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "captain's log: %s\n", what);
  std::abort();
}

const vt::GameState& demoHost() {
  static const vt::GameState host = vt::demo::BuildDemoGame().host;
  return host;
}

// The list's lines in byte order: entries of equal text may come in another order once the
// table around them differs, as the sort leaves the order of equal keys to itself.
std::vector<std::string_view> sortedLines(const std::string& list) {
  std::vector<std::string_view> lines = vt::SplitLogLines(list);
  std::sort(lines.begin(), lines.end());
  return lines;
}

void checkEntries(const vt::EnemyShips& log) {
  for (const vt::ENEMY_LINE& e : log.hShipList) {
    if (std::memchr(e.szLine, '\0', sizeof e.szLine) == nullptr) fail("an entry's text has no end");
    if (e.wID < 1 || e.wID > vt::kEnemyEntries) fail("an entry's ID is out of range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::GameState& host = demoHost();
  const vt::fuzz::FuzzInput input(data, size, true);
  vt::GameState& game = vt::fuzz::FreshGame();
  game.iPlanetData = (input.options() & 0x7F) % vt::kNumRaces + 1;
  game.szRaceNames = host.szRaceNames;
  game.hHullSpec = host.hHullSpec;
  game.iNumHull = host.iNumHull;
  game.iTurn = host.iTurn;
  if (input.options() & 0x80) {
    game.hShips = host.hShips;
    game.iShipCount = host.iShipCount;
  }
  vt::fuzz::PutRoleFile(game, game.iPlanetData, "SHIPS", input.file(0));
  vt::fuzz::SilentPrompter prompter;

  vt::EnemyShips log = vt::OpenEnemyShips(prompter, game);
  checkEntries(log);
  const std::string list = vt::EnemyListText(log, game.szRaceNames);
  // What the window writes reads back as the same lines.
  vt::fuzz::PutRoleFile(game, game.iPlanetData, "SHIPS", list);
  const std::string again = vt::EnemyListText(vt::OpenEnemyShips(prompter, game), game.szRaceNames);
  if (sortedLines(again) != sortedLines(list)) fail("the list written does not read back the same");
  for (const vt::EnemySort order : {vt::EnemySort::Hull, vt::EnemySort::Turn, vt::EnemySort::ID}) {
    vt::SortEnemyShips(log, order);
    for (log.iShow = 0; log.iShow <= vt::kNumRaces; ++log.iShow) (void)vt::EnemyListText(log, game.szRaceNames);
  }
  for (std::size_t k = 0; k < log.hShipList.size(); ++k) {
    if (log.hShipList[k].wID != k + 1) fail("sorting by ID does not give entry k to ship k + 1");
  }
  log.iShow = 0;

  if (const auto clip = input.file(1)) {
    vt::MergeEnemyList(prompter, log, std::string(*clip));
    checkEntries(log);
    (void)vt::EnemyListText(log, game.szRaceNames);
  }
  return 0;
}
