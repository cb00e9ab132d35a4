// The galaxy history: which edits become steps, and how many are kept.
#include "starmap/galaxy_history.h"

#include <gtest/gtest.h>

#include "selection_fixture.h"
#include "starmap/galaxy_editing.h"

namespace vt {
namespace {

// Records galaxy edits, each given as a label and a function that makes the change, and steps back
// and forth through them on the same map. An edit that changes nothing adds no step, and a real
// one drops the steps that could be redone, so the number of steps can be lower than the number of
// record calls.
TEST(GalaxyHistory, ANewEditDropsWhatCouldBeRedoneAndAnEditOfNothingIsNoStep) {
  test::MapFixture f;
  GalaxyHistory& h = f.map.galaxyHistory;
  h.record(f.map, "restoring all planets", [&] { RestoreAllPlanets(f.map); });
  h.record(f.map, "nothing", [] {});
  h.record(f.map, "restoring all planets", [&] { RestoreAllPlanets(f.map); });  // all are placed already
  EXPECT_EQ(h.undoLabel(), "restoring all planets");
  h.record(f.map, "galaxy size", [&] { SetGalaxyRange(f.map.game, {1100, 2900, 1100, 2900}); });
  ASSERT_TRUE(h.undo(f.map));
  EXPECT_EQ(h.redoLabel(), "galaxy size");
  h.record(f.map, "removing all planets", [&] { RemoveAllPlanets(f.map); });
  EXPECT_FALSE(h.canRedo());
  EXPECT_EQ(f.map.game.wGalaxyXFrom, 1000);
  // Five calls leave two steps: two changed nothing, and the undone size change was dropped by the
  // removal.
  ASSERT_TRUE(h.undo(f.map));
  ASSERT_TRUE(h.undo(f.map));
  EXPECT_FALSE(h.undo(f.map));
  EXPECT_EQ(f.planet(1).bUnplaced, 1);  // as the fixture began
  EXPECT_TRUE(h.canRedo());
  h.clear();
  EXPECT_FALSE(h.canUndo() || h.canRedo());
}

TEST(GalaxyHistory, KeepsTheLastHundredSteps) {
  test::MapFixture f;
  GalaxyHistory& h = f.map.galaxyHistory;
  // Runs one time more than the limit, so exactly the oldest step falls out and undoing everything
  // ends at 1 instead of 0.
  for (int i = 0; i <= static_cast<int>(GalaxyHistory::kMaxSteps); ++i) {
    h.record(f.map, "step", [&] { ++f.map.BarInfo.dx; });
  }
  int undone = 0;
  while (h.undo(f.map)) ++undone;
  EXPECT_EQ(undone, static_cast<int>(GalaxyHistory::kMaxSteps));
  EXPECT_EQ(f.map.BarInfo.dx, 1);  // the first step is gone
}

}  // namespace
}  // namespace vt
