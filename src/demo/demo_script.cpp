// The demo game's map script of a player.
#include "demo/demo_script.h"

#include <string>
#include <vector>

namespace vt::demo {

namespace {

// Turns the player's planets into a small script text: OwnPlaces collects their coordinates,
// MapScriptFile hangs each shape and label on the first three of them by fixed offsets, and At
// writes every point as "(x,y)". No random numbers are drawn, so the same host tables give the
// same bytes.
std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The player's planets in table order, their places as the galaxy holds them.
std::vector<std::pair<int, int>> OwnPlaces(const GameState& host, int player) {
  std::vector<std::pair<int, int>> places;
  for (int n = 0; n < host.iNumPlanetData; ++n) {
    const PLANETDATA& d = host.hPlanetData[n];
    if (d.wOwner != player) continue;
    const PLANET& p = host.planet(d.wID);
    places.emplace_back(p.xCoord, p.yCoord);
  }
  return places;
}

}  // namespace

Bytes MapScriptFile(const GameState& host, int player) {
  const std::string& we = host.raceNames(player)[1];
  // The script needs three places. A player with fewer gets made-up ones from the current count:
  // with one planet, the next are (1600,1500) and (1700,1500). The first place is simply the
  // lowest table entry and anchors the sector, the zone and the raiders' marks.
  auto own = OwnPlaces(host, player);
  while (own.size() < 3) own.emplace_back(1500 + 100 * int(own.size()), 1500);
  const auto [hx, hy] = own[0];
  std::vector<std::string> lines{
      "; Map script of the " + we + " (the demo game of Vortanis)",
      ": Lines starting with a semicolon or a colon are comments.",
      "; The sector we claim",
      "Pen(0,0,160) Brush(200,210,255) Polygon " + At(hx - 150, hy + 150) + " " +
          At(hx + 150, hy + 150) + " " + At(hx + 200, hy - 120) + " " + At(hx - 120, hy - 150),
      "; The zone the home fleet guards",
      "Brush(220,240,220) Pen(0,96,0) Circle " + At(hx, hy) + " 60",
      "Pen(0,96,0) Text " + At(hx, hy - 70) + " |^\"Home defence zone\"",
      "; The supply route through our colonies",
      "Pen(160,0,160) Line " + At(own[0].first, own[0].second) + " " +
          At(own[1].first, own[1].second) + " " + At(own[2].first, own[2].second),
      "; Where the raiders were stopped",
      "Pen(200,80,0) Explosion " + At(hx + 90, hy + 90) + " 25",
      "Font 10 700 1 34 \"Helvetica\"",
      "Pen(200,80,0) Text " + At(hx + 90, hy + 120) + " [_\"Raiders stopped\"",
      "Font 9 400 256 18 \"Times\"",
      "Text " + At(own[2].first, own[2].second - 20) + " ]-\"Supply route\"",
  };
  std::string text;
  // The last line ends in CR LF too.
  for (const std::string& l : lines) text += l + "\r\n";
  return Bytes(text.begin(), text.end());
}

}  // namespace vt::demo
