// The planet view driven through its control ids.
#include <gtest/gtest.h>

#include "views/planet_view.h"
#include "views/planet_view_ids.h"
#include "views/view_fixture.h"

namespace vt {
namespace {

using namespace ViewPlanetDataDlgBox;

// Puts three planet records into a rig of game state, info bar, dialog and prompter, on which the
// tests play the user. A test opens a PlanetView, types into rig.dlg or calls scroll, listChosen
// and command, and reads records and messages back. What was typed reaches its record when the
// view leaves that planet or gets OK, so the order of typing, moving and checking matters. Views
// within one test share the rig, so a later one opens on what an earlier one left.
class PlanetViewTest : public ::testing::Test {
 protected:
  // Records of planets 10, 20, 30, owned by races 1, 0 and 3.
  void SetUp() override {
    int n = 0;
    for (const auto& [id, owner] : {std::pair{10, 1}, {20, 0}, {30, 3}})
      rig.game.hPlanetData[static_cast<std::size_t>(n++)] = test::PlanetRecord(id, owner);
    rig.game.iNumPlanetData = n;
  }
  // Counts from 1 like view.current(): record(1) is hPlanetData[0].
  PLANETDATA& record(int p) { return rig.game.planetData(p); }
  // Takes a planet ID, not a position, and must run before open, which looks the selection up.
  // Planet 40 can be selected although it has no record.
  void select(int id) {
    rig.bar.bOK = 1;
    rig.bar.planet = rig.game.planet(id);
  }

  test::ViewRig rig;
};

// open(0) falls back to the first record when the selected planet has none, while open(1) refuses.
// Without records open(0) refuses too.
TEST_F(PlanetViewTest, OpensOnTheSelectedPlanetOrRefusesWhatIsNotAmongTheRecords) {
  {
    PlanetView view(rig.context(true));
    ASSERT_TRUE(view.open(0));
    EXPECT_EQ(view.current(), 1);
    EXPECT_EQ(rig.dlg.items(kNames), (std::vector<std::string>{"Planet 10", "Planet 20", "Planet 30"}));
    // Entry 0 stands for no owner, so the list index equals the race number.
    EXPECT_EQ(rig.dlg.items(kOwner).front(), "none");
    EXPECT_EQ(rig.dlg.scrolls[kScrollBar].max, 3);
  }
  select(30);
  {
    PlanetView view(rig.context(true));
    ASSERT_TRUE(view.open(1));
    EXPECT_EQ(view.current(), 3);
    EXPECT_EQ(rig.dlg.scrolls[kScrollBar].pos, 3);
  }
  select(40);
  {
    PlanetView fromMenu(rig.context(true));
    EXPECT_TRUE(fromMenu.open(0));
    EXPECT_EQ(fromMenu.current(), 1);
    PlanetView fromMap(rig.context(true));
    EXPECT_FALSE(fromMap.open(1));
    // One beep and one text for two calls: the fallback of open(0) is silent.
    EXPECT_EQ(rig.prompter.beeps, 1);
    EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"This planet isn't yours!\nNo planet information available."}));
  }
  rig.game.iNumPlanetData = 0;
  PlanetView none(rig.context(true));
  EXPECT_FALSE(none.open(0));
  EXPECT_EQ(rig.prompter.texts().back(), "None of the planets is yours!");
}

// Position 1 matches as well, yet 3 is shown. The starbase view settles such a tie the other way.
TEST_F(PlanetViewTest, OfTwoRecordsOfTheSelectedPlanetTheViewOpensOnTheLast) {
  record(1).wID = 30;  // records of planets 30, 20, 30
  select(30);
  PlanetView view(rig.context(true));
  ASSERT_TRUE(view.open(1));
  EXPECT_EQ(view.current(), 3);
}

TEST_F(PlanetViewTest, PlayersSeeNamesAndMaximaWhereTheHostHasLists) {
  record(1).lColonists = 150;
  record(1).wRace = 9;
  record(1).wGov = 12;  // beyond the table
  record(1).wPlanet = 30;
  PlanetView view(rig.context(false));
  ASSERT_TRUE(view.open(0));
  EXPECT_EQ(rig.dlg.text(kOwner), "Race 1");
  EXPECT_EQ(rig.dlg.text(kNativeRace), "Siliconoid");
  EXPECT_EQ(rig.dlg.text(kGovernment), "");
  // The three maxima agree with 200, 100 and 50 plus the whole root of the colonists above that
  // number: 150 is below 200 and adds nothing, the root of 50 adds 7, the root of 100 adds 10.
  EXPECT_EQ(rig.dlg.text(kMaxMines), "max. 200");
  EXPECT_EQ(rig.dlg.text(kMaxFactories), "max. 107");
  EXPECT_EQ(rig.dlg.text(kMaxDefense), "max. 60");
  EXPECT_EQ(rig.dlg.text(kClimate), "70");
  EXPECT_EQ(rig.dlg.text(kCode), "abc");
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(rig.dlg.text(kOwner), "None");
}

// A number too large or too small for its field stops at the limit: 70000 cut to 16 bits would be
// 4464, and -3 would be 65533.
TEST_F(PlanetViewTest, TypedValuesAreClampedNeverWrappedAndReadWhole) {
  PlanetView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  const struct {
    int id;
    const char* typed;
  } typed[] = {
      {kColTax, "150"},      {kNativeTax, "-5"},    {kFactories, "70000"},    {kMines, "-3"},
      {kDefense, "65535"},   {kTriDensity, "99999"}, {kSupplies, "-7"},       {kMoney, "1234567890"},
      {kColonists, "2000000000"}, {kColStatus, "-40"}, {kNativeStatus, "40000"}, {kCode, "ab"},
      {kId, "501"},          {kClimate, "0"},
  };
  for (const auto& t : typed) rig.dlg.setText(t.id, t.typed);
  rig.dlg.select(kOwner, 5);
  rig.dlg.select(kNativeRace, -1);  // no selection: the record keeps its value
  // Set after open, so the dialog never showed it: 4 survives only if the missing selection leaves
  // the field alone.
  record(1).wRace = 4;
  EXPECT_EQ(view.GetPlanetData(1), 1);
  const PLANETDATA& p = record(1);
  EXPECT_EQ(p.wColTax, 100);
  EXPECT_EQ(p.wNativeTax, 0);
  EXPECT_EQ(p.wFactories, 65535);
  EXPECT_EQ(p.wMines, 0);
  EXPECT_EQ(p.wDefense, 65535);
  EXPECT_EQ(p.wTri_D, 65535);
  EXPECT_EQ(p.lSupplies, 0);
  EXPECT_EQ(p.lMoney, 1234567890);
  EXPECT_EQ(p.lColonists, 2000000000);
  EXPECT_EQ(p.iColStatus, -40);
  EXPECT_EQ(p.iNativeStatus, 32767);
  EXPECT_EQ(std::string(p.sCode, 3), "ab ");
  EXPECT_EQ(p.wID, 10);  // an ID outside 1 to 500 keeps the old one
  EXPECT_EQ(p.wPlanet, 100);
  EXPECT_EQ(p.wOwner, 5);
  EXPECT_EQ(p.wRace, 4);
  EXPECT_GT(rig.changes, 0);
}

// Moving on reads the dialog back into the record being left, so a value that changed between
// display and reading would be damaged by mere paging.
TEST_F(PlanetViewTest, EveryStoredValueComesBackAsItWasShown) {
  PLANETDATA& p = record(2);
  p.wPlanet = 150;  // shown as 100 - 150 in 16 bits
  p.iColStatus = -32768;
  p.lTri_P = -5;
  p.wMines = 65535;
  p.wOwner = 14;  // no list item: kept
  const PLANETDATA before = p;
  PlanetView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  view.scroll(ScrollCode::LineOn, 0);
  // 100 - 150 is -50, or 65486 in 16 bits. Reading takes 100 - 65486, which in 16 bits is 150
  // again.
  EXPECT_EQ(rig.dlg.text(kClimate), "65486");
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_FALSE(rig.game.edited.planetData);  // looking is no edit
  rig.dlg.setText(kSupplies, "77");
  view.scroll(ScrollCode::LineBack, 0);
  EXPECT_TRUE(rig.game.edited.planetData);
}

TEST_F(PlanetViewTest, PagingStaysInsideTheTableAndAListChoiceKeepsWhatWasTyped) {
  PlanetView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  view.scroll(ScrollCode::PageBack, 0);
  EXPECT_EQ(view.current(), 1);
  view.scroll(ScrollCode::Thumb, 3);
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(view.current(), 3);
  EXPECT_EQ(rig.dlg.scrolls[kScrollBar].pos, 3);

  rig.dlg.setText(kSupplies, "77");  // typed for planet 30, then planet 10 chosen
  rig.dlg.choose(kNames, 0);
  // choose sets the selection in the dialog, and listChosen tells the view, which must store
  // planet 30 before it shows planet 10. List entries count from 0, positions from 1.
  view.listChosen(kNames);
  EXPECT_EQ(record(3).lSupplies, 77);
  EXPECT_EQ(view.current(), 1);
  rig.dlg.setText(kSupplies, "88");
  view.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(record(1).lSupplies, 88);
  EXPECT_EQ(view.current(), 2);
}

TEST_F(PlanetViewTest, PlayersKeepEverythingButCodeTaxesStructuresMoneyAndSupplies) {
  PlanetView view(rig.context(false));
  ASSERT_TRUE(view.open(0));
  // 7 lies within the ID range too, so it is the player's role that keeps it out, not a range
  // check.
  for (const int id : {kColonists, kNatives, kTriInPlanet, kTriDensity, kTri, kClimate, kId, kColStatus})
    rig.dlg.setText(id, "7");
  rig.dlg.setText(kCode, "QQQ");
  const PLANETDATA before = record(1);
  view.command(kOk);
  EXPECT_EQ(std::string(record(1).sCode, 3), "QQQ");
  PLANETDATA expected = before;
  std::copy_n("QQQ", 3, expected.sCode);
  EXPECT_EQ(std::memcmp(&record(1), &expected, sizeof expected), 0);
  EXPECT_FALSE(rig.game.edited.planetData);  // a player's edits cannot be saved
}

// Planet n of the rig lies at x 1000 + n, y 2000, so 1020 is planet 20 and 1031 misses planet 30
// by one.
TEST_F(PlanetViewTest, TheJumpsSelectThePlanetShownAndItsShips) {
  rig.game.hShips[0] = test::ShipRecord(4, 1, 1020, 2000);
  rig.game.hShips[1] = test::ShipRecord(5, 2, 1020, 2000);
  rig.game.hShips[2] = test::ShipRecord(6, 2, 1031, 2000);
  rig.game.iShipCount = 3;
  select(30);  // the info bar's planet is another than the one the base jump is made from
  {
    PlanetView view(rig.context(true));
    ASSERT_TRUE(view.open(0));
    view.scroll(ScrollCode::LineBack, 0);  // planet 20
    const ViewStep step = view.command(kStarbase);
    EXPECT_TRUE(step.close);
    EXPECT_EQ(step.post, kStarbaseViewCommand);
    EXPECT_EQ(rig.bar.planet.ID, 20);
  }
  {
    PlanetView view(rig.context(true));
    // The jump above left planet 20 in the info bar, so this view opens on it without scrolling.
    ASSERT_TRUE(view.open(0));
    const ViewStep step = view.command(kShips);
    EXPECT_EQ(step.post, kShipViewCommand);
    EXPECT_EQ(rig.bar.bShipOK, 1);
    EXPECT_EQ(rig.bar.ship.wID, 5);  // the last ship at the planet
  }
  {
    rig.bar.bShipOK = 0;
    PlanetView view(rig.context(true));
    ASSERT_TRUE(view.open(0));
    view.scroll(ScrollCode::LineOn, 0);  // planet 30: ship 6 is beside it
    view.command(kShips);
    EXPECT_EQ(rig.bar.bShipOK, 0);
  }
}

TEST_F(PlanetViewTest, AnIdOutsideTheGalaxyShowsNoNameAndFindsNoShips) {
  record(1).wID = 0;
  record(2).wID = 501;
  // Lies at 0, 0, so a lookup that went on with zero coordinates for the missing planet would find
  // this ship.
  rig.game.hShips[0] = test::ShipRecord(1, 1, 0, 0);
  rig.game.iShipCount = 1;
  PlanetView view(rig.context(true));
  ASSERT_TRUE(view.open(0));
  // The entry stays, though empty, so that list index and record position still match.
  EXPECT_EQ(rig.dlg.items(kNames)[0], "");
  EXPECT_EQ(rig.dlg.items(kNames)[1], "");
  view.command(kShips);
  EXPECT_EQ(rig.bar.bShipOK, 0);
}

}  // namespace
}  // namespace vt
