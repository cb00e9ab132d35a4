// The starbase view: one base at a time with the economy of its planet.
#include "views/starbase_view.h"

#include "gamefiles/planet_files.h"
#include "lib/fixed_text.h"
#include "views/planet_fields.h"
#include "views/planet_view.h"
#include "views/view_names.h"

namespace vt {

using namespace planet_ids;

namespace {

// Shows one starbase together with the economy of its planet and, for the host, stores the
// controls back into both records. DisplayStarbase remembers the planet data record in
// shownPlanet_, and GetStarbase writes to that same index, so a base must be shown before it is
// taken back. Scrolling and the accepted commands take the values back first and stop if that
// fails. The planet ID links the base, its planet data and the map planet, and the bar in c_
// passes the selection to the planet and ship views.
constexpr int kTechHull = 112, kTechEngine = 213, kTechBeam = 350, kTechTorp = 351;
constexpr int kDefence = 355, kDamage = 356, kFighters = 135;

// The first planet data record of a planet ID, or -1.
int planetRecordOf(const GameState& game, int id) {
  for (int i = 0; i < game.iNumPlanetData; ++i)
    if (game.hPlanetData[static_cast<std::size_t>(i)].wID == id) return i;
  return -1;
}

// The base words are shown signed; they are read back the same way.
int shownSigned(std::uint16_t w) { return static_cast<std::int16_t>(w); }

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
  // wShip is a slot in the owner's hull list, not a hull number. SlotHull translates it and gives
  // 0 for a slot without a hull, which leaves the name line empty.
  const int hull = SlotHull(game, base.wOwner, base.wShip);
  std::string text = "Building:\n" + (hull != 0 ? trimmedText(HullName(game, hull)) : std::string()) +
                     "\nEngine: " + EngineName(game, base.wEngineLevel);
  if (base.wBeamOnShip != 0)
    text += "\nBeams: " + std::to_string(base.wBeamOnShip) + " " + BeamName(game, base.wBeamLevel);
  // Fighter bays are listed only when no torpedoes are fitted. The hull test guards the index hull
  // - 1 below.
  if (base.wTorpOnShip != 0) {
    text += "\nTorps: " + std::to_string(base.wTorpOnShip) + " " + TorpName(game, base.wTorpLevel);
  } else if (hull != 0) {
    const int bays = game.hHullSpec[static_cast<std::size_t>(hull - 1)].wFighterBays;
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
  // With "none" as item 0, the item index equals the owner number, so no offset is applied when
  // the owner is selected or read.
  if (c_.host) c_.dlg.setItems(kOwner, OwnerItems(g, true));
  pos_ = 1;
  // Starts on the base of the planet selected in the bar, or on the first base when that planet
  // has none.
  if (c_.bar.bOK) {
    for (int p = 1; p <= g.iNumStarbases; ++p) {
      if (g.hStarbases[static_cast<std::size_t>(p - 1)].wID == c_.bar.planet.ID) {
        pos_ = p;
        break;
      }
    }
  }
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
  const BASE_DATA& b = g.hStarbases[static_cast<std::size_t>(p - 1)];
  DialogControls& dlg = c_.dlg;
  // The economy and the name come from two separate tables, so either can be absent without the
  // other: a base may show a name and no economy.
  shownPlanet_ = planetRecordOf(g, b.wID);
  const PLANET* planet = PlanetOfId(g, b.wID);
  dlg.setText(kPlanetName, planet ? cString(planet->szPlanetName) : std::string());
  if (shownPlanet_ >= 0) {
    ShowPlanetEconomy(dlg, g, g.hPlanetData[static_cast<std::size_t>(shownPlanet_)], c_.host);
  } else {
    // No economy to show: the base's own owner stands in for the planet's.
    ClearPlanetEconomy(dlg);
    const int owner = b.wOwner;
    if (c_.host) dlg.select(kOwner, owner <= kNumRaces ? owner : -1);
    else dlg.setText(kOwner, RaceName(g, owner, 0));
  }
  dlg.setInt(kId, b.wID);
  // Words are shown as signed numbers: a stored 65535 appears as -1.
  dlg.setInt(kTechHull, shownSigned(b.wTechHull));
  dlg.setInt(kTechEngine, shownSigned(b.wTechEngine));
  dlg.setInt(kTechBeam, shownSigned(b.wTechBeam));
  dlg.setInt(kTechTorp, shownSigned(b.wTechTorp));
  dlg.setInt(kDefence, shownSigned(b.wDefence));
  dlg.setInt(kDamage, shownSigned(b.wDamage));
  dlg.setInt(kFighters, shownSigned(b.wFighters));
  dlg.setText(kRepair, RepairText(b));
  dlg.setText(kBuilding, BuildingText(g, b));
  dlg.setText(kMission, TableName(szOrder, b.wMission));
}

int StarbaseView::GetStarbase(int p) {
  // A player's controls are never read, so takeBack succeeds and paging and leaving are not
  // blocked.
  if (!c_.host) return 1;
  GameState& g = c_.game;
  BASE_DATA& b = g.hStarbases[static_cast<std::size_t>(p - 1)];
  const DialogControls& dlg = c_.dlg;
  // Each value is stored once it has passed; the first that fails ends the take-back.
  const auto take = [&dlg](int id, Le16& field, int lowest, int highest) {
    const auto v = dlg.getInt(id, true);
    if (!v || *v < lowest || *v > highest) return false;
    // The cast is the reverse of shownSigned: -1 goes back as 65535.
    field = static_cast<std::uint16_t>(*v);
    return true;
  };
  // The chain stops at the first failure. With hull tech 5 and beam tech 11, the 5 is already
  // stored when the 11 is refused.
  if (!take(kTechHull, b.wTechHull, 1, 10) || !take(kTechBeam, b.wTechBeam, 1, 10) ||
      !take(kTechTorp, b.wTechTorp, 1, 10) || !take(kTechEngine, b.wTechEngine, 1, 10) ||
      !take(kDefence, b.wDefence, INT16_MIN, INT16_MAX) || !take(kDamage, b.wDamage, INT16_MIN, 100) ||
      !take(kFighters, b.wFighters, INT16_MIN, 60))
    return 0;
  // The ID names a planet and no other base.
  const auto id = dlg.getUnsigned(kId);
  if (!id || *id < 1 || *id > kNumPlanets) return 0;
  // Save finds its base again by ID, so two bases must not share one.
  for (int q = 1; q <= g.iNumStarbases; ++q)
    if (q != p && g.hStarbases[static_cast<std::size_t>(q - 1)].wID == *id) return 0;
  b.wID = *id;
  const int owner = dlg.selection(kOwner);
  // Refuses item 0, "none", as well as a missing selection, which is -1.
  if (owner < 1 || owner > kNumRaces) return 0;
  b.wOwner = static_cast<std::uint16_t>(owner);
  // The planet fields go back into the record they were shown from.
  if (shownPlanet_ >= 0) {
    PLANETDATA& d = g.hPlanetData[static_cast<std::size_t>(shownPlanet_)];
    // The planet record gets the same owner, because the view has one owner control for both.
    d.wOwner = static_cast<std::uint16_t>(owner);
    TakePlanetMinerals(dlg, d);
    TakePlanetEconomy(dlg, d);
  }
  if (c_.changed) c_.changed();
  return 1;
}

bool StarbaseView::takeBack() {
  if (GetStarbase(pos_)) return true;
  c_.prompter.messageBox("Invalid starbase data.", {.icon = Icon::None});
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
  if (id != kOk && id != kCancel && id != kSave && id != kPlanet && id != kShips) return {};
  // Applies to kCancel too, so for the host an invalid value keeps the window open.
  if (!takeBack()) return {};
  switch (id) {
    case kSave: {
      // The ID is kept instead of the position, because positions change when the bases are
      // sorted.
      if (!c_.host) return {};
      // The writer sorts the bases by ID: the view stays on the base it shows.
      const int shown = g.hStarbases[static_cast<std::size_t>(pos_ - 1)].wID;
      WriteStarbaseData(c_.prompter, g, g.iPlanetData);
      // GetStarbase also changes planet data, so both tables are written.
      WritePlanetData(c_.prompter, g, g.iPlanetData);
      for (int p = 1; p <= g.iNumStarbases; ++p) {
        if (g.hStarbases[static_cast<std::size_t>(p - 1)].wID == shown) {
          show(p);
          break;
        }
      }
      return {};
    }
    case kPlanet:
    case kShips: {
      const PLANET* planet = PlanetOfId(g, g.hStarbases[static_cast<std::size_t>(pos_ - 1)].wID);
      // A base whose ID matches no planet has nothing to hand to the next view, so the window
      // stays open.
      if (!planet) {
        c_.prompter.beep();
        return {};
      }
      c_.bar.bOK = 1;
      c_.bar.planet = *planet;
      if (id == kPlanet) return {.close = true, .post = kPlanetViewCommand};
      // The ship view starts from the bar's ship, so the ship has to be selected before that view
      // opens.
      SelectLastShipAt(g, c_.bar, *planet);
      return {.close = true, .post = kShipViewCommand};
    }
    default: return {.close = true};  // OK and Escape
  }
}

}  // namespace vt
