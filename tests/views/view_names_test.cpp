// Names of the record numbers, the structure maxima and the ID a new ship gets.
#include <gtest/gtest.h>

#include "views/ship_view.h"
#include "views/view_names.h"
#include "views/view_fixture.h"

namespace vt {
namespace {

// Calls the naming and numbering helpers directly on small game states, without opening a view.
// Numbers outside a table must give an empty text or 0, structure maxima follow from the clans,
// and a new ship ID is derived from the IDs in use.
TEST(ViewNames, AHullNameShowsInWordsWithCapitals) {
  EXPECT_EQ(HullDisplayName(kNoHullName), "Cannot Scan Hull");
  EXPECT_EQ(HullDisplayName("LARGE deep SPACE freighter    "), "Large Deep Space Freighter");
  EXPECT_EQ(HullDisplayName(""), "");
  // The placeholder is exactly as wide as a stored hull name, so it can stand in the same column.
  static_assert(kNoHullName.size() == sizeof(HULLSPEC::sName));
}

TEST(ViewNames, NumbersThatNameNothingShowAnEmptyText) {
  GameState g = test::SmallGame();
  g.wHullOwner[1][2] = 2;
  g.wHullOwner[1][3] = 4;  // beyond iNumHull
  EXPECT_EQ(RaceName(g, 11, 2), "Adj 11");
  EXPECT_EQ(SlotHull(g, 2, 3), 2);
  for (const int owner : {0, 12, 65535}) EXPECT_EQ(RaceName(g, owner, 0), "") << owner;
  EXPECT_EQ(EngineName(g, 9), "Engine 9");
  EXPECT_EQ(BeamName(g, 10), "Beam 10");
  EXPECT_EQ(TorpName(g, 10), "Torp 10");
  // The results are joined, so one non-empty name among the four is enough to fail the check.
  EXPECT_EQ(EngineName(g, 0) + EngineName(g, 10) + BeamName(g, 11) + TorpName(g, 0xFFFF), "");
  EXPECT_EQ(HullName(g, 4), "");
  EXPECT_EQ(SlotHull(g, 2, 4), 0);
  EXPECT_EQ(SlotHull(g, 12, 3), 0);
  // An owner has slots 1 to 20, so 21 and 0 both lie outside.
  EXPECT_EQ(SlotHull(g, 2, 21), 0);
  EXPECT_EQ(SlotHull(g, 2, 0), 0);
  EXPECT_EQ(TableName(szGover, 10), "");
  EXPECT_EQ(TableName(szOrder, 6), "Force a surrender");
}

TEST(ViewNames, StructureMaximaGrowWithTheRootOfTheClansAboveTheThreshold) {
  const struct {
    std::int32_t clans;
    int factories, mines, defences;
  } cases[] = {
      {150, 107, 200, 60},
      {100, 100, 200, 57},  // exactly the threshold: the threshold
      {0, 100, 200, 50},
      {-5, 100, 200, 50},
      {2000000000, 100 + 44721, 200 + 44721, 50 + 44721},
  };
  // Above the threshold the maximum is the threshold plus the whole part of the root of the
  // excess. For 150 clans, factories get 100 + 7 from the root of 50, and defences 50 + 10 from
  // the root of 100. Mines stay at 200, as 150 is below their threshold.
  for (const auto& c : cases) {
    EXPECT_EQ(StructureMaximum(c.clans, kFactoryThreshold), c.factories) << c.clans;
    EXPECT_EQ(StructureMaximum(c.clans, kMineThreshold), c.mines) << c.clans;
    EXPECT_EQ(StructureMaximum(c.clans, kDefenceThreshold), c.defences) << c.clans;
  }
}

TEST(NewShipIdTest, TakesTheTopOfTheFirstGapElseTheLowestFreeId) {
  const struct {
    std::vector<int> ids;
    std::optional<int> expected;
  } cases[] = {
      {{1, 2, 3, 7}, 6},
      {{1, 2, 3}, 4},
      {{3, 2}, 1},
      {{}, 1},
      {{1, 1, 2}, 3},     // the gap rule gives 1, which is taken
      {{0, 5}, 1},        // an ID 0 from the file: the rule gives -1
      {{500}, 499},
      {{1, 2, 500}, 499},  // the gap below 500
  };
  // The IDs are stored in the order given, so {3, 2} also shows that the table need not be sorted.
  for (const auto& c : cases) {
    GameState g;
    for (const int id : c.ids) g.hShips[static_cast<std::size_t>(g.iShipCount++)] = test::ShipRecord(id, 1);
    EXPECT_EQ(NewShipId(g), c.expected) << ::testing::PrintToString(c.ids);
  }
  GameState full;
  for (int id = 1; id <= kMaxShips; ++id) full.hShips[static_cast<std::size_t>(full.iShipCount++)] = test::ShipRecord(id, 1);
  EXPECT_EQ(NewShipId(full), std::nullopt);
}

}  // namespace
}  // namespace vt
