// A player's game for the captain's log: races, hulls, the turn, a ship table and the log
// file in a temporary directory.
#pragma once

#include <string>
#include <string_view>

#include "gamefiles/game_state.h"
#include "lib/fixed_text.h"
#include "support/game_records.h"
#include "support/temp_dir.h"

namespace vt::test {

inline constexpr int kPlayer = 3;

class LogGame {
 public:
  LogGame() {
    const char* adjectives[] = {"Solar", "Lizard", "Fed", "Federal", "Bird", "Evil Empire",
                                "Robotic", "Rebel", "Colonial", "Crystal", "Privateer"};
    for (int r = 0; r < kNumRaces; ++r) game.szRaceNames[static_cast<std::size_t>(r)][2] = adjectives[r];
    game.iNumHull = 3;
    setField(game.hHullSpec[0].sName, "SMALL SCOUT");
    setField(game.hHullSpec[1].sName, "HEAVY CRUISER");
    setField(game.hHullSpec[2].sName, "ARMORED CARRIER");
    game.iPlanetData = kPlayer;
    game.dirs.szPlayerDir[kPlayer - 1] = "p3/";
    game.iTurn = 15;
    game.dir = GameDir(dir.path());
  }

  // Adds a ship to the table.
  void addShip(int id, int race, int hull, std::string_view name) { AddShip(game, LoggedShip(id, race, hull, name)); }

  // A log line of a ship of race (1 to 11) and hull (1 to 3, 0 not known) as the window
  // writes it.
  std::string line(int id, int turn, int race, int hull, std::string_view name) const {
    return LogLineOf(game, id, turn, race, hull, name);
  }

  void writeLog(const std::string& text) const { dir.write("p3/SHIPS3.DAT", text); }
  std::string readLog() const {
    const auto bytes = dir.read("p3/SHIPS3.DAT");
    return {bytes.begin(), bytes.end()};
  }

  TempDir dir;
  GameState game;
};

}  // namespace vt::test
