// The game state's 1-based accessors: the element a game number names, or a throw.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gamefiles/game_state.h"

namespace vt {
namespace {

TEST(GameStateTest, NumbersFromOneNameTheirElementAndNothingOutsideTheValidRecords) {
  GameState g;
  g.iNumHull = 3;
  g.iShipCount = 2;
  g.iNumPlanetData = 500;
  EXPECT_EQ(&g.planet(1), &g.hPlanets[0]);
  EXPECT_EQ(&g.planet(500), &g.hPlanets[499]);
  EXPECT_EQ(&g.hull(3), &g.hHullSpec[2]);
  EXPECT_EQ(&g.raceNames(11), &g.szRaceNames[10]);
  EXPECT_EQ(&g.hullSlots(2), &g.wHullOwner[1]);
  EXPECT_EQ(&g.engine(9), &g.Engine[8]);
  EXPECT_EQ(&g.ship(2), &g.hShips[1]);
  EXPECT_EQ(&g.planetData(500), &g.hPlanetData[499]);

  const GameState& c = g;
  EXPECT_THROW(c.planet(0), std::out_of_range);
  EXPECT_THROW(c.planet(501), std::out_of_range);
  EXPECT_THROW(c.hull(4), std::out_of_range);  // within the table's room, beyond its count
  EXPECT_THROW(c.ship(3), std::out_of_range);
  EXPECT_THROW(c.starbase(1), std::out_of_range);  // an empty table
  EXPECT_THROW(c.torp(-1), std::out_of_range);
  EXPECT_THROW(c.beam(11), std::out_of_range);
  EXPECT_THROW(c.raceNames(12), std::out_of_range);
  g.iNumPlanetData = 600;  // a count beyond the room does not widen it
  EXPECT_THROW(c.planetData(501), std::out_of_range);
}

}  // namespace
}  // namespace vt
