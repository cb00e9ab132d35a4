// Small component tables and bitmaps for the tests of the hull, engine, torpedo and beam windows.
#pragma once

#include <cstdint>
#include <vector>

#include "gamefiles/game_state.h"
#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"
#include "support/make_dib.h"

namespace vt::test {

// n hulls and tables whose bytes leave the given deficit with every balance field 0: the
// engine, torpedo and beam tables, then the hull bytes after the balance field, are filled
// with 255 until the rest fits in one byte.
inline GameState GameWithDeficit(int n, std::int32_t deficit) {
  GameState game;
  game.iNumHull = static_cast<std::int16_t>(n);
  std::int64_t left = kSpecCheckSum - deficit;
  const auto fill = [&](std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size && left > 0; ++i) {
      bytes[i] = static_cast<std::uint8_t>(left >= 255 ? 255 : left);
      left -= bytes[i];
    }
  };
  fill(reinterpret_cast<std::uint8_t*>(&game.Engine), sizeof game.Engine);
  fill(reinterpret_cast<std::uint8_t*>(&game.Torp), sizeof game.Torp);
  fill(reinterpret_cast<std::uint8_t*>(&game.Beam), sizeof game.Beam);
  for (int h = 0; h < n; ++h) fill(reinterpret_cast<std::uint8_t*>(&game.hHullSpec[h]) + 34, sizeof(HULLSPEC) - 34);
  return game;
}

}  // namespace vt::test
