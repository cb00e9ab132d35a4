// The text list of the ship table.
#include "views/ship_list.h"

#include "lib/app_names.h"
#include "lib/names.h"
#include "views/view_names.h"

namespace vt {

namespace {

// A field printed as "%s": its bytes up to a NUL.
std::string printed(std::string bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

std::string ShipListText(const GameState& game, std::string_view createdAt) {
  std::string out = "List of ships in NOVARCH v3.0.\n";
  out += "Created by " + std::string(szAppName) + ", " + std::string(createdAt) + ".\n";
  out += "ID \tFC \tDam \tOwner \tHull                          \tName\n\n";
  for (int i = 0; i < game.iShipCount; ++i) {
    const SHIPDATA& s = game.hShips[static_cast<std::size_t>(i)];
    out += std::to_string(s.wID) + " \t" + printed(std::string(s.sCode, sizeof s.sCode)) + " \t" +
           std::to_string(s.wDamage) + "% \t" + RaceName(game, s.wRace, 2).substr(0, 12) + " \t" +
           printed(HullName(game, s.wShipType)) + "\t" + GetName(s.sName) + "\n";
  }
  return out;
}

}  // namespace vt
