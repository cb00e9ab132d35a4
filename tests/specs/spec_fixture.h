// Small component tables and bitmaps for the tests of the hull, engine, torpedo and beam windows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gamefiles/game_state.h"
#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"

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

// The bytes of a packed DIB with a 40-byte header; pixel(x, y) gives the index of the pixel
// x from the left, y from the top. Rows are stored from the bottom up unless topDown.
struct DibSpec {
  int width = 106;
  int height = 94;
  unsigned bits = 4;
  std::vector<std::uint32_t> colors = {};  // 0x00RRGGBB, stored as blue, green, red, 0
  std::function<int(int, int)> pixel = [](int, int) { return 0; };
  bool topDown = false;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
};

inline std::vector<std::uint8_t> MakeDib(const DibSpec& s) {
  std::vector<std::uint8_t> dib;
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) dib.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const auto put16 = [&](unsigned v) {
    dib.push_back(static_cast<std::uint8_t>(v));
    dib.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  put32(40);
  put32(static_cast<std::uint32_t>(s.width));
  put32(static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
  put16(1);
  put16(s.bits);
  put32(s.compression);
  put32(0);
  put32(0);
  put32(0);
  put32(s.colorsUsed);
  put32(0);
  for (const std::uint32_t c : s.colors) {
    dib.push_back(static_cast<std::uint8_t>(c));
    dib.push_back(static_cast<std::uint8_t>(c >> 8));
    dib.push_back(static_cast<std::uint8_t>(c >> 16));
    dib.push_back(0);
  }
  const std::size_t stride = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
  for (int r = 0; r < s.height; ++r) {
    const int y = s.topDown ? r : s.height - 1 - r;
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < s.width && s.bits <= 8; ++x) {
      const auto v = static_cast<unsigned>(s.pixel(x, y));
      const std::size_t bit = static_cast<std::size_t>(x) * s.bits;
      row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.bits - bit % 8));
    }
    dib.insert(dib.end(), row.begin(), row.end());
  }
  return dib;
}

}  // namespace vt::test
