// The ship view driven through its control ids.
#include <gtest/gtest.h>

#include "gamefiles/ship_files.h"
#include "support/fake_file_dialogs.h"
#include "support/temp_dir.h"
#include "views/ship_list.h"
#include "views/ship_view.h"
#include "views/ship_view_ids.h"
#include "views/view_fixture.h"

namespace vt {
namespace {

using namespace ViewShipDlgBox;

// Fills a ship table, opens a ShipView on it and checks what typing, scrolling and commands leave
// in the table, the dialog, the info bar and the messages. open sorts the table itself, so ship(p)
// counts in the order of adding before open and in owner and ID order after it: ships 7, 3, 9, 5
// become 3, 5, 9, 7. Scrolling, OK and Add first take back what was typed, and an invalid value
// stops scrolling and OK.
class ShipViewTest : public ::testing::Test {
 protected:
  // Ships 7 (race 2), 3 and 5 (race 1), 9 (race 1) in file order.
  void SetUp() override {
    for (const auto& [id, race] : {std::pair{7, 2}, {3, 1}, {9, 1}, {5, 1}}) add(test::ShipRecord(id, race));
  }
  // Callers keep the count within kMaxShips. The table has a fixed size, so a reference to a ship
  // already in it stays valid during the copy.
  void add(const SHIPDATA& s) { rig.game.hShips[static_cast<std::size_t>(rig.game.iShipCount++)] = s; }
  SHIPDATA& ship(int p) { return rig.game.ship(p); }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (int i = 0; i < rig.game.iShipCount; ++i) out.push_back(rig.game.hShips[static_cast<std::size_t>(i)].wID);
    return out;
  }
  // The clock is fixed to make the written list comparable byte for byte. newName belongs to the
  // fixture, so the numbering goes on when a second view is made.
  ShipView view(bool host) {
    return ShipView(rig.context(host), ShipViewServices{dialogs, [] { return std::string("22.12.2026 09:30"); }, newName});
  }

  test::ViewRig rig;
  test::FakeFileDialogs dialogs{rig.prompter};
  int newName = 1;
};

TEST_F(ShipViewTest, OpensOnTheSelectedShipWithTheTableInOwnerAndIdOrder) {
  rig.bar.bShipOK = 1;
  rig.bar.ship = ship(3);  // ship 9
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 9, 7}));
  EXPECT_EQ(v.current(), 3);
  EXPECT_EQ(rig.dlg.items(kName)[2], "Ship 9");
  EXPECT_EQ(rig.dlg.text(kName), "Ship 9");
  // Eleven races and no entry for nobody, so index 0 is race 1, unlike in the planet and starbase
  // views.
  EXPECT_EQ(rig.dlg.items(kOwner).size(), 11u);
  EXPECT_EQ(rig.dlg.items(kBeamType).front(), "No beams");
  EXPECT_EQ(rig.dlg.items(kTorpType).back(), "Torp 10");
  EXPECT_EQ(rig.dlg.text(kNote), "As host, you may change ship-specifications.");

  rig.game.iShipCount = 0;
  EXPECT_FALSE(view(true).open(0));
  EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"No ships.\n(SHIP??.DAT file may not have been read)."}));
}

// Sorted, the IDs run 3, 3, 5, 9, 7, and both of the first two match the info bar.
TEST_F(ShipViewTest, OfTwoEqualShipsTheViewOpensOnTheLast) {
  add(ship(2));  // ship 3 twice: positions 1 and 2 in owner and ID order
  rig.bar.bShipOK = 1;
  rig.bar.ship = ship(2);
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  EXPECT_EQ(v.current(), 2);
}

// For beams and torpedoes 0 and 0xFFFF differ: 0 is a ship without them, 0xFFFF one where they are
// unknown, and the field stays empty.
TEST_F(ShipViewTest, AForeignShipKnownByItsPositionShowsWhatCannotBeKnown) {
  // Refers to the position, not to the ship: once open has sorted the table, s is ship 3, so ship
  // 7 must be set up before that.
  SHIPDATA& s = ship(1);  // race 2, seen by player 1
  s.wShipType = 0;
  s.wBeamLevel = 0xFFFF;
  s.wTorpLevel = 0xFFFF;
  s.wDriveLevel = 0;
  // Planet 12 lies at 1012, 2000, which gives the location its name and makes the kPlanet control
  // visible.
  s.xCoord = 1012;
  s.yCoord = 2000;
  ship(2).wBeamLevel = 10;
  ship(2).wTorpLevel = 0;
  ShipView v = view(false);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 4);
  EXPECT_EQ(rig.dlg.text(kHull), "Cannot Scan Hull");
  EXPECT_EQ(rig.dlg.text(kBeamType), "");
  EXPECT_EQ(rig.dlg.text(kTorpType), "");
  EXPECT_EQ(rig.dlg.text(kEngine), "");
  EXPECT_EQ(rig.dlg.text(kOwner), "Race 2");
  EXPECT_EQ(rig.dlg.text(kNote), "Ship specifications are worst case guesses.");
  EXPECT_EQ(rig.dlg.text(kLocation), "Planet 12");
  EXPECT_TRUE(rig.dlg.shown[kPlanet]);
  v.scroll(ScrollCode::Thumb, 1);  // ship 3, player 1's own
  EXPECT_EQ(rig.dlg.text(kBeamType), "Beam 10");
  EXPECT_EQ(rig.dlg.text(kTorpType), "No torps");
  EXPECT_EQ(rig.dlg.text(kHull), "Small Freighter");
  EXPECT_EQ(rig.dlg.text(kNote), "As player, you can not change ship-specifications.");
  EXPECT_EQ(rig.dlg.text(kLocation), "Deep space");
  EXPECT_FALSE(rig.dlg.shown[kPlanet]);
}

// This view refuses where the planet view clamps: numbers out of range, trailing letters, a minus
// sign and an empty field are all invalid, and neither OK nor scrolling gets past them.
TEST_F(ShipViewTest, AnInvalidValueRefusesAndLeavesTheWholeTableAsItWas) {
  const struct {
    int id;
    const char* typed;
  } refused[] = {{kId, "0"}, {kId, "501"}, {kFuel, "12a"}, {kX, "70000"}, {kTorps, "-1"}, {kCrew, ""}};
  for (const auto& r : refused) {
    ShipView v = view(true);
    ASSERT_TRUE(v.open(0));
    // Copied after open, because the first open reorders the table.
    const auto before = rig.game.hShips;
    rig.dlg.setText(r.id, r.typed);
    rig.prompter.shown.clear();
    EXPECT_FALSE(v.command(kOk).close) << r.id << " " << r.typed;
    EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Invalid ship data"}));
    EXPECT_EQ(std::memcmp(before.data(), rig.game.hShips.data(), sizeof before), 0);
    v.scroll(ScrollCode::LineOn, 0);
    EXPECT_EQ(v.current(), 1);
    EXPECT_EQ(rig.prompter.texts().back(), "Invalid ship data!\nCannot scroll.");
    EXPECT_TRUE(v.command(kCancel).close);  // Escape leaves without taking back
  }
}

// Both numbers lie above 32767 and would turn negative if they were read as signed.
TEST_F(ShipViewTest, NumberFieldsTakeEveryUnsigned16BitNumber) {
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  rig.dlg.setText(kMoney, "65535");
  rig.dlg.setText(kX, "40000");
  ASSERT_TRUE(v.command(kOk).close);
  EXPECT_EQ(ship(1).wMoney, 65535);
  EXPECT_EQ(ship(1).xCoord, 40000);
}

// Neither owner has an entry in the list, so nothing is selected, and reading back must leave the
// field as stored. Paging reads the ships back one after the other, hence the comparison of the
// whole table at the end.
TEST_F(ShipViewTest, AShipWithAnOwnerOutsideTheRacesCanBePassedAndKeepsItsOwner) {
  ship(2).wRace = 0;   // ship 3
  ship(4).wRace = 12;  // ship 5
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));  // 3 (race 0), 5 (race 12), 9, 7
  const auto before = rig.game.hShips;
  for (int p = 2; p <= 4; ++p) {
    v.scroll(ScrollCode::LineOn, 0);
    EXPECT_EQ(v.current(), p);
  }
  v.scroll(ScrollCode::Thumb, 2);
  EXPECT_TRUE(v.command(kOk).close);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_EQ(std::memcmp(before.data(), rig.game.hShips.data(), sizeof before), 0);
  EXPECT_FALSE(rig.game.edited.ships);
}

// The IDs change hands while the ships keep their places: position 2 goes from 5 to 9, and
// position 3, which had 9, gets 5. So no ID occurs twice, and the table is not sorted again.
TEST_F(ShipViewTest, ANewIdThatIsTakenGoesToTheOtherShipInExchange) {
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 2);  // ship 5
  rig.dlg.setText(kId, "9");
  ASSERT_TRUE(v.command(kOk).close);
  EXPECT_EQ(ids(), (std::vector<int>{3, 9, 5, 7}));
  EXPECT_EQ(fieldText(ship(2).sName), "Ship 5");
}

TEST_F(ShipViewTest, NamesKeepTwentyCharactersAndTheirBytesUntilRetyped) {
  // As text this name ends after "Tail", so storing what the dialog shows would lose the five
  // bytes behind the NUL.
  std::copy_n("Tail\0bytes", 10, ship(2).sName);  // ship 3 after sorting: a NUL in the name
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  const SHIPDATA first = ship(1);
  v.scroll(ScrollCode::LineOn, 0);
  EXPECT_EQ(std::memcmp(&first, &ship(1), sizeof first), 0);
  // Reports the typing to the view. The text has 21 characters, so the last one is dropped.
  v.textTyped(kName, "Twenty characters ok!");
  v.scroll(ScrollCode::LineBack, 0);
  EXPECT_EQ(std::string(ship(2).sName, 20), "Twenty characters ok");
  EXPECT_EQ(rig.dlg.items(kName)[1], "Twenty characters ok");
}

// The list is alphabetical and holds one name twice, so neither the index nor the name identifies
// a hull, and the view has to map entries to hull numbers: hull 3 is entry 2, and hull 2, the
// carrier, is entry 0.
TEST_F(ShipViewTest, TheHullListSelectsByNumberAndFillsTheHullsDefaults) {
  ship(2).wShipType = 3;  // a second "SMALL FREIGHTER"
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  EXPECT_EQ(rig.dlg.items(kHull), (std::vector<std::string>{"Large Carrier", "Small Freighter", "Small Freighter"}));
  EXPECT_EQ(rig.dlg.selection(kHull), 2);  // ship 3 is the first of the table
  rig.dlg.choose(kHull, 0);
  v.listChosen(kHull);
  EXPECT_EQ(rig.dlg.text(kCrew), "11");
  EXPECT_EQ(rig.dlg.text(kFighterBays), "8");
  EXPECT_EQ(rig.dlg.text(kTorps), "51");
  EXPECT_EQ(rig.dlg.text(kFuel), "101");
  EXPECT_EQ(rig.dlg.selection(kBeamType), 10);
  EXPECT_EQ(rig.dlg.selection(kTorpType), 0);  // a carrier takes no torpedoes
  EXPECT_EQ(rig.dlg.selection(kMission), 3);
  EXPECT_EQ(rig.dlg.text(kTri), "0");
  EXPECT_EQ(ship(1).wShipType, 3);  // nothing stored yet
  // Without a selection the record keeps its hull, while the crew filled in from the carrier is
  // still stored.
  rig.dlg.select(kHull, -1);
  ASSERT_TRUE(v.command(kOk).close);
  EXPECT_EQ(ship(1).wShipType, 3);
  EXPECT_EQ(ship(1).wCrew, 11);
}

// The copy goes where its ID belongs, so ship 3 moves on to position 2 and the view shows the copy
// at position 1.
TEST_F(ShipViewTest, AddCopiesTheShownShipUnderAFreeIdAndNumbersTheNamesForTheRun) {
  {
    ShipView v = view(true);
    ASSERT_TRUE(v.open(0));
    rig.dlg.setText(kSupplies, "40");  // typed for ship 3: taken back first, and copied
    v.command(kAdd);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 5, 9, 7}));  // the top of the gap below 3
    EXPECT_EQ(v.current(), 1);
    EXPECT_EQ(std::string(ship(1).sName, 20), "New ship 1          ");
    EXPECT_EQ(std::string(ship(1).sCode, 3), "   ");
    EXPECT_EQ(ship(1).wSupplies, 40);
    EXPECT_EQ(ship(2).wSupplies, 40);
    EXPECT_EQ(rig.dlg.items(kName)[0], "New ship 1");
    EXPECT_EQ(rig.dlg.scrolls[kScrollBar].max, 5);
  }
  // Nothing is selected in the info bar, so this view opens on position 1, the new ship 2, and the
  // free ID below it is 1.
  ShipView again = view(true);
  ASSERT_TRUE(again.open(0));
  again.command(kAdd);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 5, 9, 7}));
  EXPECT_EQ(fieldText(ship(1).sName), "New ship 2");
  EXPECT_EQ(rig.changes, 4);  // each Add and the take-back before it

  while (rig.game.iShipCount < kMaxShips) add(test::ShipRecord(rig.game.iShipCount + 100, 3));
  again.command(kAdd);
  ASSERT_EQ(rig.prompter.texts(), (std::vector<std::string>{"No more slots!"}));
  EXPECT_EQ(rig.prompter.shown[0].options.icon, Icon::None);
  EXPECT_EQ(rig.game.iShipCount, kMaxShips);
  // Two names were given out, starting from 1. The refused Add used none up.
  EXPECT_EQ(newName, 3);
}

// The shown ship is the last of the table at each removal, so the view has to fall back to the new
// end: from 4 to 3, then to 2, then to 1. The one ship left is refused with a beep.
TEST_F(ShipViewTest, RemoveTakesTheShownShipOutButNeverTheLast) {
  rig.bar.bShipOK = 1;
  rig.bar.ship = ship(1);  // ship 7
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 4);  // ship 7, the last position
  v.command(kRemove);
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 9}));
  EXPECT_EQ(rig.bar.bShipOK, 0);  // the selected ship is gone
  EXPECT_EQ(v.current(), 3);
  EXPECT_EQ(rig.dlg.items(kName).size(), 3u);
  EXPECT_EQ(rig.dlg.text(kId), "9");
  v.command(kRemove);
  v.command(kRemove);
  EXPECT_EQ(ids(), (std::vector<int>{3}));
  v.command(kRemove);
  EXPECT_EQ(ids(), (std::vector<int>{3}));
  EXPECT_EQ(rig.prompter.beeps, 1);
}

// The search runs on from the shown position and wraps round at the end: from 2 to 4 past ship 9,
// then from 4 to 2 past ship 3. A ship alone on its spot comes back to itself.
TEST_F(ShipViewTest, NextShipAtLocationCyclesThroughTheShipsOnOneSpot) {
  ship(1).xCoord = 1500;  // ship 7 and ship 5 share a spot, ship 9 is alone
  ship(4).xCoord = 1500;
  ship(3).xCoord = 1600;
  ShipView v = view(false);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 2);  // ship 5
  v.command(kNext);
  EXPECT_EQ(v.current(), 4);
  v.command(kNext);
  EXPECT_EQ(v.current(), 2);
  v.scroll(ScrollCode::Thumb, 3);  // ship 9 alone
  v.command(kNext);
  EXPECT_EQ(v.current(), 3);
}

// A jump is returned as a step for the caller to carry out, so the same view can be driven on
// after it. Ship 3 lies at x 1000, where there is no planet.
TEST_F(ShipViewTest, PlanetLeadsToThePlanetTheShipOrbits) {
  ship(1).xCoord = 1007;  // ship 7
  ship(1).yCoord = 2000;
  ShipView v = view(false);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 4);  // ship 7 above planet 7
  const ViewStep step = v.command(kPlanet);
  EXPECT_TRUE(step.close);
  EXPECT_EQ(step.post, kPlanetViewCommand);
  EXPECT_EQ(rig.bar.planet.ID, 7);
  v.scroll(ScrollCode::Thumb, 1);
  EXPECT_FALSE(v.command(kPlanet).close);
  ASSERT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Ship is not in orbit of any planet!"}));
  EXPECT_EQ(rig.prompter.shown[0].options.icon, Icon::None);
}

TEST_F(ShipViewTest, PlayersChangeNameMissionCodeAndCargoOnly) {
  ShipView v = view(false);
  ASSERT_TRUE(v.open(0));
  rig.dlg.setText(kId, "0");  // read-only for a player, never checked
  rig.dlg.setText(kX, "1");
  // Entry 5 is mission 6: the list counts from 0, the record from 1.
  rig.dlg.choose(kMission, 5);
  v.textTyped(kName, "Mine");
  ASSERT_TRUE(v.command(kOk).close);
  EXPECT_EQ(ship(1).wID, 3);
  EXPECT_EQ(ship(1).xCoord, 1000);
  EXPECT_EQ(ship(1).wMission, 6);
  EXPECT_EQ(fieldText(ship(1).sName), "Mine");
}

// ID order would be 3, 5, 7, 9, with ship 9 at position 4. The view has to restore its own order
// after the save, or the next values typed for ship 7 would go to ship 9.
TEST_F(ShipViewTest, SaveKeepsTheViewOnItsShipThoughTheWriterSortsById) {
  test::TempDir dir;
  // The file exists at full size before the save: two bytes in front, then one slot for each
  // possible ship.
  dir.write("SHIP.HST", std::vector<unsigned char>(2 + kMaxShips * sizeof(SHIPDATA)));
  rig.game.dir = GameDir(dir.path());
  rig.game.shipSource = {"SHIP.HST", 0};
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  v.scroll(ScrollCode::Thumb, 4);  // ship 7
  rig.game.edited.ships = true;
  v.command(kSave);
  EXPECT_TRUE(rig.prompter.shown.empty());
  EXPECT_FALSE(rig.game.edited.ships);
  EXPECT_EQ(ids(), (std::vector<int>{3, 5, 9, 7}));
  EXPECT_EQ(v.current(), 4);
  rig.dlg.setText(kMoney, "321");
  rig.dlg.setText(kId, "5");  // the ID exchange after the save meets the right ship
  v.scroll(ScrollCode::LineBack, 0);
  EXPECT_EQ(ids(), (std::vector<int>{3, 7, 9, 5}));
  EXPECT_EQ(ship(4).wMoney, 321);
  EXPECT_EQ(fieldText(ship(4).sName), "Ship 7");
  EXPECT_TRUE(rig.game.edited.ships);
  EXPECT_EQ(fieldText(ship(2).sName), "Ship 5");
  const auto file = dir.read("SHIP.HST");
  // Ship n starts after two bytes and n - 1 records, with the low byte of its ID first. The file
  // was written before the exchange of IDs, so 7 is still there.
  EXPECT_EQ(file[2 + 6 * sizeof(SHIPDATA)], 7);  // ship 7 in its slot
}

// The list cuts the adjective to 12 characters, pads hull names to 30 and ship names to 20, and
// gives hull 0 a text of its own.
TEST_F(ShipViewTest, TheShipListIsWrittenToTheChosenFile) {
  rig.game.iShipCount = 2;
  ship(1).wDamage = 12;
  ship(2).wShipType = 0;
  ship(2).wRace = 14;  // no race: an empty adjective
  rig.game.szRaceNames[1][2] = "Adjective longer";
  test::TempDir dir;
  dialogs.answers.push_back(dir / "ships.txt");
  ShipView v = view(true);
  ASSERT_TRUE(v.open(0));
  rig.dlg.select(kOwner, 1);  // the owner of ship 7 stays race 2
  v.command(kSaveAscii);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].request.title, "Save ships");
  EXPECT_TRUE(dialogs.asked[0].request.overwritePrompt);
  const std::vector<unsigned char> bytes = dir.read("ships.txt");
  const std::string expected =
      "List of ships in NOVARCH v3.0.\n"
      "Created by Vortanis, 22.12.2026 09:30.\n"
      "ID \tFC \tDam \tOwner \tHull                          \tName\n"
      "\n"
      "7 \txyz \t12% \tAdjective lo \tSMALL FREIGHTER               \tShip 7              \n"
      "3 \txyz \t0% \t \tCANNOT SCAN HULL              \tShip 3              \n";
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

}  // namespace
}  // namespace vt
