// The planet economy fields the planet view and the starbase view both show and take back:
// owner, money, supplies, mined minerals, structures with their maxima, friendly code and
// climate.
#pragma once

#include <cstdint>

#include "gamefiles/game_state.h"
#include "platform/dialog_controls.h"

namespace vt {

namespace planet_ids {
inline constexpr int kOwner = 103, kId = 102, kCode = 114, kClimate = 440;
inline constexpr int kMoney = 113, kSupplies = 108;
inline constexpr int kTri = 109, kDur = 110, kMol = 111, kFuel = 106;
inline constexpr int kFactories = 314, kMines = 313, kDefense = 325;
inline constexpr int kMaxFactories = 2314, kMaxMines = 2313, kMaxDefense = 2325;
}  // namespace planet_ids

// Field id as a count for a 16-bit field: 0 when negative, at most 65535.
std::uint16_t CountField(const DialogControls& dlg, int id);

// Owner (host: the item of the list with "none" first; player: the long name, "None" for
// 0), money, supplies, mined minerals, structures and their maxima, code and climate.
void ShowPlanetEconomy(DialogControls& dlg, const GameState& game, const PLANETDATA& p, bool host);
// Empties the same fields, for a base whose planet has no record.
void ClearPlanetEconomy(DialogControls& dlg);

// What both modes take back: supplies and money (0 if negative), the structures as counts,
// the friendly code (at most 3 characters, padded with blanks).
void TakePlanetEconomy(const DialogControls& dlg, PLANETDATA& p);
// What the host takes back besides: the mined minerals as typed and the climate.
void TakePlanetMinerals(const DialogControls& dlg, PLANETDATA& p);

}  // namespace vt
