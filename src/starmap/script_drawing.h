// The display list of the map script: what the script's lines draw, in galaxy coordinates,
// kept compactly (one small record per call, points, texts and fonts in shared pools) so
// that a script of many thousand lines is recorded without an allocation per call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace vt {

class ScriptDrawing {
 public:
  enum class Kind : std::uint8_t {
    Pen, Brush, HollowBrush, TextColor, TextAlign, Font, Text, Ellipse, Polygon, Polyline
  };
  // One recorded call. value is the colour (pen, brush, text colour), the alignment flags,
  // the font's number or a text's first character; first is the first point of a shape,
  // of an ellipse's two corners or the anchor of a text; count the points of a shape (2
  // of an ellipse) or the characters of a text.
  struct Op {
    Kind kind;
    PenStyle style;  // of a pen
    std::uint32_t value;
    std::uint32_t first;
    std::uint32_t count;
    friend bool operator==(const Op&, const Op&) = default;
  };

  void clear();

  void setPen(PenStyle style, Color color) { add({Kind::Pen, style, color, 0, 0}); }
  void setBrush(std::optional<Color> fill) {
    add({fill ? Kind::Brush : Kind::HollowBrush, PenStyle::Null, fill.value_or(0), 0, 0});
  }
  void setTextColor(Color color) { add({Kind::TextColor, PenStyle::Null, color, 0, 0}); }
  void setTextAlign(unsigned flags) { add({Kind::TextAlign, PenStyle::Null, flags, 0, 0}); }
  void setFont(const FontSpec& font);
  void textOut(Point at, std::string_view text);
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void polygon(std::span<const Point> points) { addShape(Kind::Polygon, points); }
  void polyline(std::span<const Point> points) { addShape(Kind::Polyline, points); }
  // A polyline of two points, recorded here rather than through addShape: an explosion
  // draws eight of them, and the general insert costs a script of many explosions some 4%.
  void line(Point from, Point to) {
    add({Kind::Polyline, PenStyle::Null, 0, pointCount(), 2});
    points_.push_back(from);
    points_.push_back(to);
  }

  const std::vector<Op>& ops() const { return ops_; }
  bool empty() const { return ops_.empty(); }
  // The points of a shape or the corners (left, top), (right, bottom) of an ellipse.
  std::span<const Point> points(const Op& op) const {
    return std::span(points_).subspan(op.first, op.count);
  }
  Point anchor(const Op& op) const { return points_[op.first]; }
  std::string_view text(const Op& op) const {
    return std::string_view(chars_).substr(op.value, op.count);
  }
  const FontSpec& font(const Op& op) const { return fonts_[op.value]; }
  // The fill of a brush: nothing for a hollow one.
  static std::optional<Color> fill(const Op& op) {
    return op.kind == Kind::Brush ? std::optional<Color>(op.value) : std::nullopt;
  }

  // Draws the recording onto a canvas call by call, in order.
  void replay(Canvas& target) const;

  // The map frame compares the script on every repaint: a copy of the same recording
  // compares by its revision at once, any other byte for byte.
  friend bool operator==(const ScriptDrawing& a, const ScriptDrawing& b);

 private:
  // Every change goes through here or clear(): the recording takes a revision no other
  // recording has had, which its copies share until they change in turn.
  void add(const Op& op) {
    revision_ = NextRevision();
    ops_.push_back(op);
  }
  static std::uint64_t NextRevision();
  void addShape(Kind kind, std::span<const Point> points);
  std::uint32_t pointCount() const { return static_cast<std::uint32_t>(points_.size()); }

  std::vector<Op> ops_;
  std::vector<Point> points_;
  std::string chars_;
  std::vector<FontSpec> fonts_;
  std::uint64_t revision_ = 0;  // of every empty recording that was never changed
};

}  // namespace vt
