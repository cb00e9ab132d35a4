// The galaxy (PLANET.NM, XYPLAN.DAT) with the static game files read beside it.
#pragma once

#include <cstdint>
#include <string>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr const char* szNamesFile = "PLANET.NM";
inline constexpr const char* szCoordsFile = "XYPLAN.DAT";
inline constexpr const char* szDefaultGalaxyName = "Standard galaxy created by ZODI.EXE.";

// Reads TRUEHULL.DAT, PLANET.NM, XYPLAN.DAT, HULLSPEC.DAT, BEAMSPEC.DAT, TORPSPEC.DAT,
// ENGSPEC.DAT and RACE.NM from the main directory into game. Returns 0 when every file was
// read, 1 when one of them could not be opened (what was read before it stays).
int ReadPlanets(GameState& game);

// Writes what game.fSave selects: planets (PLANET.NM, XYPLAN.DAT and the host's planet
// data), race names, specifications, ships. Returns 0 on success, 1 when a file could not be
// opened or written; each failure is reported through hDlg and stops the later steps.
int WritePlanets(Prompter& hDlg, GameState& game);

// Chooses each label's side, makes equal names distinct (within 20 characters) and pulls
// apart planets on the same spot, with a generator seeded by seed.
void OrderPlanetNames(GameState& game, std::uint32_t seed);
// The same, seeded with the current time.
void OrderPlanetNames(GameState& game);

// "Placed %d of 500".
std::string GetNumPlan(const GameState& game);

// The galaxy name carried in the spare bytes of records 9 to 200, or the default name.
std::string GetGalaxyName(const GameState& game);
// Puts the galaxy range and name (cut to 198 characters) into the spare bytes.
void SetGalaxyRangeAndName(GameState& game, std::string_view name);

// The bytes of PLANET.NM and XYPLAN.DAT for the planet table.
Bytes PlanetNamesImage(const GameState& game);
Bytes PlanetCoordsImage(const GameState& game);

}  // namespace vt
