// The rectangle generator: the 500 planets scattered evenly over a rectangle.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gamefiles/game_state.h"
#include "generators/draw_source.h"
#include "generators/field_rules.h"

namespace vt {

struct RectParams {
  int iXCent = 2000;
  int iYCent = 2000;
  int iWidth = 2000;
  int iHeight = 2000;
};

// The fields of "RectDlgBox" in the order they are checked: the width (105) before the
// height (103), though the height stands above it.
std::vector<FieldRule> RectFields(const GameState& game);
RectParams RectFromFields(std::span<const std::uint16_t> values);

// x runs over the iWidth whole values from iXCent - iWidth / 2 on, y likewise over iHeight
// values; every x move counts in dx.
void GenerateRectangle(GameState& game, std::int32_t& dx, const RectParams& p, DrawSource& draws);

}  // namespace vt
