// The planet economy fields of the planet view and the starbase view.
#include "views/planet_fields.h"

#include <algorithm>
#include <string>

#include "lib/fixed_text.h"
#include "views/object_view.h"
#include "views/view_names.h"

namespace vt {

using namespace ViewPlanetDataDlgBox;

namespace {

// The climate is stored inverted: the field shows 100 - wPlanet as an unsigned 16-bit
// number, and reading the field back the same way gives the stored word again.
int climateShown(std::uint16_t wPlanet) { return static_cast<std::uint16_t>(100 - wPlanet); }
// Both directions wrap in 16 bits: a stored 65535 shows as 101, and 100 - 101 gives 65535 again.
std::uint16_t climateStored(const DialogControls& dlg) {
  return static_cast<std::uint16_t>(100 - CountField(dlg, kClimate));
}

std::string maxText(int n) { return "max. " + std::to_string(n); }

}  // namespace

// Clamps before narrowing, so an entry of 70000 becomes 65535 instead of wrapping to 4464, and a
// negative one becomes 0.
std::uint16_t CountField(const DialogControls& dlg, int id) {
  return static_cast<std::uint16_t>(ClampedNumber(dlg, id, 0, 65535));
}

void ShowPlanetEconomy(DialogControls& dlg, const GameState& game, const PLANETDATA& p, bool host) {
  const int owner = p.wOwner;
  // The host's list has an item for no owner besides the races, with the owner number as item
  // index; a number beyond the list selects nothing.
  if (host) SelectItem(dlg, kOwner, owner, kNumRaces + 1);
  else dlg.setText(kOwner, owner == 0 ? std::string("None") : RaceName(game, owner, 0));
  dlg.setText(kCode, fieldBytes(p.sCode));
  dlg.setInt(kId, p.wID);
  dlg.setInt(kMoney, p.lMoney);
  dlg.setInt(kSupplies, p.lSupplies);
  dlg.setInt(kTri, p.lTri);
  dlg.setInt(kDur, p.lDur);
  dlg.setInt(kMol, p.lMol);
  dlg.setInt(kFuel, p.lFuel);
  dlg.setInt(kFactories, p.wFactories);
  dlg.setInt(kMines, p.wMines);
  dlg.setInt(kDefense, p.wDefense);
  // The three limits come from the colonists in p, not from a field, and differ only in the
  // threshold.
  dlg.setText(kMaxFactories, maxText(StructureMaximum(p.lColonists, kFactoryThreshold)));
  dlg.setText(kMaxMines, maxText(StructureMaximum(p.lColonists, kMineThreshold)));
  dlg.setText(kMaxDefense, maxText(StructureMaximum(p.lColonists, kDefenceThreshold)));
  dlg.setInt(kClimate, climateShown(p.wPlanet));
}

void ClearPlanetEconomy(DialogControls& dlg) {
  // The owner is a list for the host but text for the player, so both its selection and its text
  // are cleared.
  dlg.select(kOwner, -1);
  for (const int id : {kOwner, kCode, kMoney, kSupplies, kTri, kDur, kMol, kFuel, kFactories, kMines, kDefense,
                       kMaxFactories, kMaxMines, kMaxDefense, kClimate})
    dlg.setText(id, "");
}

// Takes back the fields that need no inversion, with negative amounts becoming 0. Owner, ID and
// colonists stay as they are in p; minerals, fuel and climate are left to TakePlanetMinerals.
void TakePlanetEconomy(const DialogControls& dlg, PLANETDATA& p) {
  p.lSupplies = ClampedNumber(dlg, kSupplies, 0, INT32_MAX);
  p.lMoney = ClampedNumber(dlg, kMoney, 0, INT32_MAX);
  p.wFactories = CountField(dlg, kFactories);
  p.wMines = CountField(dlg, kMines);
  p.wDefense = CountField(dlg, kDefense);
  // The text is cut to the field's size before it is stored.
  setField(p.sCode, dlg.text(kCode).substr(0, sizeof p.sCode));
}

void TakePlanetMinerals(const DialogControls& dlg, PLANETDATA& p) {
  p.lTri = dlg.getLong(kTri);
  p.lDur = dlg.getLong(kDur);
  p.lMol = dlg.getLong(kMol);
  p.lFuel = dlg.getLong(kFuel);
  // The field holds the inverted climate, so it has to go through climateStored: a shown 30 is
  // stored as 70.
  p.wPlanet = climateStored(dlg);
}

}  // namespace vt
