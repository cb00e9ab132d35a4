// The starbase view driven through its control ids.
#include <cstring>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "views/starbase_view.h"
#include "views/starbase_view_ids.h"
#include "views/view_fixture.h"

namespace vt {
namespace {

using namespace ViewStarbaseDlgBox;

// A starbase is shown together with the planet record of the same ID, so the fixture fills both
// tables and the tests check what typing, scrolling and commands do to each. Leaving a base or
// pressing OK reads the host's dialog back field by field: an edited field that fails its check
// stops the step, while fields read before it stay stored. Positions count from 1 within their own
// table; base(1) and planet(1) belong together because both tables start with ID 10.
class StarbaseViewTest : public ::testing::Test {
 protected:
  // Planets 10 and 20 with records and bases; the base of planet 30 has no planet record.
  void SetUp() override {
    GameState& g = rig.game;
    g.hPlanetData[0] = test::PlanetRecord(10, 2);
    g.hPlanetData[1] = test::PlanetRecord(20, 3);
    g.iNumPlanetData = 2;
    g.hStarbases[0] = test::BaseRecord(10, 2);
    g.hStarbases[1] = test::BaseRecord(20, 3);
    g.hStarbases[2] = test::BaseRecord(30, 4);
    g.iNumStarbases = 3;
  }
  BASE_DATA& base(int p) { return rig.game.starbase(p); }
  PLANETDATA& planet(int p) { return rig.game.planetData(p); }

  test::ViewRig rig;
};

TEST_F(StarbaseViewTest, OpensOnTheBaseOfTheSelectedPlanetOrSaysThereIsNone) {
  rig.bar.bOK = 1;
  // hPlanets is indexed by ID - 1, so this is planet 20. Index 40 further down is planet 41, which
  // has no base.
  rig.bar.planet = rig.game.hPlanets[19];
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  EXPECT_EQ(view.current(), 2);
  EXPECT_EQ(rig.dlg.text(kPlanetName), "Planet 20");
  EXPECT_EQ(rig.dlg.selection(kOwner), 3);

  rig.bar.planet = rig.game.hPlanets[40];
  StarbaseView other(rig.context(true));
  ASSERT_TRUE(other.open(0));
  EXPECT_EQ(other.current(), 1);

  rig.game.iNumStarbases = 0;
  EXPECT_FALSE(StarbaseView(rig.context(true)).open(0));
  EXPECT_FALSE(StarbaseView(rig.context(false)).open(0));
  // Host and player get different words. The fallback to the first base above was silent and adds
  // no message.
  EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"No starbases", "You don't have a starbase!"}));
}

// The second match is passed over, where the planet and ship views take the last.
TEST_F(StarbaseViewTest, OfTwoBasesOfTheSelectedPlanetTheViewOpensOnTheFirst) {
  base(3).wID = 20;  // bases of planets 10, 20, 20
  rig.bar.bOK = 1;
  rig.bar.planet = rig.game.planet(20);
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  EXPECT_EQ(view.current(), 2);
}

TEST_F(StarbaseViewTest, AnInvalidValueRefusesTheCommandAfterStoringWhatWentBefore) {
  // A pass edits one field to a value its check refuses. ID 20 is within the range and refused
  // because base 2 already has it.
  const struct {
    int id;
    const char* typed;
    const char* refusal;
  } refused[] = {
      {kTechHull, "0", "Hull tech must be 1 to 10."},   {kTechHull, "11", "Hull tech must be 1 to 10."},
      {kTechEngine, "x", "Engine tech must be 1 to 10."}, {kDefence, "40000", "Defences must be -32768 to 32767."},
      {kDamage, "101", "Damage must be -32768 to 100."}, {kFighters, "61", "Fighters must be -32768 to 60."},
      {kId, "0", "ID must be 1 to 500."},               {kId, "501", "ID must be 1 to 500."},
      {kId, "20", "ID 20 already has a starbase."},
  };
  for (const auto& r : refused) {
    StarbaseView view(rig.context(true));
    ASSERT_TRUE(view.open(0));
    rig.dlg.setText(r.id, r.typed);
    rig.prompter.shown.clear();
    EXPECT_FALSE(view.command(kOk).close) << r.id << " " << r.typed;
    ASSERT_EQ(rig.prompter.texts(), (std::vector<std::string>{std::string("Invalid starbase data.\n") + r.refusal}));
    EXPECT_EQ(rig.prompter.shown[0].options.icon, Icon::None);
  }
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  rig.dlg.setText(kTechHull, "5");
  // Read after the hull tech: 5 is stored, 12 is refused, and the beam tech keeps its 1. A refusal
  // does not take back what was stored before it.
  rig.dlg.setText(kTechBeam, "12");
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(view.current(), 1);  // nothing moves
  EXPECT_EQ(base(1).wTechHull, 5);
  EXPECT_EQ(base(1).wTechBeam, 1);

  rig.dlg.setText(kTechBeam, "6");
  rig.dlg.setText(kDamage, "100");
  rig.dlg.setText(kFighters, "60");
  // The owner is read after the three fields above. Damage 100 and fighters 60 are the highest
  // values allowed, so they are stored before the owner is refused.
  rig.dlg.select(kOwner, 0);  // "none"
  rig.prompter.shown.clear();
  EXPECT_FALSE(view.command(kOk).close);
  EXPECT_EQ(rig.prompter.texts(),
            (std::vector<std::string>{"Invalid starbase data.\nOwner must be one of the 11 races."}));
  EXPECT_EQ(base(1).wTechBeam, 6);
  EXPECT_EQ(base(1).wDamage, 100);
  EXPECT_EQ(base(1).wFighters, 60);
  EXPECT_EQ(base(1).wOwner, 2);
  rig.dlg.select(kOwner, 7);
  EXPECT_TRUE(view.command(kOk).close);
  EXPECT_EQ(base(1).wOwner, 7);
  // The owner goes into both records, which keeps base and planet with the same race.
  EXPECT_EQ(planet(1).wOwner, 7);
}

// The record fields are unsigned words holding signed numbers: -5 is stored as 65536 - 5, which is
// 0xFFFB.
TEST_F(StarbaseViewTest, DefenceDamageAndFightersTakeNegativeNumbers) {
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  rig.dlg.setText(kDefence, "-5");
  rig.dlg.setText(kDamage, "-32768");
  rig.dlg.setText(kFighters, "-1");
  EXPECT_TRUE(view.command(kOk).close);
  EXPECT_EQ(base(1).wDefence, 0xFFFB);
  EXPECT_EQ(base(1).wDamage, 0x8000);
  EXPECT_EQ(base(1).wFighters, 0xFFFF);
}

// Were unedited fields checked too, a host could not scroll past a base whose stored values lie
// outside the limits.
TEST_F(StarbaseViewTest, StoredValuesOutsideTheChecksPassUntilEditedAndEscapeAlwaysCloses) {
  base(1).wTechHull = 0;
  base(1).wTechEngine = 0xFFFF;
  base(1).wDamage = 101;
  base(1).wFighters = 61;
  // No planet record has ID 0, so this base is shown without one.
  base(2).wID = 0;
  base(3).wOwner = 12;  // no planet record: the base's own owner is shown, and selects nothing
  const auto stored = rig.game.hStarbases;
  const auto planets = rig.game.hPlanetData;
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  for (int p = 2; p <= 3; ++p) {
    view.scroll(ScrollCode::LineOn, 0);
    EXPECT_EQ(view.current(), p);
  }
  view.scroll(ScrollCode::Thumb, 1);
  EXPECT_EQ(view.current(), 1);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_EQ(std::memcmp(stored.data(), rig.game.hStarbases.data(), sizeof stored), 0);
  EXPECT_EQ(std::memcmp(planets.data(), rig.game.hPlanetData.data(), sizeof planets), 0);
  EXPECT_FALSE(rig.game.edited.starbases);
  EXPECT_FALSE(rig.game.edited.planetData);

  // An edited field is checked; the others still pass as stored.
  rig.dlg.setText(kFighters, "20");
  EXPECT_TRUE(view.command(kOk).close);
  EXPECT_EQ(base(1).wFighters, 20);
  EXPECT_EQ(base(1).wDamage, 101);
  EXPECT_EQ(base(1).wTechHull, 0);
  EXPECT_TRUE(rig.game.edited.starbases);
  EXPECT_FALSE(rig.game.edited.planetData);

  // Escape and closing leave with an invalid value, dropping what was typed.
  StarbaseView again(rig.context(true));
  ASSERT_TRUE(again.open(0));
  rig.dlg.setText(kTechHull, "0");
  // 7 would pass the check, so the 101 found at the end shows that cancelling stored nothing from
  // the dialog.
  rig.dlg.setText(kDamage, "7");
  EXPECT_TRUE(again.command(kCancel).close);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_EQ(base(1).wDamage, 101);
}

TEST_F(StarbaseViewTest, TheIdMovesTheBaseButNotOntoAnotherBaseAndThePlanetKeepsItsFields) {
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  rig.dlg.setText(kId, "20");
  EXPECT_FALSE(view.command(kOk).close);
  EXPECT_EQ(base(1).wID, 10);
  // 44 is free, so the base takes it. The planet fields typed below still go to the record of
  // planet 10, which was on display, and do not follow the new ID.
  rig.dlg.setText(kId, "44");
  // Planet fields are clamped here, not refused: money stops at 0 and mines at 65535, while kTri
  // may be negative.
  rig.dlg.setText(kMoney, "-9");
  rig.dlg.setText(kTri, "-9");
  rig.dlg.setText(kMines, "99999");
  rig.dlg.setText(kCode, "Q");
  EXPECT_TRUE(view.command(kOk).close);
  EXPECT_EQ(base(1).wID, 44);
  const PLANETDATA& shown = planet(1);  // the record shown, though its ID is 10
  EXPECT_EQ(shown.lMoney, 0);
  EXPECT_EQ(shown.lTri, -9);
  EXPECT_EQ(shown.wMines, 65535);
  EXPECT_EQ(std::string(shown.sCode, 3), "Q  ");
}

TEST_F(StarbaseViewTest, ABaseWithoutPlanetRecordShowsItsOwnFieldsOnly) {
  base(3).wDefence = 0xFFFF;  // shown signed, read back signed
  base(3).wTechTorp = 7;
  // Laid out like the start of the planet table, so one memcmp covers both records.
  const PLANETDATA before[2] = {planet(1), planet(2)};
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  view.scroll(ScrollCode::Thumb, 3);
  EXPECT_EQ(rig.dlg.text(kPlanetName), "Planet 30");
  EXPECT_EQ(rig.dlg.text(kMoney), "");
  EXPECT_EQ(rig.dlg.text(kMaxMines), "");
  EXPECT_EQ(rig.dlg.text(kDefence), "-1");
  EXPECT_EQ(rig.dlg.text(kTechTorp), "7");
  EXPECT_EQ(rig.dlg.selection(kOwner), 4);
  // There is no planet record behind this field, so OK passes and the number is dropped.
  rig.dlg.setText(kMoney, "500");
  EXPECT_TRUE(view.command(kOk).close);
  EXPECT_EQ(base(3).wDefence, 0xFFFF);
  EXPECT_EQ(std::memcmp(before, rig.game.hPlanetData.data(), sizeof before), 0);
}

// wShip is a slot in the owner's row of wHullOwner, not a hull number. Owner, slot and hull count
// from 1, the tables from 0: owner 2 and slot 3 lead to [1][2], which holds hull 2, and that is
// hHullSpec[1].
TEST_F(StarbaseViewTest, TellsWhatTheBaseRepairsBuildsAndDoes) {
  GameState& g = rig.game;
  g.wHullOwner[1][2] = 2;  // owner 2, slot 3: the carrier
  g.wHullOwner[1][0] = 1;
  BASE_DATA& b = base(1);
  b.wFixShip = 2;
  b.wFixID = 17;
  b.wShip = 3;
  b.wEngineLevel = 9;
  b.wBeamOnShip = 4;
  b.wBeamLevel = 10;
  b.wMission = 6;
  StarbaseView view(rig.context(false));
  ASSERT_TRUE(view.open(0));
  EXPECT_EQ(rig.dlg.text(kRepair), "Recycle ship 17");
  EXPECT_EQ(rig.dlg.text(kMission), "Force a surrender");
  const std::string carrier = fieldText(g.hHullSpec[1].sName);
  EXPECT_EQ(rig.dlg.text(kBuilding), "Building:\n" + carrier + "\nEngine: Engine 9\nBeams: 4 Beam 10\nFighter bays: 8");

  // b is the record itself, so the text functions see the changes without the view being opened
  // again. Slot 1 leads to the freighter, and with no beams on the ship their line is left out.
  b.wShip = 1;
  b.wTorpOnShip = 2;
  b.wTorpLevel = 3;
  b.wBeamOnShip = 0;
  const std::string freighter = fieldText(g.hHullSpec[0].sName);
  EXPECT_EQ(BuildingText(g, b), "Building:\n" + freighter + "\nEngine: Engine 9\nTorps: 2 Torp 3");
  b.wOwner = 12;  // no slots: no hull, and nothing read outside the table
  EXPECT_EQ(BuildingText(g, b), "Building:\n\nEngine: Engine 9\nTorps: 2 Torp 3");
  // Slot 0 means no ship, whatever the engine and torpedo fields still hold.
  b.wShip = 0;
  EXPECT_EQ(BuildingText(g, b), "No ship is being build");
  b.wFixShip = 1;
  EXPECT_EQ(RepairText(b), "Fix ship 17");
  b.wFixShip = 0;
  EXPECT_EQ(RepairText(b), "No ships are being fixed or recycled");
  b.wFixShip = 3;
  EXPECT_EQ(RepairText(b), "");
}

// Nothing is read back for a player, so neither the stored 0 nor the typed 99 can stop the move.
// The host's view would refuse 99.
TEST_F(StarbaseViewTest, PlayersChangeNothingAndAlwaysGoOn) {
  base(1).wTechHull = 0;  // would be refused by the host's check
  StarbaseView view(rig.context(false));
  ASSERT_TRUE(view.open(0));
  rig.dlg.setText(kTechHull, "99");
  rig.dlg.setText(kMoney, "99");
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(view.current(), 2);
  EXPECT_EQ(base(1).wTechHull, 0);
  EXPECT_EQ(planet(1).lMoney, 0);
  EXPECT_EQ(rig.dlg.text(kOwner), "Race 3");
  EXPECT_TRUE(rig.prompter.shown.empty());
}

// Planet 10 lies at 1010, 2000, with both ships on it. The first jump is no more than a returned
// step, so the same view can be asked for the second.
TEST_F(StarbaseViewTest, TheJumpsGoToTheBasesPlanetAndTheLastShipThere) {
  rig.game.hShips[0] = test::ShipRecord(3, 1, 1010, 2000);
  rig.game.hShips[1] = test::ShipRecord(8, 1, 1010, 2000);
  rig.game.iShipCount = 2;
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  const ViewStep planetStep = view.command(kPlanet);
  EXPECT_EQ(planetStep.post, kPlanetViewCommand);
  EXPECT_EQ(rig.bar.planet.ID, 10);
  const ViewStep shipStep = view.command(kShips);
  EXPECT_EQ(shipStep.post, kShipViewCommand);
  EXPECT_EQ(rig.bar.ship.wID, 8);
}

// Saving leaves the bases in ID order, 10, 20, 30, and here that order stays. The view follows its
// base from position 1 to 3; had it stayed at 1, the fighters typed next would go to base 10.
TEST_F(StarbaseViewTest, SaveKeepsTheViewOnItsBaseThoughTheWriterSortsById) {
  std::swap(base(1), base(3));  // bases 30, 20, 10
  test::TempDir dir;
  dir.write("BDATA.HST", std::vector<unsigned char>(2 + kNumPlanets * sizeof(BASE_DATA)));
  rig.game.dir = GameDir(dir.path());
  rig.game.starbaseSource = {"BDATA.HST", 0};
  StarbaseView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  view.command(kSave);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_EQ(base(1).wID, 10);
  EXPECT_EQ(view.current(), 3);
  EXPECT_EQ(rig.dlg.text(kId), "30");
  rig.dlg.setText(kFighters, "44");
  view.scroll(ScrollCode::LineBack, 0);
  EXPECT_EQ(base(3).wFighters, 44);
  EXPECT_EQ(base(1).wFighters, 0);
  EXPECT_EQ(rig.dlg.text(kId), "20");
  // Base n starts after two bytes and n - 1 records, here 29, with the low byte of its ID first.
  EXPECT_EQ(dir.read("BDATA.HST")[2 + 29 * sizeof(BASE_DATA)], 30);  // base 30 in its slot
}

}  // namespace
}  // namespace vt
