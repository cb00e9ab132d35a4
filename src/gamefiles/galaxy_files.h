// The galaxy (PLANET.NM, XYPLAN.DAT) with the static game files read beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr const char* szNamesFile = "PLANET.NM";
inline constexpr const char* szCoordsFile = "XYPLAN.DAT";
inline constexpr const char* szDefaultGalaxyName = "Standard galaxy created by ZODI.EXE.";

// The longest galaxy name the spare bytes carry (records 9 to 206, its NUL in 207): what
// is stored up to this length reads back whole.
inline constexpr std::size_t kMaxGalaxyName = 198;

// What reading the galaxy has to tell beside its result.
struct GalaxyReadNotes {
  std::string missingFile;     // the file that could not be opened, when the result is 1
  bool rangeReplaced = false;  // the stored range was inverted; the default one is used
};

// Reads TRUEHULL.DAT, PLANET.NM, XYPLAN.DAT, HULLSPEC.DAT, BEAMSPEC.DAT, TORPSPEC.DAT,
// ENGSPEC.DAT and RACE.NM from the main directory into game. Returns 0 when every file was
// read, 1 when one of them could not be opened (what was read before it stays).
// The spare bytes of the first eight planets are the galaxy range when any of them is not
// 0, else the range is the default 1000 to 3000; a range whose lower bound is not below its
// upper one in x or y is replaced by the default (notes->rangeReplaced).
int ReadPlanets(GameState& game, GalaxyReadNotes* notes = nullptr);

// Writes what game.fSave selects: planets (PLANET.NM, XYPLAN.DAT and the host's planet
// data), race names, specifications, ships. Every failure is reported through hDlg and the
// other steps go on. Returns 0 when everything selected was written, 1 when a file could
// not be written; the bare names of those files are added to notWritten.
int WritePlanets(Prompter& hDlg, GameState& game, std::vector<std::string>* notWritten = nullptr);

// Chooses each label's side, makes equal names distinct (within 20 characters) and pulls
// apart planets on the same spot, with a generator seeded by seed. Returns the change of
// the sum of all x coordinates that pulling apart made, for the checksum difference dx.
std::int32_t OrderPlanetNames(GameState& game, std::uint32_t seed);
// The same, seeded with the current time.
std::int32_t OrderPlanetNames(GameState& game);

// "Placed %d of 500".
std::string GetNumPlan(const GameState& game);

// The galaxy name carried in the spare bytes from record 9 on (at most kMaxGalaxyName
// characters), or the default name.
std::string GetGalaxyName(const GameState& game);
// Puts the galaxy range and name (cut to kMaxGalaxyName characters) into the spare bytes.
void SetGalaxyRangeAndName(GameState& game, std::string_view name);

// The bytes of PLANET.NM and XYPLAN.DAT for the planet table.
Bytes PlanetNamesImage(const GameState& game);
Bytes PlanetCoordsImage(const GameState& game);

}  // namespace vt
