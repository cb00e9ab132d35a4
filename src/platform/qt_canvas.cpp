// Drawing the map through a QPainter: mapping, pens, brushes, upright aligned text.
#include "platform/qt_canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "lib/codepage.h"
#include "platform/qt_fonts.h"

namespace vt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Fonts kept at most by one canvas; a script of ever new fonts starts afresh when full.
constexpr std::size_t kMaxKeptFonts = 256;

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QString GameText(std::string_view text) { return QString::fromStdString(gameToUtf8(text)); }

std::int32_t ToTwips(double pixels, double scale) {
  return static_cast<std::int32_t>(std::lround(pixels / scale));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, double devicePixelsPerTwip, QPointF originDevice)
    : painter_(painter),
      scale_(devicePixelsPerTwip > 0 ? devicePixelsPerTwip : 96.0 / kTwipsPerInch),
      origin_(originDevice),
      penWidth_(std::max(1.0, scale_ * kTwipsPerInch / 96.0)) {
  painter_.save();
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // The classic device context starts with a system font; the map's font replaces it.
  setFont(FontSpec{});
}

QtCanvas::~QtCanvas() { painter_.restore(); }

QtCanvas QtCanvas::forDrawingArea(QPainter& painter, double dpi, QSizeF deviceSize) {
  return QtCanvas(painter, dpi / kTwipsPerInch, QPointF(0.0, deviceSize.height()));
}

// Device points lie on a sixteenth of a pixel: a drawing moved by a whole number of pixels
// then comes out pixel for pixel alike, so a scrolled picture can keep what it shows.
QPointF QtCanvas::toDevice(Point p) const {
  const auto snap = [](double v) { return std::round(v * 16) / 16; };
  return {snap(origin_.x() + p.x * scale_ + 0.5), snap(origin_.y() - p.y * scale_ + 0.5)};
}

void QtCanvas::setPen(PenStyle style, Color color) {
  if (style == penStyle_ && color == penColor_) return;
  penStyle_ = style;
  penColor_ = color;
  if (painterPen_ == PainterPen::Shape) painterPen_ = PainterPen::Unknown;
}

void QtCanvas::setBrush(std::optional<Color> fill) {
  if (fill == brush_) return;
  brush_ = fill;
  painterBrushValid_ = false;
}

void QtCanvas::setTextColor(Color color) {
  if (color == textColor_) return;
  textColor_ = color;
  if (painterPen_ == PainterPen::Text) painterPen_ = PainterPen::Unknown;
}
void QtCanvas::setTextAlign(unsigned flags) { textAlign_ = flags; }

std::size_t QtCanvas::FontSpecHash::operator()(const FontSpec& f) const {
  std::size_t h = std::hash<std::string>{}(f.face);
  for (const int v : {f.height, f.weight, f.pitchAndFamily, int{f.italic} | int{f.underline} << 1})
    h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ull;
  return h;
}

void QtCanvas::setFont(const FontSpec& font) {
  if (fontSpec_ == font) return;
  auto found = fonts_.find(font);
  if (found == fonts_.end()) {
    if (fonts_.size() >= kMaxKeptFonts) fonts_.clear();
    QFont made = MapQFont(font, scale_);
    QFontMetricsF metrics(made, painter_.device());
    found = fonts_.emplace(font, MadeFont{std::move(made), std::move(metrics)}).first;
  }
  fontSpec_ = font;
  font_ = found->second.font;
  metrics_ = &found->second.metrics;
  painterFontValid_ = false;
}

void QtCanvas::usePen() {
  if (painterPen_ == PainterPen::Shape) return;
  painterPen_ = PainterPen::Shape;
  if (penStyle_ == PenStyle::Null) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  // The width is already in device pixels; a cosmetic pen would keep it in the pixels of
  // whoever views an SVG, however far the picture is scaled.
  const QPen pen(ToQColor(penColor_), penWidth_,
                 penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
  painter_.setPen(pen);
}

void QtCanvas::useBrush() {
  if (painterBrushValid_) return;
  painterBrushValid_ = true;
  if (brush_) painter_.setBrush(ToQColor(*brush_));
  else painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::textOut(Point at, std::string_view text) {
  if (text.empty()) return;
  const QString s = GameText(text);
  const QFontMetricsF& metrics = *metrics_;
  const QPointF anchor = toDevice(at);
  double x = anchor.x();
  double y = anchor.y();
  // TA_CENTER shares its bit with TA_RIGHT, so it is tested first. A left-aligned text
  // needs no width, which costs a layout of its own.
  if ((textAlign_ & TA_CENTER) == TA_CENTER) x -= metrics.horizontalAdvance(s) / 2;
  else if (textAlign_ & TA_RIGHT) x -= metrics.horizontalAdvance(s);
  // Qt draws at the baseline; device y grows downwards. TA_BASELINE includes TA_BOTTOM's
  // bit, so it is tested first.
  if ((textAlign_ & TA_BASELINE) != TA_BASELINE) {
    if (textAlign_ & TA_BOTTOM) y -= metrics.descent();
    else y += metrics.ascent();
  }
  if (!painterFontValid_) {
    painter_.setFont(font_);
    painterFontValid_ = true;
  }
  if (painterPen_ != PainterPen::Text) {
    painter_.setPen(QPen(ToQColor(textColor_)));
    painterPen_ = PainterPen::Text;
  }
  painter_.drawText(QPointF(x, y), s);
}

Size QtCanvas::textExtent(std::string_view text) {
  const QFontMetricsF& metrics = *metrics_;
  const double width = text.empty() ? 0.0 : metrics.horizontalAdvance(GameText(text));
  return {ToTwips(width, scale_), ToTwips(metrics.height(), scale_)};
}

void QtCanvas::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) {
  usePen();
  useBrush();
  painter_.drawEllipse(QRectF(toDevice({left, top}), toDevice({right, bottom})).normalized());
}

void QtCanvas::polygon(std::span<const Point> points) {
  if (points.empty()) return;
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) device << toDevice(p);
  usePen();
  useBrush();
  // The classic default fill mode is alternate (even-odd).
  painter_.drawPolygon(device, Qt::OddEvenFill);
}

void QtCanvas::polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  QPolygonF device;
  device.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) device << toDevice(p);
  usePen();
  painter_.drawPolyline(device);
}

}  // namespace vt
