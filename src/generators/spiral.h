// The spiral generator: the 500 planets along a logarithmic spiral.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gamefiles/game_state.h"
#include "generators/draw_source.h"
#include "generators/field_rules.h"

namespace vt {

struct SpiralParams {
  int iAngle = 180;    // start angle, degrees
  int iRotAngle = 30;  // turn of the whole shape, degrees
  int iRots = 6;       // full turns
  int iXCent = 3000;
  int iYCent = 3000;
  int iStart = 1700;   // radius along x at the start
  int iEnd = 150;      // radius along x at the end
  int iAsX = 4;        // the y extent is the x extent times iAsY / iAsX
  int iAsY = 7;
  int iRand = 150;     // half-width of the scatter
};

// The fields of "SpiralDlgBox" in the order they are checked (the centre within the range).
std::vector<FieldRule> SpiralFields(const GameState& game);
// The parameters from the checked values, in the fields' order.
SpiralParams SpiralFromFields(std::span<const std::uint16_t> values);

// From the start radius at the start angle inwards: after iRots turns the radius has
// shrunk to the end radius. An end radius above the start radius swaps them and mirrors the
// spiral in x. Every x move counts in dx.
void GenerateSpiral(GameState& game, std::int32_t& dx, const SpiralParams& p, DrawSource& draws);

}  // namespace vt
