// The game tables and counts of one run, held in one place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "gamefiles/records.h"
#include "lib/game_paths.h"
#include "platform/game_dir.h"

namespace vt {

inline constexpr int kNumPlanets = 500;
inline constexpr int kMaxShips = 500;
inline constexpr int kMaxHulls = 120;
inline constexpr int kNumRaces = 11;
inline constexpr int kHullSlots = 20;
inline constexpr int kNumEngines = 9;
inline constexpr int kNumTorps = 10;
inline constexpr int kNumBeams = 10;

// The galaxy range of a galaxy file that carries none.
inline constexpr std::uint16_t kDefaultGalaxyFrom = 1000;
inline constexpr std::uint16_t kDefaultGalaxyTo = 3000;

// Save flags (fSave).
inline constexpr std::uint16_t kSavePlanets = 1;
inline constexpr std::uint16_t kSaveShips = 2;
inline constexpr std::uint16_t kSaveSpecs = 4;
inline constexpr std::uint16_t kSaveRaces = 8;

// Race r (0 to 10), kind k: 0 long name (30), 1 plural name (20), 2 adjective (12).
using RaceNames = std::array<std::array<std::string, 3>, kNumRaces>;
inline constexpr int kRaceNameWidth[3] = {30, 20, 12};

// The file a role table was read from, so that the table is written back there and
// nowhere else: the name the reader opened and the role it was read for. The path is empty
// while the table holds nothing read from a file (never read, its read failed, or the
// role changed since).
struct TableSource {
  std::string path;
  int role = 0;
  bool readFor(int r) const { return !path.empty() && role == r; }
};

// The tables edited in memory since they were read or last written, so that leaving the
// program can offer to save them. The role's tables (planet data, starbases, ships) count
// only for the host, who alone writes them.
struct EditedTables {
  bool galaxy = false;  // planet positions, names, placing and the galaxy range
  bool planetData = false;
  bool starbases = false;
  bool ships = false;
  bool specs = false;   // hull, engine, torpedo and beam specifications
  bool races = false;   // the race names
  bool any() const { return galaxy || planetData || starbases || ships || specs || races; }
  void clearRoleTables() { planetData = starbases = ships = false; }
  bool operator==(const EditedTables&) const = default;
};

// Element n (1-based) of a table whose first count elements are valid; any other n throws
// std::out_of_range.
template <typename Table>
auto& NumberedElement(Table& table, int n, int count) {
  if (n < 1 || n > std::min(count, static_cast<int>(table.size())))
    throw std::out_of_range("table number " + std::to_string(n) + " outside 1 to " + std::to_string(count));
  return table[static_cast<std::size_t>(n - 1)];
}

// Everything the game files fill. The tables keep the names of the memory blocks they
// once were (hPlanets, hShips, ...); the counts say how many records are valid.
struct GameState {
  GameDir dir;         // the game's main directory: galaxy and static files
  RoleDirs dirs;       // szPlayerDir, szZodiDir
  int iPlanetData = 0;  // current role: 0 host, 1 to 11 player
  std::uint16_t fSave = kSavePlanets;

  // Galaxy.
  std::array<PLANET, kNumPlanets> hPlanets{};
  std::uint16_t wGalaxyXFrom = kDefaultGalaxyFrom;
  std::uint16_t wGalaxyYFrom = kDefaultGalaxyFrom;
  std::uint16_t wGalaxyXTo = kDefaultGalaxyTo;
  std::uint16_t wGalaxyYTo = kDefaultGalaxyTo;

  // Component specifications and the race hull slots.
  std::array<HULLSPEC, kMaxHulls> hHullSpec{};
  std::int16_t iNumHull = 0;
  std::array<std::array<Le16, kHullSlots>, kNumRaces> wHullOwner{};
  std::array<ENGSPEC, kNumEngines> Engine{};
  std::array<TORPSPEC, kNumTorps> Torp{};
  std::array<BEAMSPEC, kNumBeams> Beam{};
  RaceNames szRaceNames{};

  // The role's planets, starbases, turn and ships. The starbase table has room for one
  // base per planet.
  std::array<PLANETDATA, kNumPlanets> hPlanetData{};
  int iNumPlanetData = 0;
  std::array<BASE_DATA, kNumPlanets> hStarbases{};
  int iNumStarbases = 0;
  int iTurn = 0;  // the turn file's word, signed 16-bit as the game counts it
  std::array<SHIPDATA, kMaxShips> hShips{};
  int iShipCount = 0;
  TableSource planetDataSource;
  TableSource starbaseSource;
  TableSource shipSource;
  EditedTables edited;

  // The tables by the game's 1-based numbers: a planet by its ID (1 to 500), a hull by its
  // number (1 to iNumHull), an engine, torpedo or beam by its level, a race's names and hull
  // slots by its number (1 to 11); the role's planet data, starbases and ships by their position in the
  // table (1 to the count). A number outside that range is the caller's fault (numbers read
  // from files are checked first) and throws std::out_of_range, in every build.
  PLANET& planet(int id) { return NumberedElement(hPlanets, id, kNumPlanets); }
  const PLANET& planet(int id) const { return NumberedElement(hPlanets, id, kNumPlanets); }
  // The planet of an ID read from a file or typed, or nullptr when it is not one of the 500.
  PLANET* findPlanet(int id) { return id >= 1 && id <= kNumPlanets ? &planet(id) : nullptr; }
  const PLANET* findPlanet(int id) const { return id >= 1 && id <= kNumPlanets ? &planet(id) : nullptr; }
  HULLSPEC& hull(int n) { return NumberedElement(hHullSpec, n, iNumHull); }
  const HULLSPEC& hull(int n) const { return NumberedElement(hHullSpec, n, iNumHull); }
  ENGSPEC& engine(int level) { return NumberedElement(Engine, level, kNumEngines); }
  const ENGSPEC& engine(int level) const { return NumberedElement(Engine, level, kNumEngines); }
  TORPSPEC& torp(int level) { return NumberedElement(Torp, level, kNumTorps); }
  const TORPSPEC& torp(int level) const { return NumberedElement(Torp, level, kNumTorps); }
  BEAMSPEC& beam(int level) { return NumberedElement(Beam, level, kNumBeams); }
  const BEAMSPEC& beam(int level) const { return NumberedElement(Beam, level, kNumBeams); }
  std::array<std::string, 3>& raceNames(int race) { return NumberedElement(szRaceNames, race, kNumRaces); }
  const std::array<std::string, 3>& raceNames(int race) const { return NumberedElement(szRaceNames, race, kNumRaces); }
  std::array<Le16, kHullSlots>& hullSlots(int race) { return NumberedElement(wHullOwner, race, kNumRaces); }
  const std::array<Le16, kHullSlots>& hullSlots(int race) const { return NumberedElement(wHullOwner, race, kNumRaces); }
  PLANETDATA& planetData(int p) { return NumberedElement(hPlanetData, p, iNumPlanetData); }
  const PLANETDATA& planetData(int p) const { return NumberedElement(hPlanetData, p, iNumPlanetData); }
  BASE_DATA& starbase(int p) { return NumberedElement(hStarbases, p, iNumStarbases); }
  const BASE_DATA& starbase(int p) const { return NumberedElement(hStarbases, p, iNumStarbases); }
  SHIPDATA& ship(int p) { return NumberedElement(hShips, p, iShipCount); }
  const SHIPDATA& ship(int p) const { return NumberedElement(hShips, p, iShipCount); }
};

}  // namespace vt
