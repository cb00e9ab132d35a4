// A player's result files of the demo game, cut from the host's view.
#include "demo/demo_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "demo/demo_names.h"
#include "demo/demo_universe.h"
#include "gamefiles/log_lines.h"
#include "lib/byte_writer.h"
#include "lib/fixed_text.h"

namespace vt::demo {

namespace {

constexpr int kSensorRange = 200;

std::string FileName(const char* base, int player) {
  return std::string(base) + std::to_string(player) + ".DAT";
}

bool Near(int x1, int y1, int x2, int y2) {
  const long dx = x1 - x2, dy = y1 - y2;
  return dx * dx + dy * dy <= long(kSensorRange) * kSensorRange;
}

// Whether a ship of another race is within sensor range of the player's planets or ships.
bool Seen(const GameState& host, int player, const SHIPDATA& ship) {
  for (int n = 0; n < host.iNumPlanetData; ++n) {
    const PLANETDATA& d = host.hPlanetData[n];
    const PLANET& p = host.planet(d.wID);
    if (d.wOwner == player && Near(p.xCoord, p.yCoord, ship.xCoord, ship.yCoord)) return true;
  }
  for (int s = 0; s < host.iShipCount; ++s) {
    const SHIPDATA& own = host.hShips[s];
    if (own.wRace == player && Near(own.xCoord, own.yCoord, ship.xCoord, ship.yCoord)) return true;
  }
  return false;
}

}  // namespace

std::map<std::string, Bytes> PlayerResultFiles(DemoRandom& rnd, const GameState& host,
                                               int player, int turn) {
  std::map<std::string, Bytes> files;

  Bytes& pdata = files[FileName("PDATA", player)];
  Bytes& bdata = files[FileName("BDATA", player)];
  std::vector<PLANETDATA> planets;
  for (int n = 0; n < host.iNumPlanetData; ++n)
    if (host.hPlanetData[n].wOwner == player) planets.push_back(host.hPlanetData[n]);
  AppendWord(pdata, static_cast<std::uint16_t>(planets.size()));
  for (const auto& d : planets) AppendRecord(pdata, d);
  int bases = 0;
  for (int b = 0; b < host.iNumStarbases; ++b) bases += host.hStarbases[b].wOwner == player;
  AppendWord(bdata, static_cast<std::uint16_t>(bases));
  for (int b = 0; b < host.iNumStarbases; ++b)
    if (host.hStarbases[b].wOwner == player) AppendRecord(bdata, host.hStarbases[b]);

  // The turn file: a time stamp, then the turn number at byte 153.
  Bytes& gen = files[FileName("GEN", player)];
  gen.assign(157, 0);
  const std::string stamp = "12-22-202603:14:15";
  std::memcpy(gen.data(), stamp.data(), stamp.size());
  gen[153] = static_cast<std::uint8_t>(turn & 0xFF);
  gen[154] = static_cast<std::uint8_t>(turn >> 8);
  gen[155] = static_cast<std::uint8_t>(player);

  Bytes& ship = files[FileName("SHIP", player)];
  Bytes& target = files[FileName("TARGET", player)];
  std::vector<const SHIPDATA*> own, seen;
  for (int s = 0; s < host.iShipCount; ++s) {
    const SHIPDATA& sh = host.hShips[s];
    if (sh.wRace == player) own.push_back(&sh);
    else if (Seen(host, player, sh)) seen.push_back(&sh);
  }
  AppendWord(ship, static_cast<std::uint16_t>(own.size()));
  for (const auto* s : own) AppendRecord(ship, *s);
  AppendWord(target, static_cast<std::uint16_t>(seen.size()));
  for (const auto* s : seen) {
    TARGETDATA t{};
    t.wID = s->wID;
    t.wRace = s->wRace;
    t.wWarp = s->wWarp;
    t.xCoord = s->xCoord;
    t.yCoord = s->yCoord;
    t.wHull = s->wShipType;
    const double degrees = std::atan2(double(s->xDis), double(s->yDis)) * 180.0 / 3.14159265358979;
    t.wBearing = static_cast<std::uint16_t>(std::lround(degrees < 0 ? degrees + 360 : degrees) % 360);
    std::memcpy(t.sName, s->sName, sizeof t.sName);
    AppendRecord(target, t);
  }

  // Positions, owners and masses of every ship of the galaxy, by ID.
  Bytes& xy = files[FileName("SHIPXY", player)];
  xy.assign(kMaxShips * sizeof(SHIPXY), 0);
  for (int s = 0; s < host.iShipCount; ++s) {
    const SHIPDATA& sh = host.hShips[s];
    SHIPXY rec{};
    rec.xCoord = sh.xCoord;
    rec.yCoord = sh.yCoord;
    rec.wOwner = sh.wRace;
    rec.wMass = static_cast<std::uint16_t>(ShipMass(host, sh));
    std::memcpy(xy.data() + (sh.wID - 1) * sizeof(SHIPXY), &rec, sizeof rec);
  }

  // The captain's log: foreign ships seen in earlier turns (most are now beyond the
  // sensors, so the log is what names them), lines "%3d %3d %s" with CR LF.
  std::string log;
  for (int s = 0; s < host.iShipCount; ++s) {
    const SHIPDATA& sh = host.hShips[s];
    if (sh.wRace == player || !rnd.chance(30)) continue;
    log += LogFileLine(sh.wID, turn - rnd.between(1, 6), LogText(host, sh));
  }
  // Ships lost in earlier turns, which only the log still remembers; drawn from their own
  // generator so that the rest of the game stays as it was.
  DemoRandom lost(1000003ull * static_cast<std::uint64_t>(player));
  std::vector<bool> used(kMaxShips + 1, false);
  for (int s = 0; s < host.iShipCount; ++s) used[host.hShips[s].wID] = true;
  for (int id = 1, count = 0; id <= kMaxShips && count < 8 && host.iNumHull > 0; ++id) {
    if (used[id] || !lost.chance(10)) continue;
    SHIPDATA wreck{};
    wreck.wRace = static_cast<std::uint16_t>((player + lost.between(0, kNumRaces - 2)) % kNumRaces + 1);
    // One of the hulls its race may build: the first one from a slot drawn on.
    const auto& slots = host.hullSlots(wreck.wRace);
    const int first = lost.between(0, kHullSlots - 1);
    wreck.wShipType = 1;
    for (int k = 0; k < kHullSlots; ++k) {
      const int hull = slots[static_cast<std::size_t>((first + k) % kHullSlots)];
      if (hull < 1 || hull > host.iNumHull) continue;
      wreck.wShipType = static_cast<std::uint16_t>(hull);
      break;
    }
    setField(wreck.sName, ShipName(lost));
    log += LogFileLine(id, std::max(1, turn - lost.between(2, 9)), LogText(host, wreck));
    ++count;
  }
  files[FileName("SHIPS", player)] = Bytes(log.begin(), log.end());
  return files;
}

}  // namespace vt::demo
