// The host's galaxy edits kept for undo and redo, as snapshots of the galaxy tables.
#include "starmap/galaxy_history.h"

#include <cstring>
#include <utility>

#include "starmap/galaxy_editing.h"
#include "starmap/star_map.h"

namespace vt {

// Keeps whole copies of the galaxy tables around each edit, so undo and redo need no knowledge of
// what an edit does. A recorded edit pushes the earlier tables onto undo_; shift then swaps the
// current tables with a stored step, moving it between the two stacks. Before either changes
// anything, noteFileTables keeps the unedited tables for later comparison.
GalaxyTables GalaxyTables::Of(const StarMap& map) {
  const GameState& g = map.game;
  return {g.hPlanets, {g.wGalaxyXFrom, g.wGalaxyYFrom, g.wGalaxyXTo, g.wGalaxyYTo}, map.BarInfo.dx};
}

void GalaxyTables::restoreTo(StarMap& map) const {
  GameState& g = map.game;
  g.hPlanets = planets;
  g.wGalaxyXFrom = range[0];
  g.wGalaxyYFrom = range[1];
  g.wGalaxyXTo = range[2];
  g.wGalaxyYTo = range[3];
  map.BarInfo.dx = dx;
  // This has to follow the table copy, or the selection would show the old record.
  RefreshSelection(map);
}

bool GalaxyTables::sameGalaxy(const GalaxyTables& other) const {
  // PLANET holds byte arrays only: no padding, so the records compare as bytes.
  return range == other.range && std::memcmp(planets.data(), other.planets.data(), sizeof planets) == 0;
}

bool GalaxyTables::operator==(const GalaxyTables& other) const { return dx == other.dx && sameGalaxy(other); }

void GalaxyHistory::record(StarMap& map, std::string label, const std::function<void()>& edit) {
  noteFileTables(map);
  GalaxyTables before = GalaxyTables::Of(map);
  edit();
  // An edit that changed nothing adds no step and leaves the redo steps usable.
  if (before == GalaxyTables::Of(map)) return;
  push(undo_, {std::move(label), std::move(before)});
  redo_.clear();
}

bool GalaxyHistory::shift(StarMap& map, std::deque<Step>& from, std::deque<Step>& to) {
  if (from.empty()) return false;
  noteFileTables(map);
  Step step = std::move(from.back());
  from.pop_back();
  // The current tables are saved before the restore overwrites them; they become the step for the
  // opposite direction.
  push(to, {step.label, GalaxyTables::Of(map)});
  step.tables.restoreTo(map);
  // Without known file tables the galaxy counts as edited.
  map.game.edited.galaxy = !file_ || !file_->sameGalaxy(step.tables);
  return true;
}

void GalaxyHistory::push(std::deque<Step>& steps, Step step) {
  steps.push_back(std::move(step));
  if (steps.size() > kMaxSteps) steps.pop_front();
}

void GalaxyHistory::noteFileTables(const StarMap& map) {
  if (!map.game.edited.galaxy) file_ = GalaxyTables::Of(map);
}

void GalaxyHistory::clear() {
  undo_.clear();
  redo_.clear();
  file_.reset();
}

std::function<void()> GalaxyEdit(StarMap& map, std::string label, std::function<void()> edit) {
  // The handler owns its label and edit and can run repeatedly, but map is held by reference and
  // must outlive it.
  return [&map, label = std::move(label), edit = std::move(edit)] {
    map.galaxyHistory.record(map, label, edit);
  };
}

}  // namespace vt
