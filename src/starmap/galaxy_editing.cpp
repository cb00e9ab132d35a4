// The host's editing of the galaxy in memory: placing and removing planets, the galaxy
// checksum correction and the galaxy range.
#include "starmap/galaxy_editing.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "gamefiles/galaxy_files.h"
#include "lib/fixed_text.h"

namespace vt {

namespace {

// Planet edits work on the table in map.game, while map.BarInfo holds only a copy of the selected
// planet. An edit therefore finds the record by ID, changes it, sets edited.galaxy and copies the
// record back into the selection. BarInfo.dx adds up the x moves made by placing planets, and
// CorrectChecksum works that sum off by shifting planets the other way. ValidGalaxyRange has to be
// asked before SetGalaxyRange, which stores its four values untested.
bool inRange(unsigned v, unsigned from, unsigned to) { return v >= from && v <= to; }

void markAll(StarMap& map, std::uint8_t removed) {
  for (PLANET& p : map.game.hPlanets) p.bUnplaced = removed;
  map.game.edited.galaxy = true;
  RefreshSelection(map);
}

}  // namespace

PLANET* SelectedRecord(StarMap& map) {
  if (!map.BarInfo.bOK) return nullptr;
  return map.game.findPlanet(map.BarInfo.planet.ID);
}

void RefreshSelection(StarMap& map) {
  // bOK plays no part here: the copy is renewed even while no planet counts as selected.
  if (const PLANET* record = map.game.findPlanet(map.BarInfo.planet.ID)) map.BarInfo.planet = *record;
}

int UpdatePlanet(StarMap& map, const PLANET& NewPlanet) {
  const GameState& g = map.game;
  PLANET* record = SelectedRecord(map);
  // All refusals come before the first write, so a refused planet changes neither the record nor
  // dx.
  if (!record || NewPlanet.szPlanetName[0] == '\0' ||
      !inRange(NewPlanet.xCoord, g.wGalaxyXFrom, g.wGalaxyXTo) ||
      !inRange(NewPlanet.yCoord, g.wGalaxyYFrom, g.wGalaxyYTo)) {
    return 0;
  }
  // The old x comes from the record: the selection's copy may predate a generator run.
  map.BarInfo.dx += std::int32_t{NewPlanet.xCoord} - std::int32_t{record->xCoord};
  std::copy(std::begin(NewPlanet.szPlanetName), std::end(NewPlanet.szPlanetName), record->szPlanetName);
  record->xCoord = NewPlanet.xCoord;
  record->yCoord = NewPlanet.yCoord;
  record->bUnplaced = 0;
  map.game.edited.galaxy = true;
  map.BarInfo.planet = *record;
  return 1;
}

PlaceResult PlacePlanet(StarMap& map, const PlaceFields& fields) {
  if (!SelectedRecord(map)) return PlaceResult::NoSelection;
  SetGalaxyRangeAndName(map.game, fields.galaxyName);
  if (!fields.x || !fields.y) return PlaceResult::Invalid;
  // Spare bytes in this copy may be older than the record's, which does no harm: UpdatePlanet
  // takes only the name and coordinates from it.
  PLANET copy = map.BarInfo.planet;
  setCString(copy.szPlanetName, std::string_view(fields.name).substr(0, 20));
  copy.xCoord = *fields.x;
  copy.yCoord = *fields.y;
  return UpdatePlanet(map, copy) ? PlaceResult::Placed : PlaceResult::Invalid;
}

bool RemovePlanet(StarMap& map) {
  PLANET* record = SelectedRecord(map);
  if (!record || record->bUnplaced) return false;
  // The record keeps its coordinates and dx stays, so placing the planet again counts the move
  // from where it last stood.
  record->bUnplaced = 1;
  map.game.edited.galaxy = true;
  map.BarInfo.planet = *record;
  return true;
}

void GetNextPlanet(StarMap& map) {
  for (const PLANET& p : map.game.hPlanets) {
    if (p.bUnplaced) {
      map.BarInfo.planet = p;
      return;
    }
  }
}

void RemoveAllPlanets(StarMap& map) {
  markAll(map, 1);
  GetNextPlanet(map);
}

void RestoreAllPlanets(StarMap& map) { markAll(map, 0); }

bool CorrectChecksum(StarMap& map) {
  std::int32_t& dx = map.BarInfo.dx;
  bool byOne = false;  // once no planet can take the large step, planets near the limits may still take 1
  while (dx != 0) {
    // The division truncates, so a full pass over 500 planets cannot carry dx past 0. With dx 1200
    // and room everywhere, the first pass moves 500 planets by 2 and leaves 200; the next has step
    // 1 and stops after 200 planets.
    std::int32_t s = byOne ? 0 : dx / 500;
    if (s == 0) s = dx > 0 ? 1 : -1;
    bool moved = false;
    // Removed planets are moved too, as bUnplaced is not looked at.
    for (PLANET& p : map.game.hPlanets) {
      const std::int32_t x = std::int32_t{p.xCoord} - s;
      if (x > 10 && x < 9990) {
        p.xCoord = static_cast<std::uint16_t>(x);
        dx -= s;
        moved = true;
        if (dx == 0) break;
      }
    }
    if (moved) map.game.edited.galaxy = true;
    // Every planet lies within one step of the limits: another pass would move none either.
    if (!moved && (s == 1 || s == -1)) break;
    if (!moved) byOne = true;
  }
  RefreshSelection(map);
  return dx == 0;
}

std::string ChecksumStuckText(std::int32_t dx) {
  // A positive dx means the x sum is too large, so planets would have to go left.
  return "dChecksum is still " + std::to_string(dx) + ": no planet can be moved further " +
         (dx > 0 ? "left" : "right");
}

std::string InvalidRangeText() {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Invalid range\nMax. X-range %d-%d\nMax. Y-range %d-%d", kGalaxyRangeMin,
                kGalaxyRangeMax, kGalaxyRangeMin, kGalaxyRangeMax);
  return buf;
}

bool ValidGalaxyRange(const GalaxyRange& r) {
  const auto axis = [](int from, int to) {
    // The arguments are int, so from + 100 cannot wrap at 16 bits. From 10, a to of 110 is refused
    // and 111 is accepted.
    return from + kGalaxyRangeMinWidth < to && from >= kGalaxyRangeMin && to <= kGalaxyRangeMax;
  };
  return axis(r.xFrom, r.xTo) && axis(r.yFrom, r.yTo);
}

void SetGalaxyRange(GameState& game, const GalaxyRange& r) {
  game.wGalaxyXFrom = r.xFrom;
  game.wGalaxyXTo = r.xTo;
  game.wGalaxyYFrom = r.yFrom;
  game.wGalaxyYTo = r.yTo;
  game.edited.galaxy = true;
}

}  // namespace vt
