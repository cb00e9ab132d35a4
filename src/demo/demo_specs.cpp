// Invented hulls, engines, torpedoes and beams of the demo game, with a balanced checksum.
#include "demo/demo_specs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"

namespace vt::demo {

namespace {

// Fills the game's component and hull tables from fixed class lists, with some values varied by
// the random generator. BuildSpecs lets BuildComponents write engines, torpedoes and beams, then
// makes each race's own hulls, then the common ones, and last spreads the missing checksum over
// the balance bytes. MakeHull turns one class row into a hull record. The order matters: hull
// numbers follow creation, and the balance must come after the last hull.
struct HullClass {
  const char* name;
  // Rows are filled by position and all the numbers are int, so two swapped values would still
  // compile. CRUISER reads as mass 180, crew 250, fuel 280, cargo 100, 3 engines, 6 beams, 3
  // torps, 0 bays, tech 6, money 220.
  int mass, crew, fuel, cargo, engines, beams, torps, bays, tech, money;
};

// Six classes every race builds under its own name.
constexpr HullClass kRaceClasses[] = {
    {"SCOUT", 30, 10, 80, 20, 1, 1, 0, 0, 1, 20},
    {"FREIGHTER", 60, 6, 200, 250, 2, 0, 0, 0, 2, 40},
    {"DESTROYER", 110, 120, 150, 60, 2, 4, 2, 0, 4, 120},
    {"CRUISER", 180, 250, 280, 100, 3, 6, 3, 0, 6, 220},
    {"CARRIER", 320, 600, 450, 150, 4, 6, 0, 8, 8, 400},
    {"BATTLESHIP", 420, 900, 600, 200, 6, 9, 6, 0, 10, 560},
};
// Must equal the number of rows in kRaceClasses; it is also the first slot that BuildSpecs gives
// to common hulls.
constexpr int kRaceHulls = 6;

// Classes of common hulls that any race may be given.
constexpr HullClass kCommonClasses[] = {
    {"SURVEY PROBE", 15, 2, 40, 5, 1, 0, 0, 0, 1, 8},
    {"MEDIUM TRANSPORT", 90, 12, 300, 400, 3, 0, 0, 0, 3, 70},
    {"ESCORT FRIGATE", 80, 60, 120, 40, 2, 3, 1, 0, 3, 90},
    {"MINE LAYER", 120, 80, 200, 90, 2, 2, 4, 0, 5, 150},
    {"HEAVY TANKER", 200, 30, 1200, 300, 4, 0, 0, 0, 5, 160},
    {"LIGHT CARRIER", 220, 300, 300, 120, 3, 2, 0, 4, 7, 300},
};
constexpr const char* kCommonMarks[] = {"MK I", "MK II", "MK III", "MK IV", "ALPHA", "BETA"};

std::string Upper(std::string s) {
  // toupper is undefined for negative characters, hence the unsigned char parameter.
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

HULLSPEC MakeHull(std::string_view name, const HullClass& c, int picture, DemoRandom& rnd) {
  HULLSPEC h{};
  setField(h.sName, name);
  // Shifts a value by up to 10 percent in whole numbers: 110 with a draw of -7 gives 110 - 7 =
  // 103. Values below 10 come out unchanged because the division cuts the shift to 0, but they
  // still use up a draw.
  const auto vary = [&](int v) { return std::max(0, v + v * rnd.between(-10, 10) / 100); };
  h.wPicture = static_cast<std::uint16_t>(picture);
  // Minerals derive from the class mass, not from the varied wMass: mass 110 gives a base of 110 /
  // 3 + 5 = 41 here.
  h.wTri = static_cast<std::uint16_t>(vary(c.mass / 3 + 5));
  h.wDur = static_cast<std::uint16_t>(vary(c.mass / 4 + 3));
  h.wMol = static_cast<std::uint16_t>(vary(c.mass / 5 + 2));
  h.wFuel = static_cast<std::uint16_t>(vary(c.fuel));
  h.wCrew = static_cast<std::uint16_t>(vary(c.crew));
  h.wEngines = static_cast<std::uint16_t>(c.engines);
  h.wMass = static_cast<std::uint16_t>(vary(c.mass));
  h.wTechLevel = static_cast<std::uint16_t>(c.tech);
  h.wCargo = static_cast<std::uint16_t>(vary(c.cargo));
  h.wFighterBays = static_cast<std::uint16_t>(c.bays);
  h.wTorpsBays = static_cast<std::uint16_t>(c.torps);
  h.wBeams = static_cast<std::uint16_t>(c.beams);
  h.wMoney = static_cast<std::uint16_t>(vary(c.money));
  return h;
}

void BuildComponents(DemoRandom& rnd, GameState& game) {
  static constexpr const char* kEngines[] = {
      "Ember Drive",       "Ion Sail 2",        "Ion Sail 3",
      "Fusion Kettle 4",   "Fusion Kettle 5",   "Graviton Coil 6",
      "Graviton Coil 7",   "Tachyon Weave 8",   "Quiet Star Drive"};
  // The name list has nine entries, so kNumEngines must not be larger.
  for (int e = 0; e < kNumEngines; ++e) {
    ENGSPEC& s = game.Engine[e];
    setField(s.sName, kEngines[e]);
    s.wCost = static_cast<std::uint16_t>(1 + e * e * 12);
    s.wTri = static_cast<std::uint16_t>(5 + e * 2);
    s.wDur = static_cast<std::uint16_t>(1 + e * 3);
    s.wMol = static_cast<std::uint16_t>(e * 4);
    s.wTechLevel = static_cast<std::uint16_t>(e + 1);
    for (int w = 1; w <= 9; ++w) {
      // Better engines burn less at the warps they were built for.
      const int fuel = w * w * (1000 - e * 95) / 9 + rnd.between(0, 40);
      // Engine e runs at a third of the fuel up to warp e + 1. For e = 8 at warp 9 the base is 81
      // * 240 / 9 = 2160, so with a draw of 0 it stores 720.
      s.lFuelUse[w - 1] = w <= e + 1 ? fuel / 3 : fuel;
    }
  }
  static constexpr const char* kTorps[] = {"Spark Dart",    "Pulse Torpedo", "Needle Torpedo",
                                           "Fission Lance", "Hornet Swarm",  "Plasma Torpedo",
                                           "Gravity Mine",  "Quark Torpedo", "Nova Torpedo",
                                           "Singularity"};
  static constexpr const char* kBeams[] = {"Cutting Laser",  "Ion Lance",     "Phase Beam",
                                           "Maser Array",    "Flux Cannon",   "Particle Ray",
                                           "Disruptor",      "Meson Beam",    "Graviton Lash",
                                           "Radiant Spear"};
  // Torpedoes and beams follow plain formulas without random draws, so changing them leaves later
  // draws alone.
  for (int t = 0; t < kNumTorps; ++t) {
    TORPSPEC& s = game.Torp[t];
    setField(s.sName, kTorps[t]);
    s.wUnkown = static_cast<std::uint16_t>(t % 3);
    s.wCost = static_cast<std::uint16_t>(1 + t * 6);
    s.wTri = s.wDur = s.wMol = static_cast<std::uint16_t>(1 + t / 2);
    s.wMass = static_cast<std::uint16_t>(2 + t);
    s.wTechLevel = static_cast<std::uint16_t>(t + 1);
    s.wKill = static_cast<std::uint16_t>(4 + t * 7);
    s.wExplosive = static_cast<std::uint16_t>(3 + t * 9);
  }
  for (int b = 0; b < kNumBeams; ++b) {
    BEAMSPEC& s = game.Beam[b];
    setField(s.sName, kBeams[b]);
    s.wCost = static_cast<std::uint16_t>(1 + b * 9);
    s.wTri = static_cast<std::uint16_t>(1 + b);
    s.wDur = static_cast<std::uint16_t>(b / 2);
    s.wMol = static_cast<std::uint16_t>(b / 3);
    s.wMass = static_cast<std::uint16_t>(1 + b);
    s.wTechLevel = static_cast<std::uint16_t>(b + 1);
    s.wKill = static_cast<std::uint16_t>(3 + b * 6);
    s.wExplosive = static_cast<std::uint16_t>(2 + b * 5);
  }
}

}  // namespace

void BuildSpecs(DemoRandom& rnd, GameState& game) {
  BuildComponents(rnd, game);
  game.iNumHull = 0;
  game.wHullOwner = {};
  int picture = 1;
  for (int r = 0; r < kNumRaces; ++r) {
    const std::string adjective = Upper(game.szRaceNames[r][2]);
    for (int c = 0; c < kRaceHulls; ++c) {
      game.hHullSpec[game.iNumHull] =
          MakeHull(adjective + " " + kRaceClasses[c].name, kRaceClasses[c], picture++, rnd);
      // The increment comes after the record is stored, so the slot holds the hull's number
      // counted from 1, and 0 stays free for an empty slot. Race index 2, class 3 gets hull 2 * 6
      // + 3 + 1 = 16.
      game.wHullOwner[r][c] = static_cast<std::uint16_t>(++game.iNumHull);
    }
  }
  // Common hulls until the balance fields can bring the checksum to its value: each pair
  // of balance bytes adds up to 510, and the window is far wider than one hull's bytes.
  const int firstCommon = game.iNumHull;
  // The checksum is taken again after each added hull. With 100 hulls, for example, the balance
  // bytes can make up at most 51000.
  while (kSpecCheckSum - GetHullCheckSum(game) > 510 * game.iNumHull &&
         game.iNumHull < kMaxHulls) {
    const int k = game.iNumHull - firstCommon;
    const HullClass& c = kCommonClasses[k % std::size(kCommonClasses)];
    // The mark changes after each full round of classes: k = 13 is class 1 with mark 2, "MEDIUM
    // TRANSPORT MK III". Names repeat from k = 36 on.
    const std::string name =
        std::string(c.name) + " " + kCommonMarks[(k / std::size(kCommonClasses)) % 6];
    game.hHullSpec[game.iNumHull++] = MakeHull(name, c, picture++, rnd);
  }
  // Each race may also build a handful of the common hulls.
  for (int r = 0; r < kNumRaces; ++r) {
    // Fills slots 6 to 13, which together with the race's own six are the 14 slots BuildHostTables
    // draws from. The modulo wraps over the common hulls, so at least one must exist.
    for (int s = kRaceHulls; s < kRaceHulls + 8; ++s) {
      game.wHullOwner[r][s] =
          static_cast<std::uint16_t>(firstCommon + 1 + (r * 3 + s) % (game.iNumHull - firstCommon));
    }
  }
  std::int32_t delta = kSpecCheckSum - GetHullCheckSum(game);
  // Hulls are filled up from the first one until nothing is missing: a delta of 600 puts 255 and
  // 255 in the first hull, 90 and 0 in the second, and the rest keep 0.
  for (int h = 0; h < game.iNumHull && delta > 0; ++h) {
    const auto lo = static_cast<std::uint8_t>(std::min<std::int32_t>(delta, 255));
    delta -= lo;
    const auto hi = static_cast<std::uint8_t>(std::min<std::int32_t>(delta, 255));
    delta -= hi;
    game.hHullSpec[h].wUnkown.b[0] = lo;
    game.hHullSpec[h].wUnkown.b[1] = hi;
  }
}

}  // namespace vt::demo
