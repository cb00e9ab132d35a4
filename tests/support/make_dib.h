// Packed device-independent bitmaps of every kind a paste meets, built from a description.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vt::test {

// A packed DIB of width x height. pixel(x, y) gives the pixel x from the left, y from the
// top: a colour index up to 8 bits, 0xAARRGGBB for 24 and 32 bits (alpha only with alpha).
// Rows are stored from the bottom up unless topDown; compression 1 and 2 store them as
// run lengths of 8 and 4 bits (one run per stretch of equal pixels). alpha gives a
// 108-byte header whose colour masks include alpha (32 bits); otherwise the header has
// 40 bytes.
struct DibSpec {
  int width = 106;
  int height = 94;
  unsigned bits = 4;
  std::vector<std::uint32_t> colors = {};  // 0x00RRGGBB, stored as blue, green, red, 0
  std::function<std::uint32_t(int, int)> pixel = [](int, int) { return 0u; };
  bool topDown = false;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  bool alpha = false;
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
  put32(s.alpha ? 108 : 40);
  put32(static_cast<std::uint32_t>(s.width));
  put32(static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
  put16(1);
  put16(s.bits);
  put32(s.alpha ? 3 : s.compression);
  for (int i = 0; i < 3; ++i) put32(0);  // image size, resolution
  put32(s.colorsUsed);
  put32(0);
  if (s.alpha) {
    for (const std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put32(mask);
    dib.resize(108, 0);  // colour space and end points unused
  }
  for (const std::uint32_t c : s.colors) {
    dib.push_back(static_cast<std::uint8_t>(c));
    dib.push_back(static_cast<std::uint8_t>(c >> 8));
    dib.push_back(static_cast<std::uint8_t>(c >> 16));
    dib.push_back(0);
  }
  const bool runs = s.compression == 1 || s.compression == 2;
  const std::size_t stride = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
  for (int r = 0; r < s.height; ++r) {
    const int y = s.topDown ? r : s.height - 1 - r;
    if (runs) {
      for (int x = 0; x < s.width;) {
        const std::uint32_t v = s.pixel(x, y);
        int n = 1;
        while (x + n < s.width && n < 255 && s.pixel(x + n, y) == v) ++n;
        dib.push_back(static_cast<std::uint8_t>(n));
        dib.push_back(static_cast<std::uint8_t>(s.compression == 2 ? v << 4 | v : v));
        x += n;
      }
      dib.insert(dib.end(), {0, static_cast<std::uint8_t>(r + 1 == s.height ? 1 : 0)});  // end of line, of bitmap
      continue;
    }
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < s.width; ++x) {
      const std::uint32_t v = s.pixel(x, y);
      const std::size_t bit = static_cast<std::size_t>(x) * s.bits;
      if (s.bits <= 8) {
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.bits - bit % 8));
        continue;
      }
      for (unsigned byte = 0; byte < s.bits / 8; ++byte)  // blue, green, red, alpha
        row[bit / 8 + byte] = static_cast<std::uint8_t>(v >> (8 * byte));
    }
    dib.insert(dib.end(), row.begin(), row.end());
  }
  return dib;
}

}  // namespace vt::test
