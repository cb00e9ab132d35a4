// The rules every generator shares: turning the shape, scattering and placing a planet.
#include "generators/placement.h"

#include <algorithm>
#include <cmath>

namespace vt {

// Turns computed shape points into stored planet positions. PlaceScattered adds the centre and a
// random shift to an offset already turned by Rotate, then PlaceGenerated bounds both coordinates
// and writes them to the record.
float Radians(int degrees) { return static_cast<float>(degrees / 180.0 * kPi); }

Offset Rotate(Offset o, float q) {
  const double c = std::cos(static_cast<double>(q));
  const double s = std::sin(static_cast<double>(q));
  return {static_cast<float>(o.x * c + o.y * s), static_cast<float>(o.y * c - o.x * s)};
}

std::uint16_t GeneratedCoordinate(double v) {
  // The negated comparison sends a NaN to 10 as well. Both bounds come before the cast because
  // converting a double that does not fit 16 bits is undefined.
  if (!(v > kLowestCoordinate)) return static_cast<std::uint16_t>(kLowestCoordinate);
  if (v >= 65535.0) return 65535;
  return static_cast<std::uint16_t>(v);
}

void PlaceGenerated(GameState& game, std::int32_t& dx, std::size_t k, double X, double Y) {
  PLANET& p = game.hPlanets[k];
  const std::uint16_t x = GeneratedCoordinate(X);
  // Must run before xCoord is overwritten: a move from 3000 to 2500 adds -500.
  dx += std::int32_t{x} - std::int32_t{p.xCoord};
  p.xCoord = x;
  p.yCoord = GeneratedCoordinate(Y);
  game.edited.galaxy = true;
}

int PlanetsOutsideRange(const GameState& game) {
  return static_cast<int>(std::ranges::count_if(game.hPlanets, [&game](const PLANET& p) {
    return p.xCoord < game.wGalaxyXFrom || p.xCoord > game.wGalaxyXTo || p.yCoord < game.wGalaxyYFrom ||
           p.yCoord > game.wGalaxyYTo;
  }));
}

void PlaceScattered(GameState& game, std::int32_t& dx, std::size_t k, int iXCent, int iYCent, Offset o,
                    int iRand, DrawSource& draws) {
  // iRand must be at least 1, or the interval is empty; 150 draws 0 to 299, shifted below to -150
  // to 149.
  const std::int32_t rx = draws.uniform(0, 2 * iRand - 1);
  const std::int32_t ry = draws.uniform(0, 2 * iRand - 1);
  const float X = static_cast<float>(rx + (iXCent + o.x) - iRand);
  const float Y = static_cast<float>(ry + (iYCent + o.y) - iRand);
  PlaceGenerated(game, dx, k, X, Y);
}

}  // namespace vt
