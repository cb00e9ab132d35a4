// The planet view: one planet data record at a time.
#include "views/planet_view.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "gamefiles/planet_files.h"
#include "lib/fixed_text.h"
#include "views/planet_fields.h"
#include "views/planet_view_ids.h"
#include "views/view_names.h"

namespace vt {

using namespace ViewPlanetDataDlgBox;

namespace {

// Moves planet data between the table and the dialog, one record at a time. Once open has filled
// the lists, a change of planet goes through show, which sets pos_, the scroll bar and the
// controls; GetPlanetData is the way back into the record. Edits exist only in the controls until
// that call, so scrolling, choosing another name, OK, the host's save and the buttons for other
// views store them first, while cancel does not. Positions count from 1 and list items from 0,
// hence the p - 1 and selected + 1 conversions.
struct Mineral {
  int ground, density;
  LeI32 PLANETDATA::*inPlanet;
  Le16 PLANETDATA::*percent;
};
constexpr Mineral kMinerals[] = {
    {kTriInPlanet, kTriDensity, &PLANETDATA::lTri_P, &PLANETDATA::wTri_D},
    {kDurInPlanet, kDurDensity, &PLANETDATA::lDur_P, &PLANETDATA::wDur_D},
    {kMolInPlanet, kMolDensity, &PLANETDATA::lMol_P, &PLANETDATA::wMol_D},
    {kFuelInPlanet, kFuelDensity, &PLANETDATA::lFuel_P, &PLANETDATA::wFuel_D},
};

std::string planetName(const GameState& game, int id) {
  const PLANET* planet = game.findPlanet(id);
  return planet ? cString(planet->szPlanetName).substr(0, 20) : std::string();
}

// Keeps a tax within 0 to 100 before the cast to unsigned: a typed 130 is stored as 100, a typed
// -5 as 0.
std::uint16_t taxField(const DialogControls& dlg, int id) {
  return static_cast<std::uint16_t>(ClampedNumber(dlg, id, 0, 100));
}
std::int16_t statusField(const DialogControls& dlg, int id) {
  return static_cast<std::int16_t>(ClampedNumber(dlg, id, INT16_MIN, INT16_MAX));
}

std::vector<std::string> names(std::span<const std::string_view> table) {
  return {table.begin(), table.end()};
}

}  // namespace

// Returns false, after a warning, when there is no record at all or when a particular planet was
// asked for and has none; the caller must then not run the window. The lists have to be filled
// before show, which selects items in them.
bool PlanetView::open(int param) {
  GameState& g = c_.game;
  if (g.iNumPlanetData == 0) {
    c_.prompter.warn("None of the planets is yours!");
    return false;
  }
  if (c_.host) c_.dlg.setItems(kOwner, OwnerItems(g, true));
  std::vector<std::string> items;
  for (int p = 1; p <= g.iNumPlanetData; ++p) items.push_back(planetName(g, g.planetData(p).wID));
  c_.dlg.setItems(kNames, items);
  // The info bar's planet is looked up by its ID, and only while bOK says the bar holds one.
  // Without a match the view starts on record 1.
  const std::optional<int> selected =
      c_.bar.bOK ? LastPosition(g.hPlanetData, g.iNumPlanetData,
                                [this](const PLANETDATA& d) { return d.wID == c_.bar.planet.ID; })
                 : std::nullopt;
  pos_ = selected.value_or(1);
  // A nonzero param means that one planet was asked for, so falling back to record 1 would show
  // the wrong one. With param 0 the fallback stands.
  if (param != 0 && !selected) {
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
  // The host gets lists to choose from, so the stored numbers become selections; a player gets the
  // looked-up names as plain text.
  if (c_.host) {
    SelectItem(dlg, kNativeRace, d.wRace, static_cast<int>(szNativeRace.size()));
    SelectItem(dlg, kGovernment, d.wGov, static_cast<int>(szGover.size()));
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
  // The copy must be taken before the first field is written. Comparing all bytes with it at the
  // end means that paging past a record without altering it does not mark the table as edited.
  const PLANETDATA before = d;
  const DialogControls& dlg = c_.dlg;
  if (c_.host) {
    TakeChoice(dlg, kOwner, d.wOwner);
    TakeChoice(dlg, kNativeRace, d.wRace);
    TakeChoice(dlg, kGovernment, d.wGov);
    // An ID that names no planet keeps the old one.
    const std::int32_t id = dlg.getLong(kId);
    if (id >= 1 && id <= kNumPlanets) d.wID = static_cast<std::uint16_t>(id);
    d.lColonists = dlg.getLong(kColonists);
    d.lNatives = dlg.getLong(kNatives);
    d.iColStatus = statusField(dlg, kColStatus);
    d.iNativeStatus = statusField(dlg, kNativeStatus);
    // Runs over the same table as DisplayPlanetData, so each control goes back to the member it
    // was filled from. Densities pass through CountField, which turns a negative entry into 0 and
    // limits large ones to 65535.
    for (const Mineral& m : kMinerals) {
      d.*m.inPlanet = dlg.getLong(m.ground);
      d.*m.percent = CountField(dlg, m.density);
    }
    TakePlanetMinerals(dlg, d);
  }
  TakePlanetEconomy(dlg, d);
  d.wColTax = taxField(dlg, kColTax);
  d.wNativeTax = taxField(dlg, kNativeTax);
  // Only the host's edits can be saved; a player's stay in memory until the files are read again.
  if (c_.host && std::memcmp(&before, &d, sizeof d) != 0) c_.game.edited.planetData = true;
  // The name list follows an ID the host changed.
  c_.dlg.setItemText(kNames, p - 1, planetName(c_.game, d.wID));
  if (c_.changed) c_.changed();
  return 1;
}

// Does nothing when no name is selected, which leaves the record untouched.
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
      // Taking back comes first because the host may have typed a new planet ID, and the lookup
      // below must use the stored one.
      takeBackSelected();
      // The starbase view opens on the base of the planet shown; a record of no planet
      // leaves it on the info bar's planet.
      if (const PLANET* planet = g.findPlanet(g.planetData(pos_).wID))
        return OpenOnPlanet(c_.bar, *planet, kStarbaseViewCommand);
      return {.close = true, .post = kStarbaseViewCommand};
    }
    case kShips: {
      takeBackSelected();
      if (const PLANET* planet = g.findPlanet(g.planetData(pos_).wID))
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
