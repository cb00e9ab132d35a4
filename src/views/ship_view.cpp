// The ship view: one ship at a time, in owner and ID order.
#include "views/ship_view.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <cstring>
#include <span>

#include "gamefiles/ship_files.h"
#include "lib/fixed_text.h"
#include "lib/fqsort.h"
#include "lib/names.h"
#include "specs/spec_lists.h"
#include "views/planet_view.h"
#include "views/ship_list.h"
#include "views/view_names.h"

namespace vt {

using namespace ViewShipDlgBox;

namespace {

// Pages through the ship table, checks what was typed and carries out the commands on ships.
// Controls are filled by DisplayShip and read by GetShip, which stores either all values or none;
// paging and all commands but cancel go through GetShip first and stop if it fails. The table is
// kept in owner and ID order by sortAndList, so a position is valid only until the next sort, and
// save and add find their ship again by its bytes. hullOrder_ links the items of the sorted hull
// list to hull numbers, and typedName_ holds a name typed since the last display.
constexpr int kLastBeam = 10, kLastTorp = 10, kKillMission = 4;

// The number fields every role takes back, and those only the host does.
struct NumberField {
  int id;
  Le16 SHIPDATA::*field;
};
constexpr NumberField kCargo[] = {{kTri, &SHIPDATA::wTri},         {kDur, &SHIPDATA::wDur},
                                  {kMol, &SHIPDATA::wMol},         {kSupplies, &SHIPDATA::wSupplies},
                                  {kMoney, &SHIPDATA::wMoney},     {kColonists, &SHIPDATA::wColonists},
                                  {kFuel, &SHIPDATA::wFuel}};
constexpr NumberField kSpecs[] = {{kX, &SHIPDATA::xCoord},
                                  {kY, &SHIPDATA::yCoord},
                                  {kBeams, &SHIPDATA::wBeamWeapons},
                                  {kFighterBays, &SHIPDATA::wFighterBays},
                                  {kTorpBays, &SHIPDATA::wTorpsBays},
                                  {kCrew, &SHIPDATA::wCrew}};

// The galaxy planet at a ship's position (the first of the table), or nullptr.
const PLANET* planetAt(const GameState& g, const SHIPDATA& s) {
  for (const PLANET& planet : g.hPlanets)
    if (planet.xCoord == s.xCoord && planet.yCoord == s.yCoord) return &planet;
  return nullptr;
}

// A name as the list and the field show it: up to a NUL, without the padding.
std::string shownName(const SHIPDATA& s) { return trimmedText(GetName(s.sName)); }

bool sameRecord(const SHIPDATA& a, const SHIPDATA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string note(const GameState& g, const SHIPDATA& s, bool host) {
  if (s.wRace == g.iPlanetData) return "As player, you can not change ship-specifications.";
  return host ? "As host, you may change ship-specifications." : "Ship specifications are worst case guesses.";
}

}  // namespace

// Walks the sorted IDs while they run 1, 2, 3 and so on. With 1, 2, 5 the third is not 3, so the
// candidate is 5 - 1 = 4, the top of the gap; with 1, 2, 3 there is no gap and it is 4 as well.
std::optional<int> NewShipId(const GameState& game) {
  std::vector<int> ids;
  for (int i = 0; i < game.iShipCount; ++i) ids.push_back(game.hShips[static_cast<std::size_t>(i)].wID);
  std::ranges::sort(ids);
  int id = ids.empty() ? 1 : ids.back() + 1;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (ids[k] != static_cast<int>(k) + 1) {
      id = ids[k] - 1;
      break;
    }
  }
  const auto taken = [&ids](int n) { return std::ranges::binary_search(ids, n); };
  // The candidate can be unusable. IDs 1, 2, 2, 5 break the run at the second 2 and give 1, which
  // is taken, and a last ID of 500 gives 501. The search from 1 upwards then decides; in the first
  // case it finds 3.
  if (id >= 1 && id <= kMaxShips && !taken(id)) return id;
  for (int n = 1; n <= kMaxShips; ++n)
    if (!taken(n)) return n;
  return std::nullopt;
}

bool ShipView::open(int) {
  GameState& g = c_.game;
  DialogControls& dlg = c_.dlg;
  if (g.iShipCount == 0) {
    c_.prompter.warn("No ships.\n(SHIP??.DAT file may not have been read).");
    return false;
  }
  if (c_.host) dlg.setItems(kOwner, OwnerItems(g, false));
  // Sorting must come before the search for the info bar's ship, since it moves the records. The
  // host's lists must in turn be filled before show, which looks up the hull in hullOrder_.
  sortAndList();
  pos_ = c_.bar.bShipOK ? positionOf(c_.bar.ship).value_or(1) : 1;
  if (c_.host) fillHostLists();
  dlg.setItems(kMission, {szMission.begin(), szMission.end()});
  show(pos_);
  return true;
}

void ShipView::fillHostLists() {
  const GameState& g = c_.game;
  DialogControls& dlg = c_.dlg;
  // The hulls sorted by name as the list shows them; two hulls of one name stay two items.
  hullOrder_.clear();
  for (int h = 1; h <= std::min<int>(g.iNumHull, kMaxHulls); ++h) hullOrder_.push_back(h);
  std::vector<std::string> names;
  // Filled while hullOrder_ still runs 1, 2, 3, so the name of hull h is at h - 1. The sort below
  // reorders only the numbers, and this index stays valid throughout.
  for (const int h : hullOrder_) names.push_back(HullDisplayName(HullName(g, h)));
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // Compares without regard to case. Hulls of equal name are ordered by number, which gives a
  // definite order and keeps each item tied to one hull.
  std::ranges::sort(hullOrder_, [&names, &lower](int a, int b) {
    const std::string& x = names[static_cast<std::size_t>(a - 1)];
    const std::string& y = names[static_cast<std::size_t>(b - 1)];
    const auto order = std::lexicographical_compare_three_way(
        x.begin(), x.end(), y.begin(), y.end(), [&lower](char l, char r) { return lower(l) <=> lower(r); });
    return order != 0 ? order < 0 : a < b;
  });
  std::vector<std::string> hulls;
  for (const int h : hullOrder_) hulls.push_back(names[static_cast<std::size_t>(h - 1)]);
  dlg.setItems(kHull, hulls);

  // Beams and torpedoes start with an item for none, so their item equals the stored level.
  // Engines have no such item, so level 9 is item 8; DisplayShip and GetShip rely on this
  // difference.
  std::vector<std::string> engines, beams{"No beams"}, torps{"No torps"};
  for (int i = 1; i <= kNumEngines; ++i) engines.push_back(EngineName(g, i));
  for (int i = 1; i <= kNumBeams; ++i) beams.push_back(BeamName(g, i));
  for (int i = 1; i <= kNumTorps; ++i) torps.push_back(TorpName(g, i));
  dlg.setItems(kEngine, engines);
  dlg.setItems(kBeamType, beams);
  dlg.setItems(kTorpType, torps);
}

void ShipView::sortAndList() {
  GameState& g = c_.game;
  // Any position or reference into the table held from before this call may now mean another ship.
  // Callers that want to stay on a ship keep a copy of it and use positionOf afterwards.
  fqsort(g.hShips.data(), g.iShipCount, sort_Race_ships);
  std::vector<std::string> names;
  for (int p = 1; p <= g.iShipCount; ++p) names.push_back(shownName(g.ship(p)));
  c_.dlg.setItems(kName, names);
  c_.dlg.setScrollRange(kScrollBar, 1, g.iShipCount);
}

std::optional<int> ShipView::positionOf(const SHIPDATA& s) const {
  return LastPosition(c_.game.hShips, c_.game.iShipCount, [&s](const SHIPDATA& t) { return sameRecord(t, s); });
}

void ShipView::show(int p) {
  pos_ = p;
  c_.dlg.setScrollPos(kScrollBar, p);
  DisplayShip(p);
}

void ShipView::DisplayShip(int p) {
  GameState& g = c_.game;
  DialogControls& dlg = c_.dlg;
  const SHIPDATA& s = g.ship(p);
  dlg.setText(kCode, fieldBytes(s.sCode));
  const PLANET* planet = planetAt(g, s);
  dlg.setText(kLocation, planet ? cString(planet->szPlanetName) : std::string("Deep space"));
  dlg.setVisible(kPlanet, planet != nullptr);
  dlg.select(kName, p - 1);
  shownName_ = shownName(s);
  dlg.setText(kName, shownName_);
  // Cleared after the name field is filled, so that only typing from here on counts as a new name.
  typedName_.reset();
  if (c_.host) {
    // A hull number that is not in the list selects nothing, and GetShip then leaves the stored
    // hull alone.
    const auto hull = std::ranges::find(hullOrder_, int{s.wShipType});
    dlg.select(kHull, hull == hullOrder_.end() ? -1 : static_cast<int>(hull - hullOrder_.begin()));
    SelectItem(dlg, kOwner, s.wRace - 1, kNumRaces);
    SelectItem(dlg, kEngine, s.wDriveLevel - 1, kNumEngines);
    SelectItem(dlg, kBeamType, s.wBeamLevel, kNumBeams + 1);
    SelectItem(dlg, kTorpType, s.wTorpLevel, kNumTorps + 1);
  } else {
    dlg.setText(kHull, HullDisplayName(HullName(g, s.wShipType)));
    dlg.setText(kOwner, RaceName(g, s.wRace, 0));
    dlg.setText(kEngine, EngineName(g, s.wDriveLevel));
    dlg.setText(kBeamType, s.wBeamLevel == 0 ? std::string("No beams") : BeamName(g, s.wBeamLevel));
    dlg.setText(kTorpType, s.wTorpLevel == 0 ? std::string("No torps") : TorpName(g, s.wTorpLevel));
  }
  SelectItem(dlg, kMission, s.wMission - 1, static_cast<int>(szMission.size()));
  for (const NumberField& f : kCargo) dlg.setInt(f.id, s.*f.field);
  for (const NumberField& f : kSpecs) dlg.setInt(f.id, s.*f.field);
  dlg.setInt(kId, s.wID);
  dlg.setInt(kTorps, s.wTorps);
  dlg.setText(kNote, note(g, s, c_.host));
}

bool ShipView::GetShip(int p) {
  GameState& g = c_.game;
  const DialogControls& dlg = c_.dlg;
  // All input goes into this copy first. A return of false at any check below drops it, so a bad
  // number in one field cannot leave the record half changed.
  SHIPDATA copy = g.ship(p);
  // The name keeps its stored bytes unless the user typed another.
  if (typedName_ && *typedName_ != shownName_) setField(copy.sName, typedName_->substr(0, sizeof copy.sName));
  setField(copy.sCode, dlg.text(kCode).substr(0, sizeof copy.sCode));
  // Reads one number field into the copy and reports whether it was a valid value from 0 to 65535.
  // Used with all_of, it stops at the first bad field.
  const auto number = [&dlg, &copy](const NumberField& f) {
    const auto v = RangedNumber(dlg, f.id, 0, UINT16_MAX);
    if (v) copy.*f.field = static_cast<std::uint16_t>(*v);
    return v.has_value();
  };
  // An owner outside the 11 races selects nothing and is kept, so that the ship can be passed.
  if (c_.host) TakeChoice(dlg, kOwner, copy.wRace, 1);
  if (!std::ranges::all_of(kCargo, number)) return false;
  if (c_.host) {
    if (!std::ranges::all_of(kSpecs, number)) return false;
    TakeChoice(dlg, kEngine, copy.wDriveLevel, 1);
    const int hull = dlg.selection(kHull);
    if (hull >= 0 && hull < static_cast<int>(hullOrder_.size()))
      copy.wShipType = static_cast<std::uint16_t>(hullOrder_[static_cast<std::size_t>(hull)]);
    TakeChoice(dlg, kBeamType, copy.wBeamLevel);
    TakeChoice(dlg, kTorpType, copy.wTorpLevel);
    const auto id = RangedNumber(dlg, kId, 1, kMaxShips);
    if (!id) return false;
    copy.wID = static_cast<std::uint16_t>(*id);
  }
  TakeChoice(dlg, kMission, copy.wMission, 1);
  if (!number({kTorps, &SHIPDATA::wTorps})) return false;

  // Every value is valid. A new ID another ship has already goes to that ship in exchange.
  SHIPDATA& stored = g.ship(p);
  // If this ship has ID 7 and 12 is typed, the ship that had 12 receives 7. This has to happen
  // while stored still holds the old ID, and only after all checks have passed.
  if (copy.wID != stored.wID) {
    for (int q = 1; q <= g.iShipCount; ++q) {
      if (q != p && g.ship(q).wID == copy.wID) {
        g.ship(q).wID = stored.wID;
        break;
      }
    }
  }
  if (c_.host && !sameRecord(copy, stored)) g.edited.ships = true;
  // The info bar has its own copy of the ship, recognised by its bytes, so it must be compared and
  // updated before stored is overwritten. The table is not sorted again here, even after a new
  // owner or ID, which keeps p valid for the callers.
  if (c_.bar.bShipOK && sameRecord(c_.bar.ship, stored)) c_.bar.ship = copy;
  stored = copy;
  shownName_ = shownName(copy);
  typedName_.reset();
  c_.dlg.setItemText(kName, p - 1, shownName_);
  if (c_.changed) c_.changed();
  return true;
}

bool ShipView::takeBack() {
  if (GetShip(pos_)) return true;
  c_.prompter.warn("Invalid ship data");
  return false;
}

// Calls GetShip itself instead of takeBack to give its own message. On failure the scroll bar has
// to be set back, because the view stays on the old ship.
void ShipView::scroll(ScrollCode code, int thumb) {
  if (!GetShip(pos_)) {
    c_.dlg.setScrollPos(kScrollBar, pos_);
    c_.prompter.warn("Invalid ship data!\nCannot scroll.");
    return;
  }
  show(ScrolledPosition(code, pos_, thumb, c_.game.iShipCount));
}

void ShipView::listChosen(int id) {
  if (id == kHull) {
    if (c_.host) fillHullDefaults();
    return;
  }
  if (id != kName) return;
  const int chosen = c_.dlg.selection(kName);
  if (chosen < 0 || chosen >= c_.game.iShipCount) return;
  // What was typed for the ship shown is kept before another is shown.
  if (!takeBack()) {
    // The list already points at the new name, so selection and text return to the ship still
    // shown. The failed GetShip has kept typedName_, so a typed name is not lost.
    c_.dlg.select(kName, pos_ - 1);
    c_.dlg.setText(kName, typedName_.value_or(shownName_));
    return;
  }
  show(chosen + 1);
}

// Changes the controls only; the record follows at the next GetShip, and cancel drops the changes.
// Money, engine, owner and position stay as they are.
void ShipView::fillHullDefaults() {
  const int item = c_.dlg.selection(kHull);
  if (item < 0 || item >= static_cast<int>(hullOrder_.size())) return;
  const HULLSPEC& h = c_.game.hull(hullOrder_[static_cast<std::size_t>(item)]);
  DialogControls& dlg = c_.dlg;
  dlg.setInt(kCrew, h.wCrew);
  dlg.setInt(kFighterBays, h.wFighterBays);
  dlg.setInt(kBeams, h.wBeams);
  dlg.setInt(kTorpBays, h.wTorpsBays);
  dlg.setInt(kTorps, h.wCargo);
  dlg.setInt(kFuel, h.wFuel);
  dlg.select(kBeamType, kLastBeam);
  // A hull with fighter bays gets the item for no torpedoes, any other hull the last torpedo type.
  dlg.select(kTorpType, h.wFighterBays != 0 ? 0 : kLastTorp);
  dlg.select(kMission, kKillMission - 1);
  for (const int id : {kTri, kDur, kMol, kSupplies, kColonists}) dlg.setInt(id, 0);
}

ViewStep ShipView::command(int id) {
  if (id == kCancel) return {.close = true};
  // Commands outside the role, such as a player's save or add, are ignored before anything is
  // taken back. Cancel has returned above, so invalid input cannot keep the user from leaving.
  const bool known = id == kOk || id == kSaveAscii || id == kPlanet || id == kNext ||
                     (c_.host && (id == kSave || id == kRemove || id == kAdd));
  // Every command takes the shown values back first and is not carried out when they fail.
  if (!known || !takeBack()) return {};
  switch (id) {
    case kOk: return {.close = true};
    case kSave: save(); break;
    case kSaveAscii:
      SaveSpecList(c_.prompter, s_.fileDialogs, kSaveShipsTitle, ShipListText(c_.game, s_.createdAt()));
      break;
    case kRemove: remove(); break;
    case kAdd: add(); break;
    case kPlanet: return toPlanet();
    case kNext: nextAtLocation(); break;
    default: break;
  }
  return {};
}

void ShipView::save() {
  GameState& g = c_.game;
  DisplayShip(pos_);
  // Must be a copy: the table is reordered below, and a reference would then show whichever ship
  // has moved into this place.
  const SHIPDATA shown = g.ship(pos_);
  // After a failed write the mark stays set, so the changes still count as unsaved.
  if (WriteShipData(c_.prompter, g, 0)) g.edited.ships = false;
  // The writer sorts the table by ID; the view keeps its order and stays on its ship.
  sortAndList();
  show(positionOf(shown).value_or(pos_));
}

void ShipView::remove() {
  GameState& g = c_.game;
  // The last ship cannot be removed, so the table never becomes empty here and show has a valid
  // position.
  if (g.iShipCount <= 1) {
    c_.prompter.beep();
    return;
  }
  // A ship gone is no longer selected on the map.
  if (c_.bar.bShipOK && sameRecord(c_.bar.ship, g.ship(pos_))) c_.bar.bShipOK = 0;
  // Closes the gap by moving the later ships down one place. With 5 ships and pos_ 2, indexes 2 to
  // 4 go to 1 to 3, the count becomes 4 and index 4 is cleared. Removing ship 5 instead shows ship
  // 4.
  std::copy(g.hShips.begin() + pos_, g.hShips.begin() + g.iShipCount, g.hShips.begin() + (pos_ - 1));
  --g.iShipCount;
  g.hShips[static_cast<std::size_t>(g.iShipCount)] = {};
  c_.dlg.removeItem(kName, pos_ - 1);
  c_.dlg.setScrollRange(kScrollBar, 1, g.iShipCount);
  show(std::min(pos_, g.iShipCount));
  g.edited.ships = true;
  if (c_.changed) c_.changed();
}

void ShipView::add() {
  GameState& g = c_.game;
  // The count is checked first, because the new record is written at index iShipCount and needs a
  // free place there.
  const std::optional<int> id = g.iShipCount < kMaxShips ? NewShipId(g) : std::nullopt;
  if (!id) {
    c_.prompter.messageBox("No more slots!", {.icon = Icon::None});
    return;
  }
  // The new ship starts as a duplicate of the one shown, with its owner, position, hull and cargo;
  // only name, code and ID differ.
  SHIPDATA added = g.ship(pos_);
  setField(added.sName, "New ship " + std::to_string(s_.iNewShipName++));
  setField(added.sCode, "");
  added.wID = static_cast<std::uint16_t>(*id);
  g.hShips[static_cast<std::size_t>(g.iShipCount++)] = added;
  sortAndList();
  // Sorting has moved the new record away from the end, so it is found again by its bytes.
  show(positionOf(added).value_or(pos_));
  g.edited.ships = true;
  if (c_.changed) c_.changed();
}

ViewStep ShipView::toPlanet() {
  // Looked up again because the take back may just have stored new coordinates, while the button's
  // visibility dates from the last display.
  const PLANET* planet = planetAt(c_.game, c_.game.ship(pos_));
  if (!planet) {
    c_.prompter.messageBox("Ship is not in orbit of any planet!", {.icon = Icon::None});
    return {};
  }
  return OpenOnPlanet(c_.bar, *planet, kPlanetViewCommand);
}

// Steps through the table in a circle to the next ship with the same coordinates. With 3 ships,
// position 3 is followed by 3 % 3 + 1 = 1. The search ends at pos_ at the latest, so a ship alone
// at its place is simply shown again.
void ShipView::nextAtLocation() {
  GameState& g = c_.game;
  const SHIPDATA& here = g.ship(pos_);
  int p = pos_;
  do {
    p = p % g.iShipCount + 1;
  } while (p != pos_ && (g.ship(p).xCoord != here.xCoord || g.ship(p).yCoord != here.yCoord));
  show(p);
}

}  // namespace vt
