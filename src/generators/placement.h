// The rules every generator shares: turning the shape, scattering and placing a planet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamefiles/game_state.h"
#include "generators/draw_source.h"

namespace vt {

inline constexpr double kPi = 3.141592653589793;
// 2 pi as a single-precision number, where the ellipses' angle starts.
inline constexpr float kTwoPiF = 6.2831855f;
// Generated coordinates never fall below this.
inline constexpr double kLowestCoordinate = 10.0;

// Degrees to radians, kept in single precision.
float Radians(int degrees);

// An offset from the shape's centre turned by q radians:
// x1 = x cos q + y sin q, y1 = y cos q - x sin q.
struct Offset {
  float x;
  float y;
};
Offset Rotate(Offset o, float q);

// A computed coordinate as the galaxy stores it: at or below 10 it becomes 10, beyond
// 65535 it stays 65535 (the fields are 16 bits wide), else truncated toward zero.
std::uint16_t GeneratedCoordinate(double v);

// Gives planet record k the position (X, Y), counts the x move in dx and marks the galaxy
// edited; nothing else of the record changes, removed planets are moved like placed ones.
void PlaceGenerated(GameState& game, std::int32_t& dx, std::size_t k, double X, double Y);

// How many of the 500 planets, removed ones included, lie outside the galaxy range.
int PlanetsOutsideRange(const GameState& game);

// The spiral's and the ellipses' scatter: the turned offset around the centre, moved by a
// draw from -iRand to iRand - 1 on each axis (x drawn first), then placed.
void PlaceScattered(GameState& game, std::int32_t& dx, std::size_t k, int iXCent, int iYCent, Offset o,
                    int iRand, DrawSource& draws);

}  // namespace vt
