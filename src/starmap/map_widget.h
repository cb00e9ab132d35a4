// The widget that shows the star map: paints with XYMap, keeping what did not change drawn,
// and turns mouse and key input into signals.
#pragma once

#include <QPoint>
#include <QWidget>

#include "starmap/qt_map_frame.h"
#include "starmap/star_map.h"

namespace vt {

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  MapWidget(StarMap& map, QWidget* parent = nullptr);

  // Twips per device-independent pixel of this screen.
  double twipsPerPixel() const;
  // A widget pixel as a logical point (twips from the bottom left of the map area), and back.
  Point toLogical(QPoint pixel) const;
  QPoint toPixel(Point logical) const;
  // The map area in twips (the whole widget).
  Size areaTwips() const;

 Q_SIGNALS:
  void leftPressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  // A press, move or release while the right button is held (buttons as after the event).
  void rightDragged(QPoint pixel, Qt::MouseButtons buttons);
  void rightReleased();
  void doubleClicked(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void wheelTurned(QPoint pixel, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  // Keys on the focused map that no accelerator takes (the window's shortcuts come first):
  // arrows scroll by lines (dx to the right, dy up), Page Up and Down by a page (up is 1),
  // Home goes to the galaxy's top left corner, + and - zoom by one step around the centre.
  void linesScrolled(int dx, int dy);
  void pageScrolled(int up);
  void homePressed();
  void zoomStepped(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  StarMap& map_;
  MapFrame frame_;
};

// The map cursor: a small circle with a centre dot.
QCursor CircleCursor();

}  // namespace vt
