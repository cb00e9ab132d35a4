// The fuel-use curve of the engine window, painted on its panel 950.
#include "specs/fuel_curve_widget.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "specs/fuel_use.h"

namespace vt {

// Takes over the painting of an existing panel widget: an event filter catches its paint events
// and draws the line segments that FuelCurveSegments computes. The object is a child of the panel
// and keeps a reference to the engine table, which must outlive it. No curve is cached, so each
// repaint shows the table's current values.
FuelCurvePanel::FuelCurvePanel(QWidget* panel, const std::array<ENGSPEC, 9>& engines)
    : QObject(panel), panel_(panel), engines_(engines) {
  panel_->installEventFilter(this);
}

// The panel goes back to painting itself.
FuelCurvePanel::~FuelCurvePanel() { panel_->removeEventFilter(this); }

void FuelCurvePanel::setEngine(int number) {
  engine_ = number;
  // Queues a repaint even when the number is unchanged, which is how altered fuel values reach the
  // screen.
  panel_->update();
}

bool FuelCurvePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Paint) {
    paint();
    // Returning true ends the event here; otherwise the panel would go on to paint itself over the
    // curve.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void FuelCurvePanel::paint() {
  QPainter painter(panel_);
  painter.fillRect(panel_->rect(), QColor(192, 192, 192));
  // A number outside the table leaves just the grey background.
  if (engine_ < 1 || engine_ > static_cast<int>(engines_.size())) return;
  painter.setPen(QPen(Qt::black, 2));
  const CurveRect client{0, 0, panel_->width(), panel_->height()};
  for (const CurveSegment& s : FuelCurveSegments(engines_[static_cast<std::size_t>(engine_ - 1)], client))
    painter.drawLine(QLineF(s.from.x, s.from.y, s.to.x, s.to.y));
}

}  // namespace vt
