// The spiral generator: the 500 planets along a logarithmic spiral.
#include "generators/spiral.h"

#include <cmath>
#include <utility>

#include "generators/generator_ids.h"
#include "generators/placement.h"

namespace vt {

// Steps an angle evenly from the start angle through iRots turns while the radius decays
// exponentially, one planet per step. The order of SpiralFields, the indexes in SpiralFromFields
// and the members of SpiralParams must agree. Points are computed around the origin; Rotate and
// PlaceScattered do the turning, centring and scatter.
std::vector<FieldRule> SpiralFields(const GameState& game) {
  return {{SpiralDlgBox::kStartAngle, 0, 360, "Invalid angle"},
          {SpiralDlgBox::kRotation, 0, 360, "Invalid rotation angle"},
          {SpiralDlgBox::kRotations, 1, 100, "Invalid number of rotations"},
          {SpiralDlgBox::kXCenter, game.wGalaxyXFrom, game.wGalaxyXTo, "Invalid x-coordinate"},
          {SpiralDlgBox::kYCenter, game.wGalaxyYFrom, game.wGalaxyYTo, "Invalid y-coordinate"},
          {SpiralDlgBox::kStartRadius, 10, 3000, "Invalid starting radius"},
          {SpiralDlgBox::kEndRadius, 10, 3000, "Invalid ending radius"},
          {SpiralDlgBox::kDx, 1, 100, "Invalid dx"},
          {SpiralDlgBox::kDy, 1, 100, "Invalid dy"},
          {SpiralDlgBox::kRandom, 1, 1000, "Invalid random factor"}};
}

SpiralParams SpiralFromFields(std::span<const std::uint16_t> v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

// The working values are single-precision numbers, stored back after every step.
void GenerateSpiral(GameState& game, std::int32_t& dx, const SpiralParams& p, DrawSource& draws) {
  int start = p.iStart;
  int end = p.iEnd;
  float mirror = 1.0f;
  if (end > start) {
    std::swap(start, end);
    mirror = -1.0f;
  }
  const float t0 = Radians(p.iAngle);
  const float t1 = static_cast<float>(t0 + 2.0 * p.iRots * kPi);
  // Solves start * exp(f * angle covered) = end: 1700 to 150 over 6 turns gives -2.428 / 37.70,
  // about -0.0644. Equal radii give 0, so the radius stays constant.
  const float f = static_cast<float>(-std::log(static_cast<double>(start) / end) / (2.0 * p.iRots * kPi));
  const float aspect = static_cast<float>(static_cast<double>(p.iAsY) / p.iAsX);
  const float step = static_cast<float>((t1 - t0) / 500.0);
  const float q = Radians(p.iRotAngle);
  float t = t0;
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    // Using t - t0 makes the factor 1 for the first planet whatever the start angle. The last
    // planet stands one step short of t1, with those numbers at a radius of about 150.7.
    const float e = static_cast<float>(std::exp(static_cast<double>(t - t0) * f));
    const float x = static_cast<float>(start * e * mirror * std::sin(static_cast<double>(t)));
    const float y = static_cast<float>(start * aspect * e * std::cos(static_cast<double>(t)));
    PlaceScattered(game, dx, k, p.iXCent, p.iYCent, Rotate({x, y}, q), p.iRand, draws);
    t = t + step;
  }
}

}  // namespace vt
