// The ellipse generator: the 500 planets on concentric ellipses.
#include "generators/ellipse.h"

#include <cmath>
#include <utility>

#include "generators/generator_ids.h"
#include "generators/placement.h"

namespace vt {

// Walks one angle counter through all the planets and drops to a smaller ring whenever the angle
// is used up. The bounds given for the fields keep the divisors iAsX and iEllipses at 1 or more.
// Points are computed around the origin; Rotate turns them, and PlaceScattered adds the centre and
// the scatter.
std::vector<FieldRule> EllipseFields(const GameState& game) {
  return {{EllipseDlgBox::kRotation, 0, 360, "Invalid rotation angle"},
          {EllipseDlgBox::kEllipses, 1, 100, "Invalid number of ellipses"},
          {EllipseDlgBox::kXCenter, game.wGalaxyXFrom, game.wGalaxyXTo, "Invalid x-coordinate"},
          {EllipseDlgBox::kYCenter, game.wGalaxyYFrom, game.wGalaxyYTo, "Invalid y-coordinate"},
          {EllipseDlgBox::kStartRadius, 10, 3000, "Invalid starting radius"},
          {EllipseDlgBox::kEndRadius, 10, 3000, "Invalid ending radius"},
          {EllipseDlgBox::kDx, 1, 100, "Invalid dx"},
          {EllipseDlgBox::kDy, 1, 100, "Invalid dy"},
          {EllipseDlgBox::kRandom, 1, 1000, "Invalid random factor"}};
}

EllipseParams EllipseFromFields(std::span<const std::uint16_t> v) {
  // Relies on the values standing in the order of EllipseFields, which is also the member order of
  // EllipseParams; a change to one must be made in all three.
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

// The angle and its step are single-precision numbers, stored back after every step: that
// decides where one ring ends and the next begins.
void GenerateEllipses(GameState& game, std::int32_t& dx, const EllipseParams& p, DrawSource& draws) {
  int start = p.iStart;
  int end = p.iEnd;
  if (end > start) std::swap(start, end);
  const float aspect = static_cast<float>(static_cast<double>(p.iAsY) / p.iAsX);
  const float q = Radians(p.iRotAngle);
  const float step = static_cast<float>(p.iEllipses * 2.0 * kPi / 500.0);
  float r = static_cast<float>(start);
  float t = kTwoPiF;
  for (std::size_t k = 0; k < kNumPlanets; ++k) {
    // A ring ends once t is no longer positive. With 6 ellipses the step is about 0.0754, and
    // radii 1500 and 50 make each ring about 241.7 smaller.
    if (!(t > 0.0f)) {
      t = kTwoPiF;
      r = static_cast<float>(r - static_cast<double>(start - end) / p.iEllipses);
    }
    const float x = static_cast<float>(r * std::sin(static_cast<double>(t)));
    const float y = static_cast<float>(aspect * r * std::cos(static_cast<double>(t)));
    PlaceScattered(game, dx, k, p.iXCent, p.iYCent, Rotate({x, y}, q), p.iRand, draws);
    t = t - step;
  }
}

}  // namespace vt
