// What the planet, starbase and ship views share.
#include "views/object_view.h"

#include <algorithm>

namespace vt {

// Turns scroll moves, list choices and number fields into values a view can use, and hands
// selections on through the info bar. A line and a page both move by one record here, while a
// thumb drag replaces the position outright. The result is clamped last, so LineOn at 5 of 5 stays
// at 5, and an empty table gives 1.
int ScrolledPosition(ScrollCode code, int pos, int thumb, int count) {
  switch (code) {
    case ScrollCode::LineBack:
    case ScrollCode::PageBack: --pos; break;
    case ScrollCode::LineOn:
    case ScrollCode::PageOn: ++pos; break;
    case ScrollCode::Thumb: pos = thumb; break;
  }
  return std::clamp(pos, 1, std::max(count, 1));
}

void SelectItem(DialogControls& dlg, int id, int item, int count) {
  dlg.select(id, item >= 0 && item < count ? item : -1);
}

void TakeChoice(const DialogControls& dlg, int id, Le16& field, int offset) {
  const int selected = dlg.selection(id);
  if (selected >= 0) field = static_cast<std::uint16_t>(selected + offset);
}

std::optional<int> RangedNumber(const DialogControls& dlg, int id, int lowest, int highest) {
  const std::optional<int> v = dlg.getInt(id, lowest < 0);
  if (!v || *v < lowest || *v > highest) return std::nullopt;
  return v;
}

std::int32_t ClampedNumber(const DialogControls& dlg, int id, std::int32_t lowest, std::int32_t highest) {
  return std::clamp(dlg.getLong(id), lowest, highest);
}

ViewStep OpenOnPlanet(INFO_BAR_DATA& bar, const PLANET& planet, int command) {
  bar.bOK = 1;
  bar.planet = planet;
  // The view only asks for this step; closing and posting are left to whoever receives it.
  return {.close = true, .post = command};
}

void SelectLastShipAt(const GameState& game, INFO_BAR_DATA& bar, const PLANET& planet) {
  const auto atPlanet = [&planet](const SHIPDATA& s) { return s.xCoord == planet.xCoord && s.yCoord == planet.yCoord; };
  // LastPosition counts from 1, and game.ship() is given that position unchanged.
  if (const auto p = LastPosition(game.hShips, game.iShipCount, atPlanet)) {
    bar.bShipOK = 1;
    bar.ship = game.ship(*p);
  }
}

}  // namespace vt
