// Invented ship pictures of the demo game: the picture file RESOURCE.PLN.
#include "demo/demo_pictures.h"

#include <algorithm>
#include <cstdint>

#include "specs/ship_pictures.h"

namespace vt::demo {

namespace {

// A small generator of its own, so that the pictures change no other file of the game.
class Dice {
 public:
  explicit Dice(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
  int between(int lo, int hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t state_;
};

void put(ShipPicture& p, int x, int y, int colour) {
  if (x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight)
    p.pixels[static_cast<std::size_t>(y * kPictureWidth + x)] = static_cast<std::uint8_t>(colour);
}

// An ellipse filled with colour and edged with edge.
void ellipse(ShipPicture& p, int cx, int cy, int rx, int ry, int colour, int edge) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const int dx = x - cx, dy = y - cy;
      const long v = long{dx} * dx * ry * ry + long{dy} * dy * rx * rx;
      const long r = long{rx} * rx * ry * ry;
      if (v <= r) put(p, x, y, v * 10 > r * 7 ? edge : colour);
    }
}

// A wing: a triangle from the hull's back (x0) to its middle (x1), reaching out to tip.
void wing(ShipPicture& p, int x0, int x1, int base, int tip, int colour) {
  for (int x = x0; x <= x1; ++x) {
    const int reach = base + (tip - base) * (x1 - x) / (x1 - x0 + 1);
    for (int y = std::min(base, reach); y <= std::max(base, reach); ++y) put(p, x, y, colour);
  }
}

ShipPicture DemoPicture(int k) {
  Dice d(k);
  ShipPicture p;
  for (int s = 0; s < 18; ++s) put(p, d.between(0, kPictureWidth - 1), d.between(0, kPictureHeight - 1), d.between(0, 3) ? 8 : 15);
  const int hulls[] = {7, 8, 3, 6, 2, 5};
  const int colour = hulls[d.between(0, 5)];
  const int cx = 53 + d.between(-4, 4), cy = 52 + d.between(-3, 3);
  const int rx = d.between(30, 44), ry = d.between(7, 14);
  const int wingColour = colour == 8 ? 7 : 8;
  wing(p, cx - rx + 4, cx + rx / 3, cy + ry / 2, cy + ry + d.between(8, 20), wingColour);  // the lower wing
  wing(p, cx - rx + 4, cx + rx / 4, cy - ry / 2, cy - ry - d.between(2, 8), wingColour);   // a short upper fin
  ellipse(p, cx, cy, rx, ry, colour, 15);
  ellipse(p, cx - rx / 4, cy - ry - 4, rx / 3, 5, colour, 15);   // the bridge on top
  ellipse(p, cx + rx - rx / 4, cy - ry / 3, rx / 6, ry / 3 + 1, 11, 9);  // the cockpit at the nose
  for (int e = 0; e < 3; ++e)  // engine glow at the back
    ellipse(p, cx - rx - 2 + e, cy - ry / 2 + e * ry / 2, 3, 2, e == 1 ? 14 : 12, 4);
  if (k % 5 == 4) {  // a warmer palette of its own
    for (int i = 1; i < 16; ++i) {
      const Color s = kStandardColors[static_cast<std::size_t>(i)];
      p.colors[static_cast<std::size_t>(i)] = RGB(std::min(255, RedOf(s) + 60), GreenOf(s) * 3 / 4, BlueOf(s) / 2);
    }
  }
  return p;
}

}  // namespace

Bytes DemoPictureFile() {
  Bytes file(kPictureFileHeader, 0);
  for (int k = 0; k < kPictureCount; ++k) {
    const auto record = EncodePictureRecord(DemoPicture(k));
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

}  // namespace vt::demo
