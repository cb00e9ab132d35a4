// The rectangle generator: the 500 planets scattered evenly over a rectangle.
#include "generators/rectangle.h"

#include "generators/generator_ids.h"
#include "generators/placement.h"

namespace vt {

// Draws x and y independently for each planet, with no turning or scatter step, and stores them
// through PlaceGenerated. RectFromFields depends on the order in which RectFields lists the
// fields.
std::vector<FieldRule> RectFields(const GameState& game) {
  return {{RectDlgBox::kXCenter, game.wGalaxyXFrom, game.wGalaxyXTo, "Invalid x-coordinate"},
          {RectDlgBox::kYCenter, game.wGalaxyYFrom, game.wGalaxyYTo, "Invalid y-coordinate"},
          {RectDlgBox::kWidth, 100, 32767, "Invalid width\nThe width must be >=100"},
          {RectDlgBox::kHeight, 100, 32767, "Invalid height\nThe height must be >=100"}};
}

RectParams RectFromFields(std::span<const std::uint16_t> v) { return {v[0], v[1], v[2], v[3]}; }

void GenerateRectangle(GameState& game, std::int32_t& dx, const RectParams& p, DrawSource& draws) {
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    // A width of 2000 around 2000 gives 1000 to 2999. The signed result may fall below zero near
    // the edge; PlaceGenerated then raises it to 10.
    const std::int32_t x = p.iXCent + draws.uniform(0, p.iWidth - 1) - p.iWidth / 2;
    const std::int32_t y = p.iYCent + draws.uniform(0, p.iHeight - 1) - p.iHeight / 2;
    PlaceGenerated(game, dx, k, x, y);
  }
}

}  // namespace vt
