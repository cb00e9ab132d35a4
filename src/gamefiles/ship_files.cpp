// Ships of a role: SHIP, and for a player TARGET, SHIPXY and the captain's log SHIPS.
#include "gamefiles/ship_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gamefiles/file_write.h"
#include "gamefiles/id_slots.h"
#include "gamefiles/log_lines.h"
#include "lib/byte_reader.h"
#include "lib/fixed_text.h"
#include "lib/fqsort.h"
#include "lib/game_paths.h"

namespace vt {

namespace {

// SHIP and TARGET start with a count word; SHIP.HST's is never changed.
constexpr std::size_t kCountWord = 2;
// Degrees to radians, as the game's own reader converts a bearing.
constexpr double kDegToRad = 0.01745;

std::string withPath(std::string_view before, const std::string& path, std::string_view after) {
  return std::string(before) + path + std::string(after);
}

int tableCount(const GameState& game) { return std::clamp(game.iShipCount, 0, kMaxShips); }

// The hull a number refers to, if it lies within the hull table.
const HULLSPEC* hullOf(const GameState& game, int number) {
  const int count = std::clamp<int>(game.iNumHull, 0, kMaxHulls);
  if (number < 1 || number > count) return nullptr;
  return &game.hull(number);
}

// The fields of a foreign ship that its hull tells: mounts, bays, crew and, for a ship with
// bays or launchers, a full cargo hold of torpedoes or fighters.
void takeHullFields(SHIPDATA& ship, const HULLSPEC& hull) {
  ship.wBeamWeapons = hull.wBeams;
  ship.wFighterBays = hull.wFighterBays;
  ship.wTorpsBays = hull.wTorpsBays;
  ship.wCrew = hull.wCrew;
  ship.wTorps = (ship.wFighterBays != 0 || ship.wTorpsBays != 0) ? std::uint16_t(hull.wCargo)
                                                                 : std::uint16_t(0);
}

// A 16-bit displacement: the product truncated toward zero, then wrapped like a C cast.
std::int16_t displacement(double factor, std::uint16_t warp2) {
  return static_cast<std::int16_t>(static_cast<long>(factor * warp2));
}

SHIPDATA shipFromTarget(const GameState& game, const TARGETDATA& t) {
  SHIPDATA s{};
  std::copy_n(t.sName, sizeof s.sName, s.sName);
  std::copy_n(" ? ", 3, s.sCode);
  s.wID = t.wID;
  s.wRace = t.wRace;
  s.xCoord = t.xCoord;
  s.yCoord = t.yCoord;
  s.wWarp = t.wWarp;
  s.wShipType = t.wHull;
  s.wDriveLevel = t.wWarp;  // the warp stands in for the engine type, which is not known
  const std::uint16_t warp = t.wWarp;
  // The game squares the warp in 16 bits; the product is formed in 64 so that no warp
  // overflows it.
  const auto warp2 = static_cast<std::uint16_t>(std::uint64_t{warp} * warp);
  const double angle = static_cast<double>(std::uint16_t(t.wBearing)) * kDegToRad;
  s.xDis = displacement(std::sin(angle), warp2);
  s.yDis = displacement(std::cos(angle), warp2);
  // A hull number outside the hull table leaves the hull's fields 0.
  if (const HULLSPEC* hull = hullOf(game, t.wHull)) takeHullFields(s, *hull);
  s.wBeamLevel = 0xFFFF;
  s.wTorpLevel = 0xFFFF;
  return s;
}

SHIPDATA shipFromPosition(int id, const SHIPXY& p) {
  SHIPDATA s{};
  std::copy_n(" ? ", 3, s.sCode);
  s.wID = static_cast<std::uint16_t>(id);
  setField(s.sName, std::to_string(std::uint16_t(p.wMass)) + " Kt");
  s.xCoord = p.xCoord;
  s.yCoord = p.yCoord;
  s.wRace = p.wOwner;
  s.wBeamLevel = 0xFFFF;
  s.wTorpLevel = 0xFFFF;
  return s;
}

bool hasShip(const GameState& game, int id) {
  return std::any_of(game.hShips.begin(), game.hShips.begin() + game.iShipCount,
                     [id](const SHIPDATA& s) { return s.wID == id; });
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
  });
}

// Gives the position-only ships (from firstPosition on) the name and hull the log holds
// for them: a line's text longer than 44 characters carries both.
void completeFromLog(GameState& game, const Bytes& log, int firstPosition) {
  const std::string_view all(reinterpret_cast<const char*>(log.data()), log.size());
  const int hulls = std::clamp<int>(game.iNumHull, 0, kMaxHulls);
  ForEachLogLine(all, [&](const LogLine& line) {
    const std::string_view text = line.text;
    if (line.id < 1 || line.id > kMaxShips || text.size() <= kLogNameOffset) return;
    const std::string_view hullName = text.substr(kLogHullOffset, kLogHullWidth);
    const std::string_view shipName = text.substr(kLogNameOffset, sizeof(SHIPDATA::sName));
    for (int i = firstPosition; i < game.iShipCount; ++i) {
      SHIPDATA& ship = game.hShips[static_cast<std::size_t>(i)];
      if (ship.wID != line.id) continue;
      std::copy(shipName.begin(), shipName.end(), ship.sName);  // the rest of sName stays
      // Every hull is compared; of several that match, the last one wins.
      for (int h = 0; h < hulls; ++h) {
        const HULLSPEC& hull = game.hHullSpec[static_cast<std::size_t>(h)];
        if (!equalsIgnoreCase(hullName, std::string_view(hull.sName, sizeof hull.sName))) continue;
        ship.wShipType = static_cast<std::uint16_t>(h + 1);
        takeHullFields(ship, hull);
      }
    }
  });
}

}  // namespace

int sort_ID_ships(const SHIPDATA* a, const SHIPDATA* b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wID - b->wID));
}

int sort_Race_ships(const SHIPDATA* a, const SHIPDATA* b) {
  const int race = static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wRace - b->wRace));
  return race != 0 ? race : sort_ID_ships(a, b);
}

SHIPDATA EmptyShipSlot(int id) {
  SHIPDATA s{};
  s.wID = static_cast<std::uint16_t>(id);
  std::copy_n("MOO", 3, s.sCode);
  setField(s.sName, "Vortanis II");
  return s;
}

std::vector<SHIPDATA> OwnShipRecords(std::span<const std::uint8_t> file, int iPlayer) {
  // SHIP.HST holds all 500 slots whatever its count says. Reading stops at the first short
  // record and when the table is full; empty slots are left out.
  ByteReader ships(file);
  const int count = ships.readWord(0);
  const int records = iPlayer == 0 ? kMaxShips : count;
  std::vector<SHIPDATA> own;
  SHIPDATA slot{};
  for (int i = 0; i < records && own.size() < std::size_t{kMaxShips}; ++i) {
    if (!ships.readRecord(slot)) break;
    if (slot.wRace != 0) own.push_back(slot);
  }
  return own;
}

std::vector<TARGETDATA> TargetRecords(std::span<const std::uint8_t> file, int room) {
  ByteReader targets(file);
  const int count = targets.readWord(0);
  std::vector<TARGETDATA> seen;
  TARGETDATA t{};
  for (int i = 0; i < std::min(count, room) && targets.readRecord(t); ++i) seen.push_back(t);
  return seen;
}

int ReadShipData(Prompter& hDlg, GameState& game, int iPlayer) {
  game.iShipCount = 0;
  game.hShips = {};
  game.shipSource = {};
  const std::string shipPath = GetFileName(game.dirs, iPlayer, "SHIP");
  const auto shipFile = game.dir.read(shipPath, kShipFileSize);
  if (!shipFile) {
    hDlg.warn(withPath("Cannot open ", shipPath, "\nNo ship information available."));
    return 0;
  }
  std::optional<Bytes> targetFile, positionFile;
  if (iPlayer != 0) {
    for (auto [base, file, limit] :
         {std::tuple{"TARGET", &targetFile, kTargetFileSize},
          std::tuple{"SHIPXY", &positionFile, kMaxShips * sizeof(SHIPXY)}}) {
      const std::string path = GetFileName(game.dirs, iPlayer, base);
      *file = game.dir.read(path, limit);
      if (!*file) {
        hDlg.warn(withPath("Cannot open ", path, "\nNo information on enemy ships available."));
      }
    }
  }

  for (const SHIPDATA& ship : OwnShipRecords(*shipFile, iPlayer)) {
    game.hShips[static_cast<std::size_t>(game.iShipCount++)] = ship;
  }
  game.shipSource = {shipPath, iPlayer};
  if (iPlayer == 0) return 1;

  // Ships seen in detail, appended as they come.
  if (targetFile) {
    for (const TARGETDATA& t : TargetRecords(*targetFile, kMaxShips - game.iShipCount)) {
      game.hShips[static_cast<std::size_t>(game.iShipCount++)] = shipFromTarget(game, t);
    }
  }

  // Ships known only by position and mass, for IDs not yet in the table.
  const int firstPosition = game.iShipCount;
  if (positionFile) {
    ByteReader positions(*positionFile);
    SHIPXY p{};
    for (int k = 1; k <= kMaxShips && game.iShipCount < kMaxShips && positions.readRecord(p); ++k) {
      if (p.wOwner == 0 || hasShip(game, k)) continue;
      game.hShips[static_cast<std::size_t>(game.iShipCount++)] = shipFromPosition(k, p);
    }
  }

  // A log that cannot be opened is passed over in silence; one too large to read is named.
  const std::string logPath = GetFileName(game.dirs, iPlayer, "SHIPS");
  ReadFailure failure{};
  if (const auto log = game.dir.readWhole(logPath, kReadLimit, &failure)) {
    completeFromLog(game, *log, firstPosition);
  } else if (failure == ReadFailure::TooLarge) {
    hDlg.warn(withPath("Cannot open ", logPath, "\n" + std::string(kTooLargeText)));
  }
  return 1;
}

Bytes ShipSlotsImage(const GameState& game, std::vector<int>* unplaced) {
  return IdSlotsImage(std::span<const SHIPDATA>(game.hShips.data(), static_cast<std::size_t>(tableCount(game))),
                      kMaxShips, EmptyShipSlot, unplaced);
}

int WriteShipData(Prompter& hDlg, GameState& game, int iPlayer) {
  if (iPlayer != 0 || !game.shipSource.readFor(0)) return 1;
  std::vector<int> unplaced;
  const bool written = WriteInPlace(hDlg, game.dir, game.shipSource.path,
                                    "Cannot open SHIP.HST for writing.", [&](InPlaceFile& file) {
                                      // Sorted only once the file is open; the table stays sorted.
                                      fqsort(game.hShips.data(), tableCount(game), sort_ID_ships);
                                      file.write(kCountWord, ShipSlotsImage(game, &unplaced));
                                    });
  if (!written) return 0;
  return ReportUnplaced(hDlg, "Ship", unplaced) ? 1 : 0;
}

}  // namespace vt
