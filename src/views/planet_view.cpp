// The planet view: one planet data record at a time.
#include "views/planet_view.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "gamefiles/planet_files.h"
#include "lib/fixed_text.h"
#include "views/planet_fields.h"
#include "views/view_names.h"

namespace vt {

using namespace planet_ids;

namespace {

constexpr int kColonists = 112, kColTax = 350, kColStatus = 355;
constexpr int kNatives = 213, kNativeTax = 351, kNativeStatus = 356;
constexpr int kGovernment = 131, kNativeRace = 132;

struct Mineral {
  int ground, density;
  LeI32 PLANETDATA::*inPlanet;
  Le16 PLANETDATA::*percent;
};
constexpr Mineral kMinerals[] = {
    {409, 209, &PLANETDATA::lTri_P, &PLANETDATA::wTri_D},
    {410, 210, &PLANETDATA::lDur_P, &PLANETDATA::wDur_D},
    {411, 211, &PLANETDATA::lMol_P, &PLANETDATA::wMol_D},
    {406, 206, &PLANETDATA::lFuel_P, &PLANETDATA::wFuel_D},
};

std::string planetName(const GameState& game, int id) {
  const PLANET* planet = PlanetOfId(game, id);
  return planet ? cString(planet->szPlanetName).substr(0, 20) : std::string();
}

std::uint16_t taxField(std::int32_t typed) { return static_cast<std::uint16_t>(std::clamp(typed, 0, 100)); }
std::int16_t statusField(std::int32_t typed) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(typed, INT16_MIN, INT16_MAX));
}

std::vector<std::string> names(std::span<const std::string_view> table) {
  return {table.begin(), table.end()};
}

}  // namespace

const PLANET* PlanetOfId(const GameState& game, int id) {
  return id >= 1 && id <= kNumPlanets ? &game.planet(id) : nullptr;
}

bool PlanetView::open(int param) {
  GameState& g = c_.game;
  if (g.iNumPlanetData == 0) {
    c_.prompter.warn("None of the planets is yours!");
    return false;
  }
  if (c_.host) c_.dlg.setItems(kOwner, OwnerItems(g, true));
  pos_ = 1;
  bool found = false;
  std::vector<std::string> items;
  for (int p = 1; p <= g.iNumPlanetData; ++p) {
    const int id = g.planetData(p).wID;
    items.push_back(planetName(g, id));
    if (c_.bar.bOK && c_.bar.planet.ID == id) {
      pos_ = p;
      found = true;
    }
  }
  c_.dlg.setItems(kNames, items);
  if (param != 0 && !found) {
    c_.prompter.beep();
    c_.prompter.warn("This planet isn't yours!\nNo planet information available.");
    return false;
  }
  if (c_.host) {
    c_.dlg.setItems(kNativeRace, names(szNativeRace));
    c_.dlg.setItems(kGovernment, names(szGover));
  }
  c_.dlg.setScrollRange(kScrollBar, 1, g.iNumPlanetData);
  show(pos_);
  return true;
}

void PlanetView::show(int p) {
  pos_ = p;
  c_.dlg.setScrollPos(kScrollBar, p);
  DisplayPlanetData(p);
}

void PlanetView::DisplayPlanetData(int p) {
  const PLANETDATA& d = c_.game.planetData(p);
  DialogControls& dlg = c_.dlg;
  dlg.select(kNames, p - 1);
  ShowPlanetEconomy(dlg, c_.game, d, c_.host);
  if (c_.host) {
    dlg.select(kNativeRace, d.wRace < szNativeRace.size() ? int{d.wRace} : -1);
    dlg.select(kGovernment, d.wGov < szGover.size() ? int{d.wGov} : -1);
  } else {
    dlg.setText(kNativeRace, TableName(szNativeRace, d.wRace));
    dlg.setText(kGovernment, TableName(szGover, d.wGov));
  }
  dlg.setInt(kColonists, d.lColonists);
  dlg.setInt(kColTax, d.wColTax);
  dlg.setInt(kColStatus, d.iColStatus);
  dlg.setInt(kNatives, d.lNatives);
  dlg.setInt(kNativeTax, d.wNativeTax);
  dlg.setInt(kNativeStatus, d.iNativeStatus);
  for (const Mineral& m : kMinerals) {
    dlg.setInt(m.ground, d.*m.inPlanet);
    dlg.setInt(m.density, d.*m.percent);
  }
}

int PlanetView::GetPlanetData(int p) {
  PLANETDATA& d = c_.game.planetData(p);
  const PLANETDATA before = d;
  const DialogControls& dlg = c_.dlg;
  if (c_.host) {
    // A list without a selection keeps the record's value.
    const auto choice = [&dlg](int id, Le16& field) {
      if (dlg.selection(id) >= 0) field = static_cast<std::uint16_t>(dlg.selection(id));
    };
    choice(kOwner, d.wOwner);
    choice(kNativeRace, d.wRace);
    choice(kGovernment, d.wGov);
    // An ID that names no planet keeps the old one.
    const std::int32_t id = dlg.getLong(kId);
    if (id >= 1 && id <= kNumPlanets) d.wID = static_cast<std::uint16_t>(id);
    d.lColonists = dlg.getLong(kColonists);
    d.lNatives = dlg.getLong(kNatives);
    d.iColStatus = statusField(dlg.getLong(kColStatus));
    d.iNativeStatus = statusField(dlg.getLong(kNativeStatus));
    for (const Mineral& m : kMinerals) {
      d.*m.inPlanet = dlg.getLong(m.ground);
      d.*m.percent = CountField(dlg.getLong(m.density));
    }
    TakePlanetMinerals(dlg, d);
  }
  TakePlanetEconomy(dlg, d);
  d.wColTax = taxField(dlg.getLong(kColTax));
  d.wNativeTax = taxField(dlg.getLong(kNativeTax));
  // Only the host's edits can be saved; a player's stay in memory until the files are read again.
  if (c_.host && std::memcmp(&before, &d, sizeof d) != 0) c_.game.edited.planetData = true;
  // The name list follows an ID the host changed.
  c_.dlg.setItemText(kNames, p - 1, planetName(c_.game, d.wID));
  if (c_.changed) c_.changed();
  return 1;
}

void PlanetView::takeBackSelected() {
  const int selected = c_.dlg.selection(kNames);
  if (selected >= 0 && selected < c_.game.iNumPlanetData) GetPlanetData(selected + 1);
}

void PlanetView::scroll(ScrollCode code, int thumb) {
  GetPlanetData(pos_);
  show(ScrolledPosition(code, pos_, thumb, c_.game.iNumPlanetData));
}

void PlanetView::listChosen(int id) {
  if (id != kNames) return;
  const int selected = c_.dlg.selection(kNames);
  if (selected < 0 || selected >= c_.game.iNumPlanetData) {
    c_.prompter.beep();
    return;
  }
  // What was typed for the planet shown goes into its record before another is shown.
  GetPlanetData(pos_);
  show(selected + 1);
}

ViewStep PlanetView::command(int id) {
  GameState& g = c_.game;
  switch (id) {
    case kOk:
      takeBackSelected();
      return {.close = true};
    case kCancel: return {.close = true};
    case kStarbase: {
      takeBackSelected();
      // The starbase view opens on the base of the planet shown.
      if (const PLANET* planet = PlanetOfId(g, g.planetData(pos_).wID)) {
        c_.bar.bOK = 1;
        c_.bar.planet = *planet;
      }
      return {.close = true, .post = kStarbaseViewCommand};
    }
    case kShips: {
      takeBackSelected();
      if (const PLANET* planet = PlanetOfId(g, g.planetData(pos_).wID))
        SelectLastShipAt(g, c_.bar, *planet);
      return {.close = true, .post = kShipViewCommand};
    }
    case kSave:
      if (!c_.host) return {};
      takeBackSelected();
      WriteStarbasesAndPlanetData(c_.prompter, g, true, true);
      return {};
    default: return {};
  }
}

}  // namespace vt
