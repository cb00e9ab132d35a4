// The ellipse generator: the 500 planets on concentric ellipses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gamefiles/game_state.h"
#include "generators/draw_source.h"
#include "generators/field_rules.h"

namespace vt {

struct EllipseParams {
  int iRotAngle = 30;
  int iEllipses = 6;
  int iXCent = 3000;
  int iYCent = 3000;
  int iStart = 1500;
  int iEnd = 50;
  int iAsX = 4;
  int iAsY = 7;
  int iRand = 150;
};

// The fields of "EllipseDlgBox" in the order they are checked.
std::vector<FieldRule> EllipseFields(const GameState& game);
EllipseParams EllipseFromFields(std::span<const std::uint16_t> values);

// The outermost ring has the start radius (the larger of the two); each next ring is
// smaller by (start - end) / iEllipses. A ring takes the planets whose angle steps fit into
// one turn, so the ring sizes follow from single-precision steps (6 ellipses: five of 84,
// one of 80). Every x move counts in dx.
void GenerateEllipses(GameState& game, std::int32_t& dx, const EllipseParams& p, DrawSource& draws);

}  // namespace vt
