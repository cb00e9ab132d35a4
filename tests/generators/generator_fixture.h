// A galaxy of 500 named planets for the generators, and draw sources that make their
// scatter known in advance.
#pragma once

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

#include "generators/draw_source.h"
#include "lib/fixed_text.h"
#include "starmap/star_map.h"

namespace vt::test {

// Every draw gives the middle of its interval, so the scatter of the spiral and the
// ellipses (drawn from 0 to 2 iRand - 1, less iRand) is 0.
class MiddleDraws final : public DrawSource {
 public:
  std::int32_t uniform(std::int32_t lo, std::int32_t hi) override {
    ++count;
    return lo + (hi - lo + 1) / 2;
  }
  int count = 0;
};

// Every draw gives the low (or the high) end of its interval.
class EndDraws final : public DrawSource {
 public:
  explicit EndDraws(bool high) : high_(high) {}
  std::int32_t uniform(std::int32_t lo, std::int32_t hi) override { return high_ ? hi : lo; }

 private:
  bool high_;
};

struct GalaxyFixture {
  std::unique_ptr<StarMap> owned = std::make_unique<StarMap>();
  StarMap& map = *owned;
  GameState& game = map.game;

  GalaxyFixture() {
    for (int n = 0; n < kNumPlanets; ++n) {
      PLANET& p = game.hPlanets[static_cast<std::size_t>(n)];
      setCString(p.szPlanetName, "World " + std::to_string(n + 1));
      p.xCoord = static_cast<std::uint16_t>(1000 + 4 * n);
      p.yCoord = static_cast<std::uint16_t>(3000 - 4 * n);
      p.ID = static_cast<std::int16_t>(n + 1);
      p.Char1 = static_cast<std::uint8_t>(n);
      p.bUnplaced = n % 3 == 0;
      p.uiAlign = 10;
    }
  }

  std::int64_t xSum() const {
    return std::accumulate(game.hPlanets.begin(), game.hPlanets.end(), std::int64_t{0},
                           [](std::int64_t s, const PLANET& p) { return s + p.xCoord; });
  }
};

}  // namespace vt::test
