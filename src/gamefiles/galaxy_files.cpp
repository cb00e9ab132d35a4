// The galaxy (PLANET.NM, XYPLAN.DAT) with the static game files read beside it.
#include "gamefiles/galaxy_files.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "gamefiles/file_write.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/race_names.h"
#include "gamefiles/ship_files.h"
#include "gamefiles/spec_files.h"
#include "lib/byte_reader.h"
#include "lib/fixed_text.h"

namespace vt {

namespace {

constexpr std::size_t kNameWidth = 20;      // a name's record in PLANET.NM
constexpr std::size_t kCoordsRecord = 6;    // x, y, dummy in XYPLAN.DAT
constexpr int kNameFirstRecord = 8;         // records 9 onwards carry the galaxy name
constexpr const char* kOpenForWriting = "Cannot open %s for writing.";

// Copies up to the table's size from the file into it; what the file does not hold is 0.
template <typename Table>
void fillTable(Table& table, const Bytes& bytes) {
  table = Table{};
  ByteReader(bytes).read(&table, sizeof(Table));
}

// One PLANET.NM record: the name up to its first NUL, trailing blanks removed from the
// 20th character down. Bytes a short file does not hold count as blank padding.
void readName(ByteReader& in, PLANET& p) {
  char buf[kNameWidth + 1] = "                    ";
  in.read(buf, kNameWidth);
  for (std::size_t i = kNameWidth; i > 0 && buf[i - 1] == ' '; --i) buf[i - 1] = '\0';
  setCString(p.szPlanetName, std::string_view(buf));
}

// The range word that records 2k and 2k + 1 carry (x-from, x-to, y-from, y-to).
std::uint16_t& rangeWord(GameState& game, int k) {
  switch (k) {
    case 0: return game.wGalaxyXFrom;
    case 1: return game.wGalaxyXTo;
    case 2: return game.wGalaxyYFrom;
    default: return game.wGalaxyYTo;
  }
}

// One XYPLAN.DAT record.
void readCoords(ByteReader& in, GameState& game, int n) {
  std::uint8_t rec[kCoordsRecord]{};
  in.read(rec, kCoordsRecord);
  PLANET& p = game.hPlanets[static_cast<std::size_t>(n)];
  p.xCoord = static_cast<std::uint16_t>(rec[0] | rec[1] << 8);
  p.yCoord = static_cast<std::uint16_t>(rec[2] | rec[3] << 8);
  p.Char1 = rec[4];
  p.bUnplaced = rec[5];
  p.ID = static_cast<std::int16_t>(n + 1);
}

void setDefaultRange(GameState& game) {
  for (int k = 0; k < 4; ++k) rangeWord(game, k) = k % 2 == 0 ? kDefaultGalaxyFrom : kDefaultGalaxyTo;
}

// The range in the spare bytes of the first eight records. The eight bytes are taken
// together: a bound such as 1024 has a low byte of 0, which must count even beside a
// placed planet. All eight 0 is a galaxy without a range of its own. Returns false when the
// stored range is inverted and the default has replaced it.
bool readRange(GameState& game) {
  const auto byte = [&](int n) { return game.hPlanets[static_cast<std::size_t>(n)].Char1; };
  bool stored = false;
  for (int n = 0; n < 8; ++n) stored = stored || byte(n) != 0;
  if (!stored) {
    setDefaultRange(game);
    return true;
  }
  for (int k = 0; k < 4; ++k)
    rangeWord(game, k) = static_cast<std::uint16_t>(byte(2 * k) | byte(2 * k + 1) << 8);
  // A lower bound not below its upper one is no range: every width and page count taken
  // from it would wrap.
  if (game.wGalaxyXFrom < game.wGalaxyXTo && game.wGalaxyYFrom < game.wGalaxyYTo) return true;
  setDefaultRange(game);
  return false;
}

std::string_view nameOf(const PLANET& p) {
  const char* end = std::find(std::begin(p.szPlanetName), std::end(p.szPlanetName), '\0');
  return {p.szPlanetName, static_cast<std::size_t>(end - p.szPlanetName)};
}

// The name with mark appended, the name cut so that the result fits the name field.
std::string marked(std::string_view name, std::string_view mark) {
  std::string out(name.substr(0, std::min(name.size(), kNameWidth - mark.size())));
  out += mark;
  return out;
}

// Cutting names to fit their " I" can leave two equal; every later one of equal names gets
// " I2", " I3", ... (cut to fit), the first such name that no planet holds. Of the 500
// candidates at most 499 are taken, so one is always free.
void makeNamesDistinct(GameState& game) {
  std::map<std::string, int, std::less<>> count;
  for (const PLANET& p : game.hPlanets) ++count[std::string(nameOf(p))];
  std::set<std::string, std::less<>> seen;
  for (PLANET& p : game.hPlanets) {
    const std::string name(nameOf(p));
    if (seen.insert(name).second) continue;
    std::string candidate;
    for (int k = 2;; ++k) {
      candidate = marked(name, " I" + std::to_string(k));
      const auto it = count.find(candidate);
      if (it == count.end() || it->second == 0) break;
    }
    --count[name];
    ++count[candidate];
    seen.insert(candidate);
    setCString(p.szPlanetName, candidate);
  }
}

// A coordinate moved by d, kept within the 16-bit map instead of wrapping to its far side.
std::uint16_t moved(std::uint16_t v, int d) {
  return static_cast<std::uint16_t>(std::clamp(v + d, 0, 0xFFFF));
}

}  // namespace

int ReadPlanets(GameState& game, GalaxyReadNotes* notes) {
  const auto missing = [notes](const char* name) {
    if (notes) notes->missingFile = name;
    return 1;
  };
  // Each file is read up to its largest valid size: what lies beyond is never looked at.
  const auto trueHull = game.dir.read(szTHullFile, sizeof(game.wHullOwner));
  if (!trueHull) return missing(szTHullFile);
  fillTable(game.wHullOwner, *trueHull);

  const auto names = game.dir.read(szNamesFile, kNumPlanets * kNameWidth);
  if (!names) return missing(szNamesFile);
  const auto coords = game.dir.read(szCoordsFile, kNumPlanets * kCoordsRecord);
  if (!coords) return missing(szCoordsFile);
  const auto hulls = game.dir.read(szHullFile, sizeof(game.hHullSpec));
  if (!hulls) return missing(szHullFile);

  // Records a short file does not hold get an empty name and zero coordinates.
  ByteReader nameIn(*names);
  ByteReader coordIn(*coords);
  for (int n = 0; n < kNumPlanets; ++n) {
    readName(nameIn, game.hPlanets[static_cast<std::size_t>(n)]);
    readCoords(coordIn, game, n);
  }
  if (!readRange(game) && notes) notes->rangeReplaced = true;

  ByteReader hullIn(*hulls);
  game.iNumHull = 0;
  while (game.iNumHull < kMaxHulls &&
         hullIn.readRecord(game.hHullSpec[static_cast<std::size_t>(game.iNumHull)])) {
    ++game.iNumHull;
  }

  const auto beams = game.dir.read(szBeamFile, sizeof(game.Beam));
  if (!beams) return missing(szBeamFile);
  fillTable(game.Beam, *beams);
  const auto torps = game.dir.read(szTorpFile, sizeof(game.Torp));
  if (!torps) return missing(szTorpFile);
  fillTable(game.Torp, *torps);
  const auto engines = game.dir.read(szEngineFile, sizeof(game.Engine));
  if (!engines) return missing(szEngineFile);
  fillTable(game.Engine, *engines);

  const auto races = game.dir.read(szRaceFile, kRaceFileSize);
  if (!races) return missing(szRaceFile);
  ReadRaceNames(*races, game.szRaceNames);
  return 0;
}

int WritePlanets(Prompter& hDlg, GameState& game, std::vector<std::string>* notWritten) {
  std::vector<std::string> failed;
  // The files are replaced only once all of them are written: a full disk must not leave
  // new coordinates beside old names and planet data, or one specification file beside
  // the old ones their checksum covers.
  SaveTogether together(hDlg);
  const auto put = [&](const char* name, const Bytes& image) {
    if (!WriteInPlace(hDlg, game.dir, name, kOpenForWriting,
                      [&](InPlaceFile& file) { file.write(0, image); })) {
      failed.emplace_back(name);
    }
  };
  if (game.fSave & kSavePlanets) {
    // Both files must open before either is written, so that new names never stand beside
    // old coordinates because XYPLAN.DAT was missing.
    bool bothOpen = true;
    for (const char* name : {szNamesFile, szCoordsFile}) {
      if (!InPlaceFile::open(game.dir, name)) {
        hDlg.warn("Cannot open " + std::string(name) + " for writing.");
        bothOpen = false;
      }
    }
    if (bothOpen) {
      put(szNamesFile, PlanetNamesImage(game));
      put(szCoordsFile, PlanetCoordsImage(game));
    } else {
      failed.insert(failed.end(), {szNamesFile, szCoordsFile});
    }
    if (WritePlanetData(hDlg, game, game.iPlanetData) == 0) failed.emplace_back("PDATA.HST");
  }
  if (game.fSave & kSaveRaces) put(szRaceFile, RaceNamesImage(game.szRaceNames));
  if (game.fSave & kSaveSpecs) {
    put(szHullFile, HullSpecImage(game));
    put(szBeamFile, BeamSpecImage(game));
    put(szTorpFile, TorpSpecImage(game));
    put(szEngineFile, EngineSpecImage(game));
  }
  if (game.fSave & kSaveShips) {
    if (WriteShipData(hDlg, game, game.iPlanetData) == 0) failed.emplace_back("SHIP.HST");
  }
  together.commit(&failed);
  if (notWritten) notWritten->insert(notWritten->end(), failed.begin(), failed.end());
  return failed.empty() ? 0 : 1;
}

std::int32_t OrderPlanetNames(GameState& game, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::int32_t xMove = 0;
  std::uniform_int_distribution<int> jitter(-50, 49);
  auto& table = game.hPlanets;
  for (std::size_t i = 0; i < table.size(); ++i) {
    PLANET& p = table[i];
    // P itself does not change while the others are visited.
    const std::int32_t px = p.xCoord;
    const std::int32_t py = p.yCoord;
    const std::string_view pName = nameOf(p);
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    for (std::size_t j = 0; j < table.size(); ++j) {
      if (j == i) continue;
      PLANET& q = table[j];
      const std::int32_t dX = px - std::int32_t{q.xCoord};
      const std::int32_t dY = py - std::int32_t{q.yCoord};
      // 64 bits: far-apart planets must not wrap into neighbours.
      if (std::int64_t{dX} * dX + std::int64_t{dY} * dY < 3600) {
        sx += dX > 0 ? 60 - dX : dX - 60;
        sy += dY > 0 ? 60 - dY : dY - 60;
      }
      if (nameOf(q) == pName) setCString(q.szPlanetName, marked(pName, " I"));
      if (dX == 0 && dY == 0) {
        // The move in x changes the galaxy checksum like any other; the caller counts it.
        const int ddx = jitter(random);
        const int ddy = jitter(random);
        const std::uint16_t oldX = q.xCoord;
        q.xCoord = moved(oldX, ddx);
        q.yCoord = moved(q.yCoord, ddy);
        xMove += std::int32_t{q.xCoord} - oldX;
      }
    }
    p.uiAlign = static_cast<std::uint16_t>((sx < 0 ? 2 : 0) + (sy >= 0 ? 8 : 0));
  }
  makeNamesDistinct(game);
  return xMove;
}

std::int32_t OrderPlanetNames(GameState& game) {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return OrderPlanetNames(game, static_cast<std::uint32_t>(now));
}

std::string GetNumPlan(const GameState& game) {
  const auto placed = std::ranges::count_if(game.hPlanets, [](const PLANET& p) { return p.bUnplaced == 0; });
  return "Placed " + std::to_string(placed) + " of 500";
}

std::string GetGalaxyName(const GameState& game) {
  std::string name;
  for (std::size_t n = kNameFirstRecord; n < kNameFirstRecord + kMaxGalaxyName; ++n) {
    const auto c = static_cast<char>(game.hPlanets[n].Char1);
    if (c == '\0') break;
    name += c;
  }
  return name.empty() ? std::string(szDefaultGalaxyName) : name;
}

void SetGalaxyRangeAndName(GameState& game, std::string_view name) {
  name = name.substr(0, std::min({name.size(), name.find('\0'), kMaxGalaxyName}));
  for (int k = 0; k < 4; ++k) {
    const std::uint16_t word = rangeWord(game, k);
    game.hPlanets[static_cast<std::size_t>(2 * k)].Char1 = static_cast<std::uint8_t>(word & 0xFF);
    game.hPlanets[static_cast<std::size_t>(2 * k + 1)].Char1 = static_cast<std::uint8_t>(word >> 8);
  }
  // The name and its NUL; the records behind it keep their bytes.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    game.hPlanets[kNameFirstRecord + i].Char1 =
        i < name.size() ? static_cast<std::uint8_t>(name[i]) : std::uint8_t{0};
  }
}

Bytes PlanetNamesImage(const GameState& game) {
  Bytes out(kNumPlanets * kNameWidth, ' ');
  for (std::size_t n = 0; n < game.hPlanets.size(); ++n) {
    const std::string_view name = nameOf(game.hPlanets[n]).substr(0, kNameWidth);
    std::ranges::copy(name, out.begin() + static_cast<std::ptrdiff_t>(n * kNameWidth));
  }
  return out;
}

Bytes PlanetCoordsImage(const GameState& game) {
  Bytes out;
  out.reserve(kNumPlanets * kCoordsRecord);
  for (const PLANET& p : game.hPlanets) {
    const std::uint16_t x = p.xCoord;
    const std::uint16_t y = p.yCoord;
    for (const std::uint8_t b : {static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8),
                                 static_cast<std::uint8_t>(y & 0xFF), static_cast<std::uint8_t>(y >> 8),
                                 p.Char1, p.bUnplaced}) {
      out.push_back(b);
    }
  }
  return out;
}

}  // namespace vt
