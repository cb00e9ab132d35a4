// The info bar's texts: what the refresh shows of the selection, and the drag checksum.
#include "starmap/info_bar.h"

#include <cmath>
#include <cstdio>

#include "gamefiles/galaxy_files.h"
#include "lib/fixed_text.h"

namespace vt {

namespace {

// Turns the selection in BarInfo into pairs of control id and text, with the host flag choosing
// between the two dialog layouts. Parts without a selection still get a pair with an empty text,
// so that old contents are cleared. The drag functions work out the checksum for a planet position
// that is not stored yet.
bool hasStarbase(const GameState& g, int id) {
  for (int i = 0; i < g.iNumStarbases && i < kNumPlanets; ++i)
    if (g.hStarbases[static_cast<std::size_t>(i)].wID == id) return true;
  return false;
}

std::string hullName(const GameState& g, unsigned type) {
  // Hull types count from 1; 0 and numbers beyond the loaded hulls or kMaxHulls get the "no hull"
  // text instead of a lookup.
  if (type == 0 || type > static_cast<unsigned>(g.iNumHull) || type > kMaxHulls) return szNoHull;
  return cString(g.hull(static_cast<int>(type)).sName);  // all 30 characters, blanks kept
}

std::string raceName(const GameState& g, unsigned race) {
  if (race < 1 || race > kNumRaces) return {};
  return g.raceNames(static_cast<int>(race))[1];
}

}  // namespace

FieldTexts InfoBarTexts(const StarMap& map, bool host) {
  const GameState& g = map.game;
  const INFO_BAR_DATA& bar = map.BarInfo;
  FieldTexts f;

  if (bar.bOK) {
    f.emplace_back(InfoDlgBox::kPlanetName, cString(bar.planet.szPlanetName));
    f.emplace_back(InfoDlgBox::kPlanetId, std::to_string(bar.planet.ID));
    if (host)
      f.emplace_back(InfoDlgBox::kPlaced, GetNumPlan(g));
    else
      f.emplace_back(InfoDlgBox2::kStarbase, hasStarbase(g, bar.planet.ID) ? "Starbase" : "");
  } else {
    f.emplace_back(InfoDlgBox::kPlanetName, "");
    f.emplace_back(InfoDlgBox::kPlanetId, "");
    // The player's starbase marker belongs to the planet and goes with it.
    f.emplace_back(host ? InfoDlgBox::kPlaced : InfoDlgBox2::kStarbase, "");
  }

  if (bar.bOK || bar.bShipOK) {
    // With both a planet and a ship selected, the planet's coordinates are the ones shown.
    const std::uint16_t x = bar.bOK ? std::uint16_t(bar.planet.xCoord) : std::uint16_t(bar.ship.xCoord);
    const std::uint16_t y = bar.bOK ? std::uint16_t(bar.planet.yCoord) : std::uint16_t(bar.ship.yCoord);
    // The text reads the 16 bits as signed, so 65535 shows as -1, while the distance below uses
    // the unsigned value.
    f.emplace_back(InfoDlgBox::kX, std::to_string(static_cast<std::int16_t>(x)));
    f.emplace_back(InfoDlgBox::kY, std::to_string(static_cast<std::int16_t>(y)));
    if (!host) {
      // 64 bits are needed for the squares: a difference of 60000 gives 3600000000, too much for a
      // signed 32-bit value.
      const std::int64_t dX = static_cast<std::int64_t>(x) - bar.xPrev;
      const std::int64_t dY = static_cast<std::int64_t>(y) - bar.yPrev;
      const std::int64_t d2 = dX * dX + dY * dY;
      std::string distance;
      // Only distances above 0 and below 1000 are shown: differences of 3 and 4 give 5.00, while
      // the same point or 1000 and more gives an empty text.
      if (d2 > 0 && d2 < 1000000) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Distr. prev. %.2f lj", std::sqrt(static_cast<double>(d2)));
        distance = buf;
      }
      f.emplace_back(InfoDlgBox2::kDistance, distance);
    }
  } else {
    f.emplace_back(InfoDlgBox::kX, "");
    f.emplace_back(InfoDlgBox::kY, "");
    if (!host) f.emplace_back(InfoDlgBox2::kDistance, "");
  }

  if (host) f.emplace_back(InfoDlgBox::kChecksum, "dChecksum " + std::to_string(bar.dx));

  if (bar.bShipOK) {
    // The fixed-width texts are shown whole, up to a NUL, with their blanks.
    f.emplace_back(InfoDlgBox::kShipName, cString(bar.ship.sName));
    f.emplace_back(InfoDlgBox::kHullName, hullName(g, bar.ship.wShipType));
    f.emplace_back(InfoDlgBox::kRaceName, raceName(g, bar.ship.wRace));
    f.emplace_back(InfoDlgBox::kShipId, std::to_string(bar.ship.wID));
  } else {
    for (const int id : {InfoDlgBox::kShipName, InfoDlgBox::kHullName, InfoDlgBox::kRaceName, InfoDlgBox::kShipId})
      f.emplace_back(id, "");
  }
  return f;
}

std::int32_t DragChecksum(const INFO_BAR_DATA& bar, std::uint16_t X) {
  // This is the sum UpdatePlanet would reach by placing the planet at X, as long as the selection
  // matches its record: dx 50 and a drag from 1000 to 1030 give 80.
  return bar.dx - static_cast<std::int32_t>(bar.planet.xCoord) + X;
}

std::string DragChecksumText(std::int32_t d) {
  if (d > -32000 && d < 32000) return "dChecksum " + std::to_string(d);
  // The division drops the remainder towards zero, so 32999 becomes 32E3 and -32999 becomes -32E3.
  return "dChecksum " + std::to_string(d / 1000) + "E3";
}

}  // namespace vt
