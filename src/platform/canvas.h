// The drawing surface of the map: logical units of one twip, y growing upwards.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vt {

// A colour as 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// Text alignment flags of the classic drawing interface: horizontal and vertical parts.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;

enum class PenStyle { Solid, Dot, Null };

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A font as the settings describe it: height in points (negative: character height),
// weight (400 normal, 700 bold), italic, the pitch-and-family byte, the face name and
// underline.
struct FontSpec {
  int height = -8;
  int weight = 400;
  bool italic = false;
  int pitchAndFamily = 34;
  std::string face = "Helvetica-Narrow";
  bool underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Every drawing of the map goes through this interface. Coordinates are twips with the
// origin at the bottom left of the drawing area and y growing upwards; texts are in the
// game's 8-bit codepage.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setPen(PenStyle style, Color color) = 0;
  // Fill of closed shapes; nothing for a hollow (null) brush.
  virtual void setBrush(std::optional<Color> fill) = 0;
  virtual void setTextColor(Color color) = 0;
  virtual void setTextAlign(unsigned flags) = 0;
  virtual void setFont(const FontSpec& font) = 0;

  virtual void textOut(Point at, std::string_view text) = 0;
  // Width and height of the text in the current font, in twips.
  virtual Size textExtent(std::string_view text) = 0;

  // The ellipse inside the box (left, top) to (right, bottom), outlined with the pen and
  // filled with the brush.
  virtual void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) = 0;
  virtual void polygon(std::span<const Point> points) = 0;
  virtual void polyline(std::span<const Point> points) = 0;
  void line(Point from, Point to) {
    const Point points[] = {from, to};
    polyline(points);
  }
};

}  // namespace vt
