// The widget that shows the star map: paints with XYMap, keeping what did not change drawn,
// and turns mouse and key input into signals.
#include "starmap/map_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <cmath>


namespace vt {

MapWidget::MapWidget(StarMap& map, QWidget* parent) : QWidget(parent), map_(map) {
  // Tells Qt not to clear the background first; this holds because paintEvent covers the whole
  // widget with the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A plain widget takes no keyboard focus; with this policy a click or Tab gives it, and
  // keyPressEvent gets its keys.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(CircleCursor());
}

// An inch has 1440 twips, so 96 dots per inch give 15 twips per pixel.
double MapWidget::twipsPerPixel() const { return 1440.0 / logicalDpiX(); }

// Pixels count down from the top, logical points up from the bottom. At 15 twips per pixel and a
// height of 400, pixel (10, 390) becomes (150, 150), and toPixel leads back. Both depend on the
// current height.
Point MapWidget::toLogical(QPoint pixel) const {
  const double t = twipsPerPixel();
  return {static_cast<std::int32_t>(std::lround(pixel.x() * t)),
          static_cast<std::int32_t>(std::lround((height() - pixel.y()) * t))};
}

QPoint MapWidget::toPixel(Point logical) const {
  const double t = twipsPerPixel();
  return {static_cast<int>(std::lround(logical.x / t)),
          height() - static_cast<int>(std::lround(logical.y / t))};
}

Size MapWidget::areaTwips() const {
  const double t = twipsPerPixel();
  return {static_cast<std::int32_t>(width() * t), static_cast<std::int32_t>(height() * t)};
}

void MapWidget::paintEvent(QPaintEvent*) {
  // The frame is drawn in device pixels, so that a high-density screen gets sharp lines.
  const double ratio = devicePixelRatioF();
  // A width of 801 at a ratio of 1.5 gives 1202 device pixels. The area stays in twips and the
  // resolution grows by the same ratio, so a denser screen shows the same part of the map in more
  // pixels.
  const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  const Size area = areaTwips();
  const QImage& picture = frame_.render(map_, map_.DisplayOptions, pixels, logicalDpiX() * ratio,
                                        static_cast<std::uint32_t>(area.cx),
                                        static_cast<std::uint32_t>(area.cy));
  QPainter painter(this);
  painter.drawImage(QRectF(rect()), picture);
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The right button is tested among all held buttons, so a left press during a right drag
  // continues the drag and emits no leftPressed.
  if (event->buttons() & Qt::RightButton) {
    Q_EMIT rightDragged(p, event->buttons());
  } else if (event->button() == Qt::LeftButton) {
    Q_EMIT leftPressed(p, event->buttons(), event->modifiers());
  }
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::RightButton) Q_EMIT rightDragged(event->position().toPoint(), event->buttons());
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event) {
  // On a release, buttons() no longer contains the button let go. The right button found here is
  // therefore still held, and some other button was released.
  if (event->buttons() & Qt::RightButton) {
    Q_EMIT rightDragged(event->position().toPoint(), event->buttons());
  } else if (event->button() == Qt::RightButton) {
    Q_EMIT rightReleased();
  }
}

void MapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this in place of the second press, so a double click emits leftPressed once, then
  // doubleClicked.
  if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked(event->position().toPoint(), event->modifiers());
}

void MapWidget::wheelEvent(QWheelEvent* event) {
  Q_EMIT wheelTurned(event->position().toPoint(), event->angleDelta(), event->modifiers());
  event->accept();
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: Q_EMIT linesScrolled(-1, 0); break;
    case Qt::Key_Right: Q_EMIT linesScrolled(1, 0); break;
    // Up is positive because logical y grows upwards, against Qt's pixel rows.
    case Qt::Key_Up: Q_EMIT linesScrolled(0, 1); break;
    case Qt::Key_Down: Q_EMIT linesScrolled(0, -1); break;
    case Qt::Key_PageUp: Q_EMIT pageScrolled(1); break;
    case Qt::Key_PageDown: Q_EMIT pageScrolled(-1); break;
    case Qt::Key_Home: Q_EMIT homePressed(); break;
    // "+" is shifted "=" on many keyboards; the unshifted key zooms in as well.
    case Qt::Key_Plus:
    case Qt::Key_Equal: Q_EMIT zoomStepped(1); break;
    case Qt::Key_Minus: Q_EMIT zoomStepped(-1); break;
    // Returning before accept() leaves the key to the base class, which lets it pass on to the
    // parent.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

QCursor CircleCursor() {
  QPixmap pixmap(21, 21);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The wide white ring goes down first and shows on both sides of the thin black one, keeping the
  // cursor visible on dark and light ground.
  p.setPen(QPen(Qt::white, 3));
  p.drawEllipse(QPointF(10, 10), 7, 7);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawEllipse(QPointF(10, 10), 7, 7);
  p.drawPoint(10, 10);
  return QCursor(pixmap, 10, 10);
}

}  // namespace vt
