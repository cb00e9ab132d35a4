// The checksum in the windows' titles and its correction through the balance fields.
#include <gtest/gtest.h>

#include "gamefiles/spec_files.h"
#include "spec_fixture.h"
#include "specs/spec_checksum.h"

namespace vt {
namespace {

TEST(SpecWindowTitle, NamesTheDifferenceFromTheConsistentChecksum) {
  // The number shown is the actual sum minus the consistent one, so a sum that is too low appears
  // with a minus sign. When they agree, the title stays bare.
  EXPECT_EQ(SpecWindowTitle("Hull specifications", kSpecCheckSum), "Hull specifications");
  EXPECT_EQ(SpecWindowTitle("Beam specifications", kSpecCheckSum + 1), "Beam specifications - checksum error 1");
  EXPECT_EQ(SpecWindowTitle("Engine specifications", kSpecCheckSum - 17),
            "Engine specifications - checksum error -17");
}

TEST(CorrectHullCheckSum, SpreadsTheDeficitOverTheBalanceBytesInOrder) {
  // 105 hulls have 210 balance bytes, and 1000 = 210 * 4 + 160, so the first 160 bytes get 5 and
  // the other 50 get 4.
  GameState game = test::GameWithDeficit(105, 1000);
  game.hHullSpec[3].wUnkown = 0x1234;  // zeroed before the deficit is taken
  ASSERT_EQ(CorrectHullCheckSum(game), std::nullopt);
  for (int i = 0; i < 210; ++i)
    EXPECT_EQ(game.hHullSpec[i / 2].wUnkown.b[i % 2], i < 160 ? 5 : 4) << "balance byte " << i;
  EXPECT_EQ(GetHullCheckSum(game), kSpecCheckSum);
}

TEST(CorrectHullCheckSum, MeetsEveryDeficitItCanAndLeavesTheFieldsAsTheyWereOtherwise) {
  // Two balance bytes per hull hold at most 510. The bound is exclusive: with three hulls a
  // deficit of 1529 is met, and 1530 is already refused.
  constexpr int n = 3;
  const struct {
    std::int32_t deficit;
    std::optional<std::string_view> result;
  } cases[] = {
      {0, std::nullopt},
      {1, std::nullopt},
      {510 * n - 1, std::nullopt},
      {510 * n, kChecksumTooLow},
      {-1, kChecksumTooHigh},
  };
  for (const auto& c : cases) {
    GameState game = test::GameWithDeficit(n, c.deficit);
    // These bytes add 1 + 2 = 3 to the sum, yet the result must depend only on the deficit with
    // the fields at 0. After a refusal the old value has to be back in place.
    game.hHullSpec[0].wUnkown = 0x0102;  // set by an earlier correction
    const std::int32_t before = GetHullCheckSum(game);
    EXPECT_EQ(CorrectHullCheckSum(game), c.result) << c.deficit;
    if (c.result) {
      EXPECT_EQ(game.hHullSpec[0].wUnkown, 0x0102) << c.deficit;
      EXPECT_EQ(GetHullCheckSum(game), before) << c.deficit;
    } else {
      EXPECT_EQ(GetHullCheckSum(game), kSpecCheckSum) << c.deficit;
    }
  }
}

// No hulls: the engine, torpedo and beam bytes alone make the sum.
GameState GameWithoutHulls(std::int32_t sum) {
  GameState game;
  std::int64_t left = sum;
  // `left` is shared by the three calls, so each table continues where the previous one stopped,
  // and bytes beyond the sum keep their 0.
  const auto fill = [&](auto& table) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&table);
    for (std::size_t i = 0; i < sizeof table && left > 0; ++i) {
      bytes[i] = static_cast<std::uint8_t>(left >= 255 ? 255 : left);
      left -= bytes[i];
    }
  };
  fill(game.Engine);
  fill(game.Torp);
  fill(game.Beam);
  return game;
}

// Without hulls there are no balance bytes to adjust, so even a difference of 1 is refused in
// either direction.
TEST(CorrectHullCheckSum, WithoutHullsOnlyAConsistentChecksumSucceeds) {
  GameState consistent = GameWithoutHulls(kSpecCheckSum);
  EXPECT_EQ(CorrectHullCheckSum(consistent), std::nullopt);
  GameState low = GameWithoutHulls(kSpecCheckSum - 1);
  EXPECT_EQ(CorrectHullCheckSum(low), kChecksumTooLow);
  GameState high = GameWithoutHulls(kSpecCheckSum + 1);
  EXPECT_EQ(CorrectHullCheckSum(high), kChecksumTooHigh);
}

}  // namespace
}  // namespace vt
