// The starbase view: one base at a time with the economy of its planet.
#include "views/starbase_view.h"

#include <cstring>

#include "gamefiles/planet_files.h"
#include "lib/fixed_text.h"
#include "views/planet_fields.h"
#include "views/starbase_view_ids.h"
#include "views/view_names.h"

namespace vt {

using namespace ViewStarbaseDlgBox;

namespace {

// The base words are shown signed; they are read back the same way.
int shownSigned(std::uint16_t w) { return static_cast<std::int16_t>(w); }

// The checked number fields of a base, in the order they are taken back.
struct BaseField {
  int id;
  Le16 BASE_DATA::*field;
  int lowest, highest;  // both included
  const char* refusal;  // the line that says what the field takes
};
constexpr BaseField kBaseFields[] = {
    {kTechHull, &BASE_DATA::wTechHull, 1, 10, "Hull tech must be 1 to 10."},
    {kTechBeam, &BASE_DATA::wTechBeam, 1, 10, "Beam tech must be 1 to 10."},
    {kTechTorp, &BASE_DATA::wTechTorp, 1, 10, "Torpedo tech must be 1 to 10."},
    {kTechEngine, &BASE_DATA::wTechEngine, 1, 10, "Engine tech must be 1 to 10."},
    {kDefence, &BASE_DATA::wDefence, INT16_MIN, INT16_MAX, "Defences must be -32768 to 32767."},
    {kDamage, &BASE_DATA::wDamage, INT16_MIN, 100, "Damage must be -32768 to 100."},
    {kFighters, &BASE_DATA::wFighters, INT16_MIN, 60, "Fighters must be -32768 to 60."},
};

}  // namespace

// A wFixShip other than 0, 1 or 2 gives an empty text, so the field is blank.
std::string RepairText(const BASE_DATA& base) {
  switch (base.wFixShip) {
    case 0: return "No ships are being fixed or recycled";
    case 1: return "Fix ship " + std::to_string(base.wFixID);
    case 2: return "Recycle ship " + std::to_string(base.wFixID);
    default: return {};
  }
}

std::string BuildingText(const GameState& game, const BASE_DATA& base) {
  if (base.wShip == 0) return "No ship is being build";
  const int hull = SlotHull(game, base.wOwner, base.wShip);
  std::string text = "Building:\n" + (hull != 0 ? trimmedText(HullName(game, hull)) : std::string()) +
                     "\nEngine: " + EngineName(game, base.wEngineLevel);
  if (base.wBeamOnShip != 0)
    text += "\nBeams: " + std::to_string(base.wBeamOnShip) + " " + BeamName(game, base.wBeamLevel);
  if (base.wTorpOnShip != 0) {
    text += "\nTorps: " + std::to_string(base.wTorpOnShip) + " " + TorpName(game, base.wTorpLevel);
  } else if (hull != 0) {
    const int bays = game.hull(hull).wFighterBays;
    if (bays != 0) text += "\nFighter bays: " + std::to_string(bays);
  }
  return text;
}

bool StarbaseView::open(int) {
  GameState& g = c_.game;
  if (g.iNumStarbases == 0) {
    c_.prompter.warn(c_.host ? "No starbases" : "You don't have a starbase!");
    return false;
  }
  if (c_.host) c_.dlg.setItems(kOwner, OwnerItems(g, true));
  const auto ofSelected = [this](const BASE_DATA& b) { return b.wID == c_.bar.planet.ID; };
  pos_ = c_.bar.bOK ? FirstPosition(g.hStarbases, g.iNumStarbases, ofSelected).value_or(1) : 1;
  c_.dlg.setScrollRange(kScrollBar, 1, g.iNumStarbases);
  show(pos_);
  return true;
}

void StarbaseView::show(int p) {
  pos_ = p;
  c_.dlg.setScrollPos(kScrollBar, p);
  DisplayStarbase(p);
}

void StarbaseView::DisplayStarbase(int p) {
  const GameState& g = c_.game;
  const BASE_DATA& b = g.starbase(p);
  DialogControls& dlg = c_.dlg;
  shownPlanet_ = FirstPosition(g.hPlanetData, g.iNumPlanetData, [&b](const PLANETDATA& d) { return d.wID == b.wID; });
  const PLANET* planet = g.findPlanet(b.wID);
  dlg.setText(kPlanetName, planet ? cString(planet->szPlanetName) : std::string());
  if (shownPlanet_) {
    ShowPlanetEconomy(dlg, g, g.planetData(*shownPlanet_), c_.host);
  } else {
    // No economy to show: the base's own owner stands in for the planet's.
    ClearPlanetEconomy(dlg);
    const int owner = b.wOwner;
    if (c_.host) SelectItem(dlg, kOwner, owner, kNumRaces + 1);
    else dlg.setText(kOwner, RaceName(g, owner, 0));
  }
  dlg.setInt(kId, b.wID);
  dlg.setInt(kTechHull, shownSigned(b.wTechHull));
  dlg.setInt(kTechEngine, shownSigned(b.wTechEngine));
  dlg.setInt(kTechBeam, shownSigned(b.wTechBeam));
  dlg.setInt(kTechTorp, shownSigned(b.wTechTorp));
  dlg.setInt(kDefence, shownSigned(b.wDefence));
  dlg.setInt(kDamage, shownSigned(b.wDamage));
  dlg.setInt(kFighters, shownSigned(b.wFighters));
  for (const BaseField& f : kBaseFields) shown_[f.id] = dlg.text(f.id);
  shown_[kId] = dlg.text(kId);
  shownOwner_ = dlg.selection(kOwner);
  dlg.setText(kRepair, RepairText(b));
  dlg.setText(kBuilding, BuildingText(g, b));
  dlg.setText(kMission, TableName(szOrder, b.wMission));
}

int StarbaseView::GetStarbase(int p) { return takeValues(p).empty() ? 1 : 0; }

std::string StarbaseView::takeValues(int p) {
  if (!c_.host) return {};
  GameState& g = c_.game;
  BASE_DATA& b = g.starbase(p);
  const BASE_DATA baseBefore = b;
  const DialogControls& dlg = c_.dlg;
  // A field the user has not edited keeps the stored value, whatever it is: a base stored
  // with a value outside the checks can still be looked at and left.
  const auto edited = [this](int id) { return c_.dlg.text(id) != shown_.at(id); };
  // Each value is stored once it has passed; the first that fails ends the take-back.
  for (const BaseField& f : kBaseFields) {
    if (!edited(f.id)) continue;
    const auto v = RangedNumber(dlg, f.id, f.lowest, f.highest);
    if (!v) return f.refusal;
    b.*f.field = static_cast<std::uint16_t>(*v);
  }
  // The ID names a planet and no other base.
  if (edited(kId)) {
    const auto id = RangedNumber(dlg, kId, 1, kNumPlanets);
    if (!id) return "ID must be 1 to 500.";
    for (int q = 1; q <= g.iNumStarbases; ++q)
      if (q != p && g.starbase(q).wID == *id)
        return "ID " + std::to_string(*id) + " already has a starbase.";
    b.wID = static_cast<std::uint16_t>(*id);
  }
  const int owner = dlg.selection(kOwner);
  const bool ownerEdited = owner != shownOwner_;
  if (ownerEdited) {
    if (owner < 1 || owner > kNumRaces) return "Owner must be one of the 11 races.";
    b.wOwner = static_cast<std::uint16_t>(owner);
  }
  // The planet fields go back into the record they were shown from.
  if (shownPlanet_) {
    PLANETDATA& d = g.planetData(*shownPlanet_);
    const PLANETDATA planetBefore = d;
    if (ownerEdited) d.wOwner = static_cast<std::uint16_t>(owner);
    TakePlanetMinerals(dlg, d);
    TakePlanetEconomy(dlg, d);
    if (std::memcmp(&planetBefore, &d, sizeof d) != 0) g.edited.planetData = true;
  }
  if (std::memcmp(&baseBefore, &b, sizeof b) != 0) g.edited.starbases = true;
  if (c_.changed) c_.changed();
  return {};
}

bool StarbaseView::takeBack() {
  const std::string refusal = takeValues(pos_);
  if (refusal.empty()) return true;
  c_.prompter.messageBox("Invalid starbase data.\n" + refusal, {.icon = Icon::None});
  return false;
}

void StarbaseView::scroll(ScrollCode code, int thumb) {
  if (!takeBack()) {
    // Puts the scroll bar back on the base that is still shown.
    c_.dlg.setScrollPos(kScrollBar, pos_);
    return;
  }
  show(ScrolledPosition(code, pos_, thumb, c_.game.iNumStarbases));
}

ViewStep StarbaseView::command(int id) {
  GameState& g = c_.game;
  // Escape and closing always close, dropping what was typed for the base shown.
  if (id == kCancel) return {.close = true};
  if (id != kOk && id != kSave && id != kPlanet && id != kShips) return {};
  if (!takeBack()) return {};
  switch (id) {
    case kSave: {
      if (!c_.host) return {};
      // The writer sorts the bases by ID: the view stays on the base it shows.
      const int shown = g.starbase(pos_).wID;
      WriteStarbasesAndPlanetData(c_.prompter, g, true, true);
      const auto wasShown = [shown](const BASE_DATA& b) { return b.wID == shown; };
      if (const auto p = FirstPosition(g.hStarbases, g.iNumStarbases, wasShown)) show(*p);
      return {};
    }
    case kPlanet:
    case kShips: {
      const PLANET* planet = g.findPlanet(g.starbase(pos_).wID);
      if (!planet) {
        c_.prompter.beep();
        return {};
      }
      if (id == kPlanet) return OpenOnPlanet(c_.bar, *planet, kPlanetViewCommand);
      SelectLastShipAt(g, c_.bar, *planet);
      return OpenOnPlanet(c_.bar, *planet, kShipViewCommand);
    }
    default: return {.close = true};  // OK
  }
}

}  // namespace vt
