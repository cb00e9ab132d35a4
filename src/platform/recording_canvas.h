// A Canvas that records every call, for tests to read what was drawn.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace vt {

// Stores each setting and drawing call as a value in one ordered list, which a test can read
// directly, filter by kind with all, or send to another canvas with replay. Text and points are
// copied, so a recording does not depend on the caller's buffers. Measuring text leaves no entry;
// it is answered from two fixed sizes, which makes layouts independent of installed fonts.
class RecordingCanvas final : public Canvas {
 public:
  // The operations compare by value, so a test can check a recorded call against an expected one.
  struct SetPen { PenStyle style; Color color; bool operator==(const SetPen&) const = default; };
  struct SetBrush { std::optional<Color> fill; bool operator==(const SetBrush&) const = default; };
  struct SetTextColor { Color color; bool operator==(const SetTextColor&) const = default; };
  struct SetTextAlign { unsigned flags; bool operator==(const SetTextAlign&) const = default; };
  struct SetFont { FontSpec font; bool operator==(const SetFont&) const = default; };
  struct TextOut { Point at; std::string text; bool operator==(const TextOut&) const = default; };
  struct Ellipse { std::int32_t left, top, right, bottom; bool operator==(const Ellipse&) const = default; };
  struct Polygon { std::vector<Point> points; bool operator==(const Polygon&) const = default; };
  // Holds the same data as Polygon but is a type of its own, so that the variant and all can tell
  // closed shapes from open lines.
  struct Polyline { std::vector<Point> points; bool operator==(const Polyline&) const = default; };
  using Op = std::variant<SetPen, SetBrush, SetTextColor, SetTextAlign, SetFont, TextOut, Ellipse,
                          Polygon, Polyline>;

  // Text extents for a recording: each character is charWidth wide, lines lineHeight high.
  explicit RecordingCanvas(std::int32_t charWidth = 100, std::int32_t lineHeight = 200)
      : charWidth_(charWidth), lineHeight_(lineHeight) {}

  void setPen(PenStyle style, Color color) override { ops.push_back(SetPen{style, color}); }
  void setBrush(std::optional<Color> fill) override { ops.push_back(SetBrush{fill}); }
  void setTextColor(Color color) override { ops.push_back(SetTextColor{color}); }
  void setTextAlign(unsigned flags) override { ops.push_back(SetTextAlign{flags}); }
  void setFont(const FontSpec& font) override { ops.push_back(SetFont{font}); }
  void textOut(Point at, std::string_view text) override {
    ops.push_back(TextOut{at, std::string(text)});
  }
  Size textExtent(std::string_view text) override {
    // The width counts bytes: with the defaults \"abc\" measures 300 by 200, and a two-byte UTF-8
    // letter counts twice. Empty text has no width but keeps the line height.
    return {static_cast<std::int32_t>(text.size()) * charWidth_, lineHeight_};
  }
  void ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
    ops.push_back(Ellipse{l, t, r, b});
  }
  void polygon(std::span<const Point> points) override {
    ops.push_back(Polygon{{points.begin(), points.end()}});
  }
  void polyline(std::span<const Point> points) override {
    ops.push_back(Polyline{{points.begin(), points.end()}});
  }

  // Plays the recording onto another canvas, in order.
  void replay(Canvas& target) const;

  // The recorded operations of one kind, in order.
  template <typename T>
  std::vector<T> all() const {
    // The matches are copies and stay valid when more is recorded. T must be one of the kinds in
    // Op, or get_if does not compile.
    std::vector<T> found;
    for (const Op& op : ops)
      if (const T* t = std::get_if<T>(&op)) found.push_back(*t);
    return found;
  }

  std::vector<Op> ops;

 private:
  std::int32_t charWidth_;
  std::int32_t lineHeight_;
};

}  // namespace vt
