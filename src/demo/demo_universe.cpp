// The host's view of the demo game: galaxy, planet economies, starbases and ships.
#include "demo/demo_universe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "demo/demo_names.h"
#include "gamefiles/galaxy_files.h"
#include "lib/fixed_text.h"

namespace vt::demo {

namespace {

// Fills the host's tables from one random stream in two steps. BuildGalaxy places and names the
// planets and chooses the home worlds; BuildHostTables deals planets out to the races around those
// homes, and its local owner table then steers the planet data, the starbases and the fleets.
// Ships also read the hull tables, so these must be filled first. Since both steps share the
// generator, adding, removing or reordering a single draw changes everything drawn after it.
// ShipMass only reads the finished tables.
constexpr int kXFrom = 800, kXTo = 3200, kYFrom = 900, kYTo = 3100;
constexpr const char* kGalaxyName = "The Vortanis demo nebula (synthetic)";

// The distance stays squared, which keeps the order of distances without a root; limits compared
// with it must be squared too, as in 22 * 22.
std::int64_t Dist2(const PLANET& a, const PLANET& b) {
  const std::int64_t dx = int(a.xCoord) - int(b.xCoord), dy = int(a.yCoord) - int(b.yCoord);
  return dx * dx + dy * dy;
}

std::string Code(DemoRandom& rnd) {
  static constexpr char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
  std::string s(3, ' ');
  for (char& c : s) c = kChars[rnd.between(0, static_cast<int>(sizeof kChars) - 2)];
  return s;
}

std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

HomeWorlds BuildGalaxy(DemoRandom& rnd, GameState& game) {
  const auto names = PlanetNames(rnd);
  // A two-armed spiral with a sprinkle of field stars, kept apart by at least 22 units.
  const double cx = (kXFrom + kXTo) / 2.0, cy = (kYFrom + kYTo) / 2.0;
  for (int n = 0; n < kNumPlanets; ++n) {
    PLANET& p = game.hPlanets[n];
    setCString(p.szPlanetName, names[n]);
    p.ID = static_cast<std::int16_t>(n + 1);
    // Draws a place again while it is too close to an earlier planet. The 202nd try (attempt 201)
    // is kept even when crowded, so the loop ends in a full region too.
    for (int attempt = 0;; ++attempt) {
      double x, y;
      if (rnd.chance(80)) {
        // Along one of two logarithmic arms, scattered across their width.
        const double t = 0.3 + rnd.unit() * 5.9;
        const double arm = rnd.chance(50) ? 0.0 : 3.14159265;
        // With t from 0.3 to 6.2 the radius grows from about 111 to about 932 units. The scatter
        // grows along with it, from about 34 to about 100 units either way, so the arms widen
        // outwards.
        const double r = 100.0 * std::exp(0.36 * t);
        const double spread = 25.0 + r * 0.08;
        x = cx + r * std::cos(t + arm) + rnd.between(-100, 100) * spread / 100.0;
        y = cy + r * std::sin(t + arm) * 0.9 + rnd.between(-100, 100) * spread / 100.0;
      } else {
        x = rnd.between(kXFrom + 40, kXTo - 40);
        y = rnd.between(kYFrom + 40, kYTo - 40);
      }
      x = std::clamp(x, kXFrom + 20.0, kXTo - 20.0);
      y = std::clamp(y, kYFrom + 20.0, kYTo - 20.0);
      // The coordinates are cut to whole numbers before the distance test, so the test sees
      // exactly the values that are stored.
      p.xCoord = U16(static_cast<int>(x));
      p.yCoord = U16(static_cast<int>(y));
      // Only the n planets already placed are compared. Including planet n itself would give
      // distance 0 and make every place look crowded.
      const bool crowded = std::any_of(game.hPlanets.begin(), game.hPlanets.begin() + n,
                                       [&](const PLANET& q) { return Dist2(p, q) < 22 * 22; });
      if (!crowded || attempt > 200) break;
    }
  }
  // A few planets the host has taken off the map.
  for (int n : {77, 154, 231, 308, 385, 462}) game.hPlanets[n].bUnplaced = 1;

  game.wGalaxyXFrom = kXFrom;
  game.wGalaxyXTo = kXTo;
  game.wGalaxyYFrom = kYFrom;
  game.wGalaxyYTo = kYTo;
  SetGalaxyRangeAndName(game, kGalaxyName);

  // Home worlds spread out: each next one the placed planet farthest from those chosen.
  HomeWorlds homes{};
  // The first home is the planet with the smallest sum of coordinates, towards the low corner of
  // the map; 1 is added because homes holds planet numbers, not table indexes.
  homes[0] = 1 + static_cast<int>(std::min_element(game.hPlanets.begin(), game.hPlanets.end(),
                                                   [](const PLANET& a, const PLANET& b) {
                                                     return a.xCoord + a.yCoord <
                                                            b.xCoord + b.yCoord;
                                                   }) -
                                  game.hPlanets.begin());
  for (int r = 1; r < kNumRaces; ++r) {
    // For each candidate, nearest becomes the squared distance to its closest chosen home, and the
    // candidate with the largest such value wins. Starting at -1 lets the first placed planet win
    // at once, and the strict comparison keeps the lower number on a tie.
    std::int64_t best = -1;
    for (int n = 0; n < kNumPlanets; ++n) {
      if (game.hPlanets[n].bUnplaced) continue;
      // 64 bits on every system (a long has 32 on Windows).
      std::int64_t nearest = std::int64_t{1} << 40;
      for (int k = 0; k < r; ++k) nearest = std::min(nearest, Dist2(game.hPlanets[n], game.planet(homes[k])));
      if (nearest > best) best = nearest, homes[r] = n + 1;
    }
  }
  return homes;
}

void BuildHostTables(DemoRandom& rnd, const HomeWorlds& homes, GameState& game) {
  // Owner of each planet: every race takes its home world and the 9 to 13 nearest planets.
  std::array<int, kNumPlanets> owner{};
  // The races choose in turn, so a later race skips planets already taken and reaches further out.
  // In owner, 0 means nobody and r + 1 is the race number.
  for (int r = 0; r < kNumRaces; ++r) {
    const PLANET& home = game.planet(homes[r]);
    std::vector<int> order(kNumPlanets);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) {
      return Dist2(home, game.hPlanets[a]) < Dist2(home, game.hPlanets[b]);
    });
    int taken = 0;
    // The home world counts in this number: at distance 0 it sorts to the front. Eleven races take
    // at most 154 of the 494 placed planets, so each finds as many as it wants.
    const int want = rnd.between(10, 14);
    for (int n : order) {
      if (taken == want) break;
      if (owner[n] == 0 && !game.hPlanets[n].bUnplaced) owner[n] = r + 1, ++taken;
    }
  }

  for (int n = 0; n < kNumPlanets; ++n) {
    PLANETDATA& d = game.hPlanetData[n];
    d = {};
    const bool home = std::ranges::find(homes, n + 1) != homes.end();
    d.wOwner = U16(owner[n]);
    d.wID = U16(n + 1);
    setField(d.sCode, Code(rnd));
    // Planets without an owner keep the zeros set above in these fields; the minerals below are
    // drawn for every planet, owned or not.
    if (owner[n]) {
      d.wMines = U16(home ? rnd.between(150, 300) : rnd.between(5, 60));
      d.wFactories = U16(home ? rnd.between(200, 400) : rnd.between(10, 90));
      d.wDefense = U16(home ? rnd.between(100, 250) : rnd.between(0, 40));
      d.lColonists = home ? rnd.between(20000, 60000) : rnd.between(50, 4000);
      d.lSupplies = rnd.between(0, 900);
      d.lMoney = rnd.between(0, 5000);
      d.wColTax = U16(rnd.between(0, 15));
      d.iColStatus = static_cast<std::int16_t>(rnd.between(40, 100));
    }
    d.lFuel = rnd.between(0, 800);
    d.lTri = rnd.between(0, 600);
    d.lDur = rnd.between(0, 500);
    d.lMol = rnd.between(0, 400);
    d.lFuel_P = rnd.between(100, 8000);
    d.lTri_P = rnd.between(100, 6000);
    d.lDur_P = rnd.between(100, 5000);
    d.lMol_P = rnd.between(100, 4000);
    d.wFuel_D = U16(rnd.between(10, 95));
    d.wTri_D = U16(rnd.between(10, 95));
    d.wDur_D = U16(rnd.between(10, 95));
    d.wMol_D = U16(rnd.between(10, 95));
    // Home worlds get no natives, and because the test stops at home, no chance is drawn for them
    // either.
    if (!home && rnd.chance(35)) {
      d.lNatives = rnd.between(500, 40000);
      d.wRace = U16(rnd.between(1, 9));
      d.wGov = U16(rnd.between(0, 9));
      d.wNativeTax = U16(rnd.between(0, 12));
      d.iNativeStatus = static_cast<std::int16_t>(rnd.between(-20, 100));
    }
    d.wPlanet = U16(100 - rnd.between(0, 100));
  }
  game.iNumPlanetData = kNumPlanets;

  // Starbases: every home world and about eight colonies of each race.
  game.iNumStarbases = 0;
  // A home world has its base for certain, while each colony has a 90 percent chance. The bases
  // fill hStarbases without gaps, in order of planet number.
  for (int n = 0; n < kNumPlanets; ++n) {
    const bool home = std::ranges::find(homes, n + 1) != homes.end();
    if (owner[n] == 0 || (!home && !rnd.chance(90))) continue;
    BASE_DATA& b = game.hStarbases[game.iNumStarbases++];
    b = {};
    b.wID = U16(n + 1);
    b.wOwner = U16(owner[n]);
    b.wDefence = U16(rnd.between(0, 200));
    b.wDamage = U16(rnd.chance(20) ? rnd.between(1, 60) : 0);
    b.wTechEngine = U16(rnd.between(1, 10));
    b.wTechHull = U16(rnd.between(1, 10));
    b.wTechBeam = U16(rnd.between(1, 10));
    b.wTechTorp = U16(rnd.between(1, 10));
    for (auto& e : b.wEngines) e = U16(rnd.chance(30) ? rnd.between(1, 6) : 0);
    for (auto& h : b.wHulls) h = U16(rnd.chance(15) ? rnd.between(1, 3) : 0);
    for (auto& w : b.wBeams) w = U16(rnd.chance(20) ? rnd.between(1, 8) : 0);
    for (auto& l : b.wTLaunchers) l = U16(rnd.chance(20) ? rnd.between(1, 6) : 0);
    for (auto& t : b.wTorps) t = U16(rnd.chance(25) ? rnd.between(5, 60) : 0);
    b.wFighters = U16(rnd.between(0, 40));
    b.wMission = U16(rnd.between(0, 6));
    // In the other half of the bases these six fields stay 0.
    if (rnd.chance(50)) {
      b.wShip = U16(rnd.between(1, 6));
      b.wEngineLevel = U16(rnd.between(1, 9));
      b.wBeamLevel = U16(rnd.between(1, 10));
      b.wBeamOnShip = U16(rnd.between(0, 4));
      b.wTorpLevel = U16(rnd.between(1, 10));
      b.wTorpOnShip = U16(rnd.between(0, 2));
    }
  }

  // Ships: a shuffled set of IDs, each race's fleet around its planets or on its way.
  std::vector<int> ids(kMaxShips);
  std::iota(ids.begin(), ids.end(), 1);
  // A Fisher-Yates shuffle written out with rnd, because std::shuffle may give different orders in
  // different libraries. Each ID occurs once, so no two ships can share one.
  for (int i = kMaxShips - 1; i > 0; --i) std::swap(ids[i], ids[rnd.between(0, i)]);
  game.iShipCount = 0;
  for (int r = 0; r < kNumRaces; ++r) {
    std::vector<int> planets;
    for (int n = 0; n < kNumPlanets; ++n)
      if (owner[n] == r + 1) planets.push_back(n);
    // Eleven fleets of at most 35 make up to 385 ships; hShips and ids must have room for them.
    const int fleet = rnd.between(20, 35);
    for (int k = 0; k < fleet; ++k) {
      SHIPDATA& s = game.hShips[game.iShipCount];
      s = {};
      // The count moves on only here, after s was bound to the entry, so the ship and its ID use
      // the same index.
      s.wID = U16(ids[game.iShipCount++]);
      s.wRace = U16(r + 1);
      setField(s.sCode, Code(rnd));
      // Most ships stay near home; scouts and raiders roam near the planets of others.
      int anchor = planets[rnd.between(0, static_cast<int>(planets.size()) - 1)];
      if (rnd.chance(20)) {
        // Draws again until the planet belongs to another race. This ends because the other races
        // own planets as well.
        do anchor = rnd.between(0, kNumPlanets - 1);
        while (owner[anchor] == 0 || owner[anchor] == r + 1);
      }
      const PLANET& at = game.hPlanets[anchor];
      const bool inOrbit = rnd.chance(45);
      // Planets lie at least 20 units inside the range, so an offset of 160 gives x from 660 to
      // 3340 and y from 760 to 3240, which never falls below zero in the unsigned field.
      s.xCoord = U16(at.xCoord + (inOrbit ? 0 : rnd.between(-160, 160)));
      s.yCoord = U16(at.yCoord + (inOrbit ? 0 : rnd.between(-160, 160)));
      s.wWarp = U16(inOrbit ? 0 : rnd.between(1, 9));
      if (s.wWarp) {
        // The heading runs from the positive y axis towards positive x, hence sine for x and
        // cosine for y; the target bearing is worked out by the same convention. At warp 5 the
        // reach is 25, and a heading of 60 degrees gives 21.65 and 12.5, cut to 21 and 12.
        const double heading = rnd.unit() * 6.2831853;
        const int reach = s.wWarp * s.wWarp;  // where the ship gets in one turn
        s.xDis = static_cast<std::int16_t>(reach * std::sin(heading));
        s.yDis = static_cast<std::int16_t>(reach * std::cos(heading));
      }
      // The first 14 slots of every race must hold valid hull numbers, as the hull is looked up
      // without a check.
      const int slot = rnd.between(0, 13);
      const int hull = game.wHullOwner[r][slot];
      const HULLSPEC& h = game.hull(hull);
      s.wShipType = U16(hull);
      s.wDriveLevel = U16(rnd.between(1, 9));
      // Weapons stay within what the hull can carry. A draw of 0 also leaves the level at 0, so a
      // ship without a weapon reports no level for it.
      s.wBeamWeapons = U16(h.wBeams ? rnd.between(0, h.wBeams) : 0);
      s.wBeamLevel = U16(s.wBeamWeapons ? rnd.between(1, 10) : 0);
      s.wFighterBays = h.wFighterBays;
      s.wTorpsBays = U16(h.wTorpsBays ? rnd.between(0, h.wTorpsBays) : 0);
      s.wTorpLevel = U16(s.wTorpsBays ? rnd.between(1, 10) : 0);
      // One field serves both kinds of ship, so either torpedo tubes or fighter bays are enough to
      // fill it.
      s.wTorps = U16(s.wTorpsBays || s.wFighterBays ? rnd.between(0, 60) : 0);
      s.wMission = U16(rnd.between(1, 9));
      s.wDamage = U16(rnd.chance(20) ? rnd.between(1, 80) : 0);
      s.wCrew = h.wCrew;
      s.wColonists = U16(rnd.chance(25) ? rnd.between(1, 120) : 0);
      setField(s.sName, ShipName(rnd));
      s.wFuel = U16(rnd.between(0, h.wFuel));
      s.wTri = U16(rnd.between(0, 40));
      s.wDur = U16(rnd.between(0, 40));
      s.wMol = U16(rnd.between(0, 40));
      s.wSupplies = U16(rnd.between(0, 60));
      s.wMoney = U16(rnd.between(0, 300));
    }
  }
}

int ShipMass(const GameState& game, const SHIPDATA& ship) {
  const int hull = ship.wShipType;
  // A hull number outside 1 to iNumHull counts as mass 50 instead of being looked up. Fuel,
  // torpedoes and money add nothing: a hull of 120 with 10 wTri, 20 supplies and 8 colonists gives
  // 158.
  const int base = hull >= 1 && hull <= game.iNumHull ? int(game.hull(hull).wMass) : 50;
  return base + ship.wTri + ship.wDur + ship.wMol + ship.wSupplies + ship.wColonists;
}

}  // namespace vt::demo
