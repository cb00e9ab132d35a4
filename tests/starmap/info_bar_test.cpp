// The info bar's texts for host and player, and the checksum text of the right-button drag.
#include "starmap/info_bar.h"

#include <gtest/gtest.h>

#include <map>

#include "lib/fixed_text.h"
#include "selection_fixture.h"

namespace vt {
namespace {

using test::MapFixture;

// Gathers the pairs into a map so that a test can look up a field by its id. A field InfoBarTexts
// leaves out stays missing, which differs from one present with an empty text: at() throws for the
// first and returns "" for the second.
std::map<int, std::string> Texts(const StarMap& map, bool host) {
  std::map<int, std::string> m;
  for (const auto& [id, text] : InfoBarTexts(map, host)) m[id] = text;
  return m;
}

// A planet 17 at (1500, 1600), placed with two others, and ship 33 of race 2 with hull 1.
struct BarFixture : MapFixture {
  BarFixture() {
    place(17, 1500, 1600, "Kepler");
    place(18, 1900, 1900, "Vega");
    place(19, 2100, 1300, "Rigel");
    // Hull numbers count from 1 and the table from 0: wShipType 1 below finds this entry. Races
    // work the same way, so race 2 reads szRaceNames[1], and the bar shows the second of its three
    // names.
    setField(map.game.hHullSpec[0].sName, "LARGE FREIGHTER");
    map.game.iNumHull = 1;
    map.game.szRaceNames[1] = {"The Solar Federation", "The Feds", "Fed"};
    SHIPDATA& s = ship(33, 1700, 1800, 2);
    setField(s.sName, "Longshot");
    s.wShipType = 1;
    INFO_BAR_DATA& bar = map.BarInfo;
    bar.planet = planet(17);
    bar.ship = s;
    bar.bOK = 1;
    bar.bShipOK = 1;
    bar.dx = -5;
  }
};

TEST(InfoBarTexts, HostSeesPlanetShipChecksumAndPlacedCount) {
  BarFixture f;
  const auto t = Texts(f.map, true);
  EXPECT_EQ(t.at(InfoDlgBox::kPlanetName), "Kepler");
  EXPECT_EQ(t.at(InfoDlgBox::kPlanetId), "17");
  // The three are the planets the fixture places: 17, 18 and 19.
  EXPECT_EQ(t.at(InfoDlgBox::kPlaced), "Placed 3 of 500");
  // With both a planet and a ship selected, the planet gives the position: 1500, not the ship's
  // 1700.
  EXPECT_EQ(t.at(InfoDlgBox::kX), "1500");
  EXPECT_EQ(t.at(InfoDlgBox::kY), "1600");
  EXPECT_EQ(t.at(InfoDlgBox::kChecksum), "dChecksum -5");
  EXPECT_EQ(t.at(InfoDlgBox::kShipName), "Longshot            ");  // all 20 characters
  EXPECT_EQ(t.at(InfoDlgBox::kHullName), "LARGE FREIGHTER               ");
  EXPECT_EQ(t.at(InfoDlgBox::kRaceName), "The Feds");
  EXPECT_EQ(t.at(InfoDlgBox::kShipId), "33");
  // The player's fields are not the host's.
  EXPECT_FALSE(t.contains(InfoDlgBox2::kStarbase));
}

TEST(InfoBarTexts, NothingSelectedEmptiesTheFields) {
  BarFixture f;
  // Only the flags are cleared. The records still hold planet 17 and ship 33, so a text taken from
  // them without asking the flags would show up here.
  f.map.BarInfo.bOK = 0;
  f.map.BarInfo.bShipOK = 0;
  for (const bool host : {true, false}) {
    for (const auto& [id, text] : InfoBarTexts(f.map, host)) {
      // The checksum comes from dx, not from the selection, so it stays.
      if (id == InfoDlgBox::kChecksum) EXPECT_EQ(text, "dChecksum -5");
      else EXPECT_EQ(text, "") << "field " << id;
    }
  }
}

TEST(InfoBarTexts, ShipAloneGivesThePosition) {
  BarFixture f;
  f.map.BarInfo.bOK = 0;
  const auto t = Texts(f.map, true);
  EXPECT_EQ(t.at(InfoDlgBox::kPlanetName), "");
  EXPECT_EQ(t.at(InfoDlgBox::kX), "1700");
  EXPECT_EQ(t.at(InfoDlgBox::kY), "1800");
}

TEST(InfoBarTexts, HullAndRaceOutsideTheTablesShowTheirFallbacks) {
  struct Case {
    unsigned hull;
    unsigned race;
    std::string hullText;
    std::string raceText;
  };
  // Hull 0 and hull 2 lie just outside the single hull of the table, and races 0 and 12 just
  // outside 1 to 11. Race 11 is the last valid one and reads szRaceNames[10].
  for (const Case& c : {Case{0, 0, szNoHull, ""}, Case{2, 12, szNoHull, ""},
                        Case{1, 11, "LARGE FREIGHTER               ", "Last"}}) {
    BarFixture f;
    f.map.game.szRaceNames[10][1] = "Last";
    f.map.BarInfo.ship.wShipType = static_cast<std::uint16_t>(c.hull);
    f.map.BarInfo.ship.wRace = static_cast<std::uint16_t>(c.race);
    const auto t = Texts(f.map, false);
    EXPECT_EQ(t.at(InfoDlgBox::kHullName), c.hullText) << c.hull;
    EXPECT_EQ(t.at(InfoDlgBox::kRaceName), c.raceText) << c.race;
  }
}

TEST(InfoBarTexts, PlayerSeesStarbaseMarker) {
  BarFixture f;
  // Without a starbase the player's field is present but empty, so a refresh clears an older
  // marker.
  EXPECT_EQ(Texts(f.map, false).at(InfoDlgBox2::kStarbase), "");
  f.map.game.hStarbases[0].wID = 17;
  f.map.game.hStarbases[0].wOwner = 2;
  f.map.game.iNumStarbases = 1;
  const auto t = Texts(f.map, false);
  EXPECT_EQ(t.at(InfoDlgBox2::kStarbase), "Starbase");
  EXPECT_FALSE(t.contains(InfoDlgBox::kPlaced));
  EXPECT_FALSE(t.contains(InfoDlgBox::kChecksum));
}

TEST(InfoBarTexts, PlayerSeesDistanceFromThePreviousSelection) {
  // The distance is a straight line: from (1497, 1604) the differences are 3 and 4, giving 5.00.
  // Zero and anything from 1000 up leave the text empty; (2500, 2600) is about 1414 away.
  struct Case {
    int xPrev;
    int yPrev;
    std::string text;
  };
  // The planet stands at (1500, 1600).
  for (const Case& c : {Case{1500, 1600, ""},                          // the same object again
                        Case{1497, 1604, "Distr. prev. 5.00 lj"},
                        Case{1500, 601, "Distr. prev. 999.00 lj"},
                        Case{1500, 600, ""},                           // 1000 ly is too far
                        Case{2500, 2600, ""}}) {
    BarFixture f;
    f.map.BarInfo.xPrev = c.xPrev;
    f.map.BarInfo.yPrev = c.yPrev;
    EXPECT_EQ(Texts(f.map, false).at(InfoDlgBox2::kDistance), c.text) << c.xPrev << "," << c.yPrev;
  }
  // On the host's bar 150 is the Remove button: the refresh leaves it alone.
  BarFixture f;
  EXPECT_FALSE(Texts(f.map, true).contains(InfoDlgBox::kRemove));
}

TEST(DragChecksum, IsTheChangePlacingAtThePointerWouldGive) {
  INFO_BAR_DATA bar;
  bar.planet.xCoord = 2000;
  EXPECT_EQ(DragChecksum(bar, 2010), 10);
  // The drag adds to the sum already there: -40 + (1990 - 2000) = -50.
  bar.dx = -40;
  EXPECT_EQ(DragChecksum(bar, 1990), -50);
}

TEST(DragChecksumText, SwitchesToThousandsFrom32000) {
  struct Case {
    std::int32_t d;
    const char* text;
  };
  // From 32000 in either direction the value is divided by 1000 and cut towards zero, not rounded:
  // -45999 gives -45E3, where rounding would give -46E3.
  for (const Case c : {Case{10, "dChecksum 10"}, Case{0, "dChecksum 0"}, Case{31999, "dChecksum 31999"},
                       Case{-31999, "dChecksum -31999"}, Case{32000, "dChecksum 32E3"},
                       Case{-32000, "dChecksum -32E3"}, Case{123456, "dChecksum 123E3"},
                       Case{-45999, "dChecksum -45E3"}}) {
    EXPECT_EQ(DragChecksumText(c.d), c.text) << c.d;
  }
}

}  // namespace
}  // namespace vt
