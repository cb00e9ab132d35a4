// The planet economy fields the planet view and the starbase view both show and take back:
// owner, money, supplies, mined minerals, structures with their maxima, friendly code and
// climate. The starbase view's templates give these fields the planet view's ids.
#pragma once

#include <cstdint>

#include "gamefiles/game_state.h"
#include "platform/dialog_controls.h"
#include "views/planet_view_ids.h"

namespace vt {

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
