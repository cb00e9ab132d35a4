// Editing the galaxy in memory: Place, Remove, the next planet, remove and restore all, the
// checksum correction and the galaxy range.
#include "starmap/galaxy_editing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "gamefiles/galaxy_files.h"
#include "lib/fixed_text.h"
#include "selection_fixture.h"

namespace vt {
namespace {

using test::MapFixture;

// Tests the galaxy edits directly on the records in memory, without a dialog. BarInfo.planet is a
// copy of a table record, so placing, removing and correcting must change the table and keep that
// copy in step. Placing a planet changes BarInfo.dx by its move along x, and CorrectChecksum works
// that value back towards 0 by shifting the x of many planets by small steps. Remove all and
// restore all leave coordinates alone, which XSum checks by adding up every x in 64 bits.
std::int64_t XSum(const GameState& g) {
  return std::accumulate(g.hPlanets.begin(), g.hPlanets.end(), std::int64_t{0},
                         [](std::int64_t s, const PLANET& p) { return s + p.xCoord; });
}

// Planet 7 placed at (1500, 1600) and selected.
struct Selected : MapFixture {
  // The selection is copied after placing. Later changes to the record do not reach it, so tests
  // that need both to agree set both.
  Selected() {
    place(7, 1500, 1600, "Vega");
    map.BarInfo.planet = planet(7);
    map.BarInfo.bOK = 1;
  }
  // The galaxy name given here differs from the default one, so reading the name back shows
  // whether a Place got as far as writing.
  PlaceFields fields(std::optional<std::uint16_t> x, std::optional<std::uint16_t> y,
                     std::string name = "Vega") const {
    return {"Our galaxy", std::move(name), x, y};
  }
};

TEST(PlacePlanet, AcceptsTheRangeBoundsAndRefusesWhatLiesBeyondOrIsNoNumber) {
  struct Case {
    const char* what;
    std::optional<std::uint16_t> x, y;
    std::string name;
    PlaceResult result;
  };
  // The range runs from 1000 to 3000 on both axes with both ends included: 3000 is accepted and
  // 3001 refused, 1000 accepted and 999 refused.
  const Case cases[] = {
      {"x at wGalaxyXTo", 3000, 1600, "Vega", PlaceResult::Placed},
      {"x at wGalaxyXFrom, y at wGalaxyYTo", 1000, 3000, "Vega", PlaceResult::Placed},
      {"x one beyond wGalaxyXTo", 3001, 1600, "Vega", PlaceResult::Invalid},
      {"x one below wGalaxyXFrom", 999, 1600, "Vega", PlaceResult::Invalid},
      {"y one beyond wGalaxyYTo", 1500, 3001, "Vega", PlaceResult::Invalid},
      {"x not a number", std::nullopt, 1600, "Vega", PlaceResult::Invalid},
      {"y not a number", 1500, std::nullopt, "Vega", PlaceResult::Invalid},
      {"empty name", 1500, 1600, "", PlaceResult::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Selected f;
    // Starting as removed makes both outcomes visible: a successful Place clears the mark, a
    // refused one leaves it.
    f.planet(7).bUnplaced = 1;
    const PLANET before = f.planet(7);
    EXPECT_EQ(PlacePlanet(f.map, f.fields(c.x, c.y, c.name)), c.result);
    if (c.result == PlaceResult::Placed) {
      EXPECT_EQ(f.planet(7).xCoord, *c.x);
      EXPECT_EQ(f.planet(7).yCoord, *c.y);
      EXPECT_EQ(f.planet(7).bUnplaced, 0);
      // The move has a sign although the coordinates are unsigned: 3000 - 1500 gives 1500, and
      // 1000 - 1500 gives -500.
      EXPECT_EQ(f.map.BarInfo.dx, *c.x - 1500);
    } else {
      // The planet stays as it was; only its spare byte took the galaxy range.
      EXPECT_EQ(cString(f.planet(7).szPlanetName), "Vega");
      EXPECT_EQ(f.planet(7).xCoord, before.xCoord);
      EXPECT_EQ(f.planet(7).yCoord, before.yCoord);
      EXPECT_EQ(f.planet(7).bUnplaced, 1);
      EXPECT_EQ(f.map.BarInfo.dx, 0);
    }
  }
}

TEST(PlacePlanet, NeedsASelectedPlanetWithAnIdOfTheTable) {
  // Ids of the table run from 1 to 500, so these are the neighbours on both sides, a negative id
  // and the largest 16-bit one.
  for (const int id : {0, -1, 501, 32767}) {
    Selected f;
    f.map.BarInfo.planet.ID = static_cast<std::int16_t>(id);
    EXPECT_EQ(PlacePlanet(f.map, f.fields(1600, 1600)), PlaceResult::NoSelection) << id;
    EXPECT_FALSE(RemovePlanet(f.map)) << id;
  }
  Selected f;
  // The id is still a valid 7 here, so bOK alone must be enough to refuse.
  f.map.BarInfo.bOK = 0;
  EXPECT_EQ(PlacePlanet(f.map, f.fields(1600, 1600)), PlaceResult::NoSelection);
  EXPECT_FALSE(RemovePlanet(f.map));
  EXPECT_EQ(f.planet(7).xCoord, 1500);
  EXPECT_EQ(GetGalaxyName(f.map.game), szDefaultGalaxyName);  // nothing written either
}

TEST(PlacePlanet, MeasuresTheMoveFromTheRecordAndKeepsItsSpareByteIdAndAlignment) {
  Selected f;
  // The table moved on since the selection was taken (a generator run, say), and the
  // galaxy name reaches record 7's spare byte when Place writes it.
  f.planet(7).xCoord = 2000;
  // Record and selection get different values, so the checks below tell which of the two survived.
  // The record's must.
  f.planet(7).uiAlign = 10;
  f.map.BarInfo.planet.uiAlign = 0;
  f.map.BarInfo.planet.Char1 = 0x55;
  EXPECT_EQ(PlacePlanet(f.map, f.fields(2100, 1700, "Vega Prime")), PlaceResult::Placed);
  // 2100 - 2000, from the record. Measured from the outdated selection at 1500 it would be 600.
  EXPECT_EQ(f.map.BarInfo.dx, 100);
  const PLANET& p = f.planet(7);
  EXPECT_EQ(cString(p.szPlanetName), "Vega Prime");
  EXPECT_EQ(p.ID, 7);
  EXPECT_EQ(p.uiAlign, 10);
  // With y-to at 3000, or 0xBB8, the low byte is 0xB8, which cannot be mistaken for the 0x55 put
  // into the selection.
  EXPECT_EQ(p.Char1, f.map.game.wGalaxyYTo & 0xFF);  // record 7 carries y-to's low byte
  // Compares every byte, so the selection must be refreshed as a whole copy of the record, spare
  // byte and alignment included.
  EXPECT_EQ(std::memcmp(&f.map.BarInfo.planet, &p, sizeof(PLANET)), 0);
  EXPECT_EQ(GetGalaxyName(f.map.game), "Our galaxy");
}

TEST(PlacePlanet, AtTheSameSpotLeavesDxAndMarksThePlanetPlaced) {
  Selected f;
  f.planet(7).bUnplaced = 1;
  f.map.BarInfo.planet.bUnplaced = 1;
  EXPECT_EQ(PlacePlanet(f.map, f.fields(1500, 1600)), PlaceResult::Placed);
  EXPECT_EQ(f.map.BarInfo.dx, 0);
  EXPECT_EQ(f.planet(7).bUnplaced, 0);
  EXPECT_EQ(f.map.BarInfo.planet.bUnplaced, 0);
}

TEST(RemoveAndNext, RemoveKeepsTheSelectionAndNextTakesTheLowestRemovedPlanet) {
  Selected f;
  // With all planets placed first, only those the test removes by hand can be found by
  // GetNextPlanet.
  for (int id = 1; id <= 500; ++id) f.planet(id).bUnplaced = 0;
  f.planet(40).bUnplaced = 1;
  EXPECT_TRUE(RemovePlanet(f.map));
  EXPECT_EQ(f.planet(7).bUnplaced, 1);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 7);
  EXPECT_EQ(f.map.BarInfo.planet.bUnplaced, 1);
  EXPECT_FALSE(RemovePlanet(f.map));  // already removed: a beep

  f.planet(7).bUnplaced = 0;
  f.map.BarInfo.planet.bUnplaced = 0;
  // Now 3 and 40 are both removed, and the lower id must win.
  f.planet(3).bUnplaced = 1;
  GetNextPlanet(f.map);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 3);
  f.planet(3).bUnplaced = 0;
  f.planet(40).bUnplaced = 0;
  GetNextPlanet(f.map);  // none removed: nothing happens
  EXPECT_EQ(f.map.BarInfo.planet.ID, 3);
}

TEST(RemoveAndNext, RemoveAllSelectsPlanetOneAndRestoreAllPutsEveryPlanetBackWithoutMovingOne) {
  Selected f;
  // Taken before the removal, so the comparison at the end covers both steps.
  const std::int64_t sum = XSum(f.map.game);
  RemoveAllPlanets(f.map);
  EXPECT_EQ(GetNumPlan(f.map.game), "Placed 0 of 500");
  EXPECT_EQ(f.map.BarInfo.planet.ID, 1);
  EXPECT_EQ(f.map.BarInfo.planet.bUnplaced, 1);
  RestoreAllPlanets(f.map);
  EXPECT_EQ(GetNumPlan(f.map.game), "Placed 500 of 500");
  EXPECT_EQ(f.map.BarInfo.planet.bUnplaced, 0);
  EXPECT_EQ(XSum(f.map.game), sum);
  EXPECT_EQ(f.map.BarInfo.dx, 0);
}

// Every planet at x 2000 unless a case says otherwise.
struct Correction : MapFixture {
  // The planets are not placed first, so these tests also show that the correction moves records
  // that are marked as removed.
  Correction() {
    for (int id = 1; id <= 500; ++id) planet(id).xCoord = 2000;
  }
};

TEST(CorrectChecksum, StepsByAFiveHundredthOfTheDifferenceThenByOne) {
  Correction f;
  f.map.BarInfo.dx = 1234;
  EXPECT_TRUE(CorrectChecksum(f.map));
  EXPECT_EQ(f.map.BarInfo.dx, 0);
  // 1234 / 500 gives a step of 2, which uses 500 * 2 = 1000. The remaining 234 goes in steps of 1
  // to planets 1 to 234, so these end at 2000 - 3 and the others at 2000 - 2.
  for (int id = 1; id <= 500; ++id) EXPECT_EQ(f.planet(id).xCoord, id <= 234 ? 1997 : 1998) << id;
}

TEST(CorrectChecksum, MovesOnlyPlanetsThatStayWithin10And9990) {
  Correction f;
  f.planet(1).xCoord = 9989;  // 9990 is not below 9990
  f.planet(2).xCoord = 11;
  // A negative difference moves planets right. 3 is less than 500, so the step is 1: planet 1 is
  // passed over, planets 2, 3 and 4 take one unit each, and planet 5 is not needed.
  f.map.BarInfo.dx = -3;
  EXPECT_TRUE(CorrectChecksum(f.map));
  EXPECT_EQ(f.planet(1).xCoord, 9989);
  EXPECT_EQ(f.planet(2).xCoord, 12);
  EXPECT_EQ(f.planet(3).xCoord, 2001);
  EXPECT_EQ(f.planet(4).xCoord, 2001);
  EXPECT_EQ(f.planet(5).xCoord, 2000);

  Correction g;
  g.planet(1).xCoord = 11;  // 11 - 1 = 10 is not above 10
  g.map.BarInfo.dx = 1;
  // Planet 2 is selected because it takes the unit that planet 1 cannot, which puts the copy in
  // BarInfo to the test.
  g.map.BarInfo.planet = g.planet(2);
  EXPECT_TRUE(CorrectChecksum(g.map));
  EXPECT_EQ(g.planet(1).xCoord, 11);
  EXPECT_EQ(g.planet(2).xCoord, 1999);
  EXPECT_EQ(g.map.BarInfo.planet.xCoord, 1999);  // the selection follows its planet
}

TEST(CorrectChecksum, FallsBackToStepsOf1AndThenSaysWhatIsLeft) {
  const struct {
    std::uint16_t x;     // of every planet
    std::int32_t dx;
    std::uint16_t endX;  // every planet's x afterwards
    std::int32_t left;   // dx afterwards
    // A null text skips the check of the message.
    const char* text;
  } cases[] = {
      // One step from the side the difference pushes to: nothing moves.
      {11, 5, 11, 5, "dChecksum is still 5: no planet can be moved further left"},
      {9989, -5, 9989, -5, "dChecksum is still -5: no planet can be moved further right"},
      // The step of 2 takes every planet to 10; steps of 1 still take each to 11.
      {12, 1000, 11, 500, "dChecksum is still 500: no planet can be moved further left"},
      {9987, -1500, 9989, -500, "dChecksum is still -500: no planet can be moved further right"},
      // No planet can take the step of 10000: single steps bring every planet to 11.
      {2000, 5000000, 11, 5000000 - 500 * 1989, nullptr},
  };
  // For 12 and 1000 the step is 2, but 12 - 2 = 10 is not above 10, so single steps take 500 and
  // leave 500. For 9987 and -1500 the step of 3 would reach 9990, so two rounds of single steps
  // take 1000 and leave -500.
  for (const auto& c : cases) {
    Correction f;
    for (int id = 1; id <= 500; ++id) f.planet(id).xCoord = c.x;
    f.map.BarInfo.dx = c.dx;
    // False means that something is left in dx, even when planets did move.
    EXPECT_FALSE(CorrectChecksum(f.map)) << c.dx;
    EXPECT_EQ(f.map.BarInfo.dx, c.left) << c.dx;
    for (int id = 1; id <= 500; ++id) ASSERT_EQ(f.planet(id).xCoord, c.endX) << c.dx << " " << id;
    // The galaxy counts as edited only if a planet moved, so the first two cases leave the mark
    // unset.
    EXPECT_EQ(f.map.game.edited.galaxy, c.x != c.endX) << c.dx;
    if (c.text) {
      EXPECT_EQ(ChecksumStuckText(f.map.BarInfo.dx), c.text);
    }
  }
}

TEST(GalaxyRange, WantsMoreThan100UnitsWithin10And9990OnBothAxes) {
  const struct {
    GalaxyRange r;
    bool valid;
  } cases[] = {
      {{10, 111, 10, 111}, true},   {{10, 110, 10, 9990}, false}, {{10, 9990, 10, 110}, false},
      {{9, 2000, 10, 2000}, false}, {{10, 9991, 10, 2000}, false}, {{10, 2000, 10, 9991}, false},
      {{3000, 1000, 10, 2000}, false}, {{1000, 3000, 1000, 3000}, true},
  };
  // The width must exceed 100: 111 - 10 = 101 passes and 110 - 10 = 100 does not. Each refused row
  // breaks the rule on one axis only, so a check that skipped either axis would show.
  for (const auto& c : cases) {
    EXPECT_EQ(ValidGalaxyRange(c.r), c.valid) << c.r.xFrom << "-" << c.r.xTo << " " << c.r.yFrom << "-" << c.r.yTo;
  }
  EXPECT_EQ(InvalidRangeText(), "Invalid range\nMax. X-range 10-9990\nMax. Y-range 10-9990");
}

}  // namespace
}  // namespace vt
