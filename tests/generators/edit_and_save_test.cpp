// Hand edits, generator runs, the correction and the save together: the galaxy read back
// has the x-sum it was loaded with, and the name the host typed.
#include <gtest/gtest.h>

#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "shell/save_sequence.h"
#include "shell/session.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_history.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

std::int64_t XSum(const GameState& g) {
  std::int64_t s = 0;
  for (const PLANET& p : g.hPlanets) s += p.xCoord;
  return s;
}

// The demo game loaded as the host, as the program starts on it.
struct LoadedHost {
  test::TempDir dir;
  test::FakePrompter prompter;
  std::unique_ptr<Session> session;

  LoadedHost() {
    EXPECT_TRUE(demo::WriteDemoGame(dir.path()));
    session = std::make_unique<Session>("VORTANIS.INI", dir.path());
    ReadSessionSettings(*session);
    EXPECT_TRUE(ReadGalaxy(prompter, *session));
    ReadRoleFiles(prompter, *session, 0);
    map().BarInfo.dx = OrderPlanetNames(map().game, 5);
  }
  StarMap& map() { return session->map; }

  // The galaxy as a new start reads it.
  GameState reread() const {
    GameState g;
    g.dir = GameDir(dir.path());
    EXPECT_EQ(ReadPlanets(g), 0);
    return g;
  }

  void select(int id) {
    map().BarInfo.planet = map().game.hPlanets[static_cast<std::size_t>(id - 1)];
    map().BarInfo.bOK = 1;
  }
};

TEST(EditAndSave, AnyMixOfEditsGeneratorsAndCorrectionsSavesTheLoadedXSum) {
  LoadedHost h;
  StarMap& m = h.map();
  const std::int64_t loaded = XSum(h.reread());
  RandomDraws draws(2024);
  const auto correct = [&] { CorrectChecksum(m); };

  h.select(17);
  ASSERT_TRUE(RemovePlanet(m));
  GenerateSpiral(m.game, m.BarInfo.dx, SpiralParams{}, draws);
  // The selection still holds planet 17 where it was before the spiral.
  ASSERT_EQ(PlacePlanet(m, {"Typed galaxy", "Seventeen", 1500, 2500}), PlaceResult::Placed);
  ASSERT_TRUE(RunSaveSequence(h.prompter, m, kSavePlanets, correct, std::string("Typed galaxy")));
  EXPECT_EQ(XSum(h.reread()), loaded);

  GenerateRectangle(m.game, m.BarInfo.dx, RectParams{}, draws);
  h.select(300);
  ASSERT_EQ(PlacePlanet(m, {"Typed galaxy", "Three hundred", 2999, 1001}), PlaceResult::Placed);
  GenerateEllipses(m.game, m.BarInfo.dx, EllipseParams{}, draws);
  RemoveAllPlanets(m);
  RestoreAllPlanets(m);
  EXPECT_TRUE(CorrectChecksum(m));
  h.select(3);
  ASSERT_EQ(PlacePlanet(m, {"Typed galaxy", "Three", 2000, 2000}), PlaceResult::Placed);
  ASSERT_TRUE(RunSaveSequence(h.prompter, m, kSavePlanets, correct, std::string("Typed galaxy")));
  const GameState saved = h.reread();
  EXPECT_EQ(XSum(saved), loaded);
  EXPECT_EQ(GetGalaxyName(saved), "Typed galaxy");
  EXPECT_EQ(std::string(saved.hPlanets[299].szPlanetName), "Three hundred");
}

TEST(EditAndSave, TheSaveStoresTheTypedNameAndAnEmptyOneShowsTheDefaultAfterTheNextStart) {
  LoadedHost h;
  SetGalaxyRangeAndName(h.map().game, "Stored name");
  ASSERT_TRUE(RunSaveSequence(h.prompter, h.map(), kSavePlanets, {}, std::string("Typed name")));
  EXPECT_EQ(GetGalaxyName(h.reread()), "Typed name");
  ASSERT_TRUE(RunSaveSequence(h.prompter, h.map(), kSavePlanets, {}, std::string()));
  const GameState g = h.reread();
  EXPECT_EQ(g.hPlanets[8].Char1, 0);
  EXPECT_EQ(GetGalaxyName(g), szDefaultGalaxyName);
}

TEST(EditAndSave, UndoWalksEveryKindOfEditBackAcrossASaveAndRedoForwardAgain) {
  LoadedHost h;
  StarMap& m = h.map();
  GalaxyHistory& history = m.galaxyHistory;
  RandomDraws draws(7);
  const auto names = h.dir.read(szNamesFile), coords = h.dir.read(szCoordsFile);
  const auto correct = [&] { CorrectChecksum(m); };
  struct State {
    GalaxyTables tables;
    bool edited;
  };
  std::vector<State> states{{GalaxyTables::Of(m), false}};
  const auto edit = [&](const char* label, const std::function<void()>& run) {
    history.record(m, label, run);
    states.push_back({GalaxyTables::Of(m), m.game.edited.galaxy});
  };
  const auto expectState = [&](std::size_t i) {
    EXPECT_TRUE(GalaxyTables::Of(m) == states[i].tables) << i;
    EXPECT_EQ(m.game.edited.galaxy, states[i].edited) << i;
  };

  edit("removing a planet", [&] {
    h.select(17);
    RemovePlanet(m);
  });
  edit("spiral galaxy", [&] { GenerateSpiral(m.game, m.BarInfo.dx, SpiralParams{}, draws); });
  edit("placing a planet", [&] { PlacePlanet(m, {"Typed galaxy", "Seventeen", 1500, 2500}); });
  // The save corrects the checksum: the state saved is not the one the last step left.
  ASSERT_TRUE(RunSaveSequence(h.prompter, m, kSavePlanets, correct, std::string("Typed galaxy")));
  states.back() = {GalaxyTables::Of(m), false};
  states[0].edited = true;  // the files hold the saved state now
  edit("galaxy size", [&] { SetGalaxyRange(m.game, {1100, 2900, 1200, 2800}); });
  edit("removing all planets", [&] { RemoveAllPlanets(m); });
  edit("placing a planet", [&] {
    h.select(300);
    PlacePlanet(m, {"Other", "Three hundred", 2000, 2000});
  });
  edit("checksum correction", [&] { CorrectChecksum(m); });
  edit("aligning names", [&] { m.BarInfo.dx += OrderPlanetNames(m.game, 3); });
  const std::size_t last = states.size() - 1;
  for (std::size_t i = 1; i <= last; ++i) ASSERT_FALSE(states[i].tables == states[i - 1].tables) << i;

  EXPECT_EQ(history.undoLabel(), "aligning names");
  for (std::size_t i = last; i-- > 0;) {
    ASSERT_TRUE(history.undo(m));
    expectState(i);
  }
  EXPECT_FALSE(history.undo(m));
  EXPECT_EQ(history.redoLabel(), "removing a planet");
  for (std::size_t i = 1; i <= last; ++i) {
    ASSERT_TRUE(history.redo(m));
    expectState(i);
  }
  EXPECT_FALSE(history.redo(m));

  // Back to the galaxy as it was read: saved again, its files are the bytes they were.
  while (history.undo(m)) {
  }
  expectState(0);
  ASSERT_TRUE(RunSaveSequence(h.prompter, m, kSavePlanets, correct, GetGalaxyName(m.game)));
  EXPECT_EQ(h.dir.read(szNamesFile), names);
  EXPECT_EQ(h.dir.read(szCoordsFile), coords);
  ASSERT_TRUE(history.redo(m));
  EXPECT_TRUE(m.game.edited.galaxy);  // the files hold the state before this step now
  ASSERT_TRUE(history.undo(m));
  EXPECT_FALSE(m.game.edited.galaxy);

  // Steps of a galaxy read since are gone.
  ASSERT_TRUE(ReadGalaxy(h.prompter, *h.session));
  EXPECT_FALSE(history.canUndo() || history.canRedo());
}

}  // namespace
}  // namespace vt
