// The names the object views show for the numbers of the records: races, natives,
// governments, missions, components and hulls. A number that names nothing shows an empty
// text; no lookup reads outside its table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr std::array<std::string_view, 10> szNativeRace = {
    "None",      "Humanoid",  "Bovinoid",  "Reptilian", "Avian",
    "Amorphous", "Insectoid", "Amphibian", "Ghipsoldal", "Siliconoid"};
inline constexpr std::array<std::string_view, 10> szGover = {
    "None",   "Anarchy",  "Pre-Tribal",     "Early-Tribal",  "Tribal",
    "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};
// Base missions, index wMission.
inline constexpr std::array<std::string_view, 7> szOrder = {
    "No mission",           "Refuel",      "Max defence",      "Load tops onto ships",
    "Unload all freighters", "Repair base", "Force a surrender"};
// Ship missions, index wMission - 1.
inline constexpr std::array<std::string_view, 9> szMission = {
    "Exploration",  "Mine sweep", "Lay mines", "Kill !!",       "Sensor sweep",
    "Colonize",     "Tow",        "Intercept", "Race specialty"};

// Entry index of a table, or an empty text.
template <std::size_t N>
std::string TableName(const std::array<std::string_view, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(N) ? std::string(table[static_cast<std::size_t>(index)]) : std::string();
}

// Race owner (1 to 11) by kind (0 long name, 1 plural, 2 adjective).
std::string RaceName(const GameState& game, int owner, int kind);
// "none" followed by the 11 long names (index = owner), or the 11 names alone (index =
// owner - 1).
std::vector<std::string> OwnerItems(const GameState& game, bool withNone);

// Component names of levels 1 to 9 (engines) and 1 to 10 (beams, torpedoes), without
// their padding.
std::string EngineName(const GameState& game, int level);
std::string BeamName(const GameState& game, int level);
std::string TorpName(const GameState& game, int level);

// Hull n (1 to iNumHull): its 30 bytes as stored, and as the ship view names it.
inline constexpr std::string_view kNoHullName = "CANNOT SCAN HULL              ";
std::string HullName(const GameState& game, int n);  // hull 0 is kNoHullName
// Trailing blanks removed, the rest in lower case but the first letter and each letter
// after a blank: "CANNOT SCAN HULL" shows as "Cannot Scan Hull".
std::string HullDisplayName(std::string_view name);
// Whether hull n exists.
bool IsHull(const GameState& game, int n);
// The hull a race's slot names (owner 1 to 11, slot 1 to 20), 0 when there is none.
int SlotHull(const GameState& game, int owner, int slot);

// The most factories, mines or defences colonists can run: the threshold T (100, 200, 50)
// and, above it, the rounded square root of what exceeds it.
int StructureMaximum(std::int32_t clans, int threshold);
inline constexpr int kFactoryThreshold = 100;
inline constexpr int kMineThreshold = 200;
inline constexpr int kDefenceThreshold = 50;

}  // namespace vt
