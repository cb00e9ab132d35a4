// The host's galaxy edits kept for undo and redo, as snapshots of the galaxy tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "gamefiles/game_state.h"

namespace vt {

struct StarMap;

// What a galaxy edit can change: the planet records (positions, names, placing, label
// alignment, and in their spare bytes the galaxy range and name as last stored), the galaxy
// range and the checksum difference.
struct GalaxyTables {
  std::array<PLANET, kNumPlanets> planets{};
  std::array<std::uint16_t, 4> range{};  // wGalaxyXFrom, wGalaxyYFrom, wGalaxyXTo, wGalaxyYTo
  std::int32_t dx = 0;

  static GalaxyTables Of(const StarMap& map);
  // Puts the tables into map; the selection shows its planet's record as it now is.
  void restoreTo(StarMap& map) const;
  // Equal in what the galaxy files are written from (all but dx).
  bool sameGalaxy(const GalaxyTables& other) const;
  bool operator==(const GalaxyTables& other) const;
};

// Undo and redo steps, each the tables as they were on one side of an edit, with the edit's
// label ("spiral galaxy"). A new edit drops what could be redone; the oldest steps go beyond
// kMaxSteps. Undoing and redoing mark the galaxy edited exactly when the tables then differ
// from the galaxy files as last read or saved.
class GalaxyHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  // Runs edit; when it changed the tables, the state before it becomes the step to undo.
  void record(StarMap& map, std::string label, const std::function<void()>& edit);
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The label of the step that undo takes back (redo does again); empty when there is none.
  std::string undoLabel() const { return canUndo() ? undo_.back().label : std::string(); }
  std::string redoLabel() const { return canRedo() ? redo_.back().label : std::string(); }
  // Put the tables back as they were before the last step, or after the last undone one;
  // false when there is none.
  bool undo(StarMap& map) { return shift(map, undo_, redo_); }
  bool redo(StarMap& map) { return shift(map, redo_, undo_); }
  // Forgets every step and what the files hold: the galaxy is read again.
  void clear();

 private:
  struct Step {
    std::string label;
    GalaxyTables tables;
  };
  bool shift(StarMap& map, std::deque<Step>& from, std::deque<Step>& to);
  void push(std::deque<Step>& steps, Step step);
  // While the galaxy is not edited, the tables are what the files hold.
  void noteFileTables(const StarMap& map);

  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::optional<GalaxyTables> file_;  // the tables as the galaxy files hold them, once known
};

// A command handler that runs edit as one step of the map's galaxy history.
std::function<void()> GalaxyEdit(StarMap& map, std::string label, std::function<void()> edit);

}  // namespace vt
