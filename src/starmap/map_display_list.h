// The map's drawing of one frame as a list of operations, each with the state it is drawn
// in and the box it can touch, so that two frames can be compared operation by operation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace vt {

// Fonts and text extents shared by the frames of one drawing surface: a font keeps its
// number from frame to frame, and a text is measured once per font.
class TextMeasure {
 public:
  // Texts are measured on this canvas (the surface the frames are drawn on).
  explicit TextMeasure(Canvas& device) : device_(&device) {}
  void setDevice(Canvas& device);

  int fontId(const FontSpec& font);
  const FontSpec& font(int id) const { return fonts_[static_cast<std::size_t>(id)]; }
  Size extent(int fontId, std::string_view text);

 private:
  Canvas* device_;
  int deviceFont_ = -1;
  std::vector<FontSpec> fonts_;
  std::vector<std::unordered_map<std::string, Size>> extents_;  // per font
};

// Everything a drawing operation depends on besides its geometry.
struct DrawState {
  PenStyle penStyle = PenStyle::Solid;
  Color penColor = RGB(0, 0, 0);
  bool brush = true;
  Color brushColor = RGB(255, 255, 255);
  Color textColor = RGB(0, 0, 0);
  unsigned textAlign = TA_LEFT | TA_TOP;
  int font = 0;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

enum class DrawKind : std::uint8_t { Text, Ellipse, Polygon, Polyline };

// A box in logical units: left <= right, bottom <= top.
struct LogicalBox {
  std::int64_t left = 0, bottom = 0, right = 0, top = 0;
};

struct DrawOp {
  DrawKind kind;
  DrawState state;
  std::int32_t box[4];   // ellipse: left, top, right, bottom; text: anchor x, y
  std::uint32_t first;   // into the list's points (shapes) or characters (text)
  std::uint32_t count;
  LogicalBox bounds;     // what the operation can touch, pens and glyph overhangs aside
};

// A Canvas that records what is drawn on it. Text extents come from the TextMeasure, so
// that whoever draws (XYMap places charts by the height of a label) sees the extents of the
// real surface.
class MapDisplayList final : public Canvas {
 public:
  explicit MapDisplayList(TextMeasure& measure);

  void setPen(PenStyle style, Color color) override;
  void setBrush(std::optional<Color> fill) override;
  void setTextColor(Color color) override;
  void setTextAlign(unsigned flags) override;
  void setFont(const FontSpec& font) override;
  void textOut(Point at, std::string_view text) override;
  Size textExtent(std::string_view text) override;
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) override;
  void polygon(std::span<const Point> points) override;
  void polyline(std::span<const Point> points) override;

  const std::vector<DrawOp>& ops() const { return ops_; }
  std::span<const Point> points(const DrawOp& op) const;
  std::string_view text(const DrawOp& op) const;

  // Draws one operation onto target in its own state. Replaying a run of operations in
  // order this way draws what the recorded calls drew; lastFont (start at -1) keeps the
  // target's font from being set again for every text.
  void draw(const DrawOp& op, Canvas& target, int& lastFont) const;

  // A hash of what op draws when moved by shift logical units; equal drawings hash equal.
  std::uint64_t hash(const DrawOp& op, Point shift) const;
  // Whether op of this list, moved by shift, draws exactly what other's op draws.
  bool sameDrawing(const DrawOp& op, Point shift, const MapDisplayList& other,
                   const DrawOp& otherOp) const;

 private:
  void addShape(DrawKind kind, std::span<const Point> points);

  TextMeasure& measure_;
  DrawState state_;
  std::vector<DrawOp> ops_;
  std::vector<Point> points_;
  std::string chars_;
};

}  // namespace vt
