// The map's drawing surface on a QPainter: twips mapped to device pixels, y flipped.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "platform/canvas.h"

namespace vt {

// Draws in twips (origin bottom left, y up) onto any painter: a window, an image, an SVG
// generator, a PDF writer or a printer. A logical point (x, y) lands on the device point
// origin + (x, -y) * scale, where a whole device position addresses the centre of a pixel
// as the classic drawing interface did, so one-pixel lines stay sharp. Texts are drawn
// upright: only their anchor is mapped, the alignment is done in device space.
// The painter's state is saved on construction and restored on destruction.
class QtCanvas final : public Canvas {
 public:
  // originDevice is the device position of logical (0, 0), the bottom left of the area.
  QtCanvas(QPainter& painter, double devicePixelsPerTwip, QPointF originDevice);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // A canvas for a device area of deviceSize pixels at dpi, its origin at the area's
  // bottom left.
  static QtCanvas forDrawingArea(QPainter& painter, double dpi, QSizeF deviceSize);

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

  // The device point of a logical point.
  QPointF toDevice(Point p) const;
  double scale() const { return scale_; }
  // Width of every pen in device pixels: one pixel up to 96 dpi, more on denser devices
  // so that lines keep their visible width on paper and high-density screens.
  double penWidth() const { return penWidth_; }
  const QFont& font() const { return font_; }

 private:
  void usePen();
  void useBrush();

  QPainter& painter_;
  double scale_;
  QPointF origin_;
  double penWidth_;
  PenStyle penStyle_ = PenStyle::Solid;
  Color penColor_ = RGB(0, 0, 0);
  std::optional<Color> brush_ = RGB(255, 255, 255);
  Color textColor_ = RGB(0, 0, 0);
  unsigned textAlign_ = TA_LEFT | TA_TOP;
  // A font made from a description, with its metrics on the painter's device.
  struct MadeFont {
    QFont font;
    QFontMetricsF metrics;
  };
  struct FontSpecHash {
    std::size_t operator()(const FontSpec& f) const;
  };
  // The fonts made so far, kept by their description: a script may switch between a few
  // fonts on every line, and making one (resolving its face, measuring its cell) costs far
  // more than drawing a label. Held fonts also keep Qt's font cache from dropping their
  // engines.
  std::unordered_map<FontSpec, MadeFont, FontSpecHash> fonts_;
  QFont font_;
  std::optional<FontSpec> fontSpec_;      // the description font_ was made from
  const QFontMetricsF* metrics_ = nullptr;  // of font_, in fonts_
  // What the painter holds already: changing its state for every shape costs more than
  // drawing many of the map's small shapes.
  enum class PainterPen { Unknown, Shape, Text } painterPen_ = PainterPen::Unknown;
  bool painterBrushValid_ = false;
  bool painterFontValid_ = false;
};

}  // namespace vt
