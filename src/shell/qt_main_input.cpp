// The main window's scroll bars and mouse: scrolling the view, selection, the right-button
// drag with its coordinates, double clicks, and the wheel.
#include <algorithm>

#include "shell/main_window.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/map_widget.h"
#include "starmap/selection.h"

namespace vt {

namespace {

// Wheel notches of 120 units; one notch scrolls three lines of 10 map units.
constexpr int kWheelNotch = 120;
constexpr int kLinesPerNotch = 3;
constexpr int kLineStep = 10;

}  // namespace

void MainWindow::connectMapInput() {
  connect(hScroll_, &QScrollBar::valueChanged, this, &MainWindow::horizontalScrolled);
  connect(vScroll_, &QScrollBar::valueChanged, this, &MainWindow::verticalScrolled);
  connect(map_, &MapWidget::leftPressed, this, &MainWindow::leftPressed);
  connect(map_, &MapWidget::rightDragged, this, &MainWindow::rightDragged);
  connect(map_, &MapWidget::rightReleased, this, [this] { map_->setCursor(CircleCursor()); });
  connect(map_, &MapWidget::doubleClicked, this, &MainWindow::doubleClicked);
  connect(map_, &MapWidget::wheelTurned, this, &MainWindow::wheelTurned);
}

void MainWindow::updateScrollBars() {
  const GameState& g = map_state_.game;
  const DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  settingScroll_ = true;
  hScroll_->setRange(g.wGalaxyXFrom - 10, g.wGalaxyXTo);
  vScroll_->setRange(g.wGalaxyYFrom - 10, g.wGalaxyYTo);
  for (QScrollBar* bar : {hScroll_, vScroll_}) {
    bar->setSingleStep(kLineStep);
    bar->setPageStep(d.gridStep());
  }
  hScroll_->setValue(d.xOffset);
  vScroll_->setValue(g.wGalaxyYTo - (d.yOffset - g.wGalaxyYFrom));
  settingScroll_ = false;
}

void MainWindow::horizontalScrolled(int value) {
  if (settingScroll_) return;
  const GameState& g = map_state_.game;
  DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  const std::int32_t old = d.xOffset;
  d.xOffset = std::max<std::int32_t>(g.wGalaxyXFrom, std::min<std::int32_t>(g.wGalaxyXTo, value));
  if (hScroll_->value() != d.xOffset) {
    settingScroll_ = true;
    hScroll_->setValue(d.xOffset);
    settingScroll_ = false;
  }
  // A step against the edge moves nothing and repaints nothing.
  if (d.xOffset == old) return;
  repaintMap();
  map_->setFocus();
}

void MainWindow::verticalScrolled(int value) {
  if (settingScroll_) return;
  const GameState& g = map_state_.game;
  DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  // The bar runs downwards while map y runs upwards.
  const std::int32_t p = value;
  const std::int32_t old = d.yOffset;
  d.yOffset = std::max<std::int32_t>(g.wGalaxyYFrom,
                                     std::min<std::int32_t>(g.wGalaxyYTo, g.wGalaxyYTo + g.wGalaxyYFrom - p));
  const int position = g.wGalaxyYTo - (d.yOffset - g.wGalaxyYFrom);
  if (vScroll_->value() != position) {
    settingScroll_ = true;
    vScroll_->setValue(position);
    settingScroll_ = false;
  }
  if (d.yOffset == old) return;
  repaintMap();
  map_->setFocus();
}

void MainWindow::leftPressed(QPoint pixel, Qt::MouseButtons, Qt::KeyboardModifiers) {
  MoveToPlanet(*this, map_state_, map_->toLogical(pixel), clickCounter_);
  map_->setFocus();
  if (infoBar_) infoBar_->command(300);
}

void MainWindow::rightDragged(QPoint pixel, Qt::MouseButtons buttons) {
  map_->setCursor(Qt::CrossCursor);
  map_->setFocus();
  const Point at = LogicalToMap(map_state_.DisplayOptions, map_->toLogical(pixel));
  const GameState& g = map_state_.game;
  const INFO_BAR_DATA& bar = map_state_.BarInfo;
  if (infoBar_) {
    infoBar_->setCoordinates(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y));
    if (g.iPlanetData == 0 && bar.bOK) {
      infoBar_->setChecksumText(DragChecksumText(DragChecksum(bar, static_cast<std::uint16_t>(at.x))));
    }
  }
  if (buttons & Qt::LeftButton) {
    if (buttonFlag_) {
      buttonFlag_ = false;
      // Placing the planet (host) and inserting the point into the script windows
      // (players) arrive with the galaxy editing and the script windows.
      if (g.iPlanetData == 0 && bar.bOK && infoBar_) infoBar_->command(105);
    }
  } else {
    buttonFlag_ = true;
  }
}

void MainWindow::doubleClicked(QPoint, Qt::KeyboardModifiers modifiers) {
  map_->setFocus();
  const INFO_BAR_DATA& bar = map_state_.BarInfo;
  // The planet and ship views open here once they exist (commands 603 and 174).
  if (bar.bPlanetLast && !(modifiers & Qt::ShiftModifier)) {
    if (bar.bOK) dispatchCommand(603);
  } else if (bar.bShipOK) {
    dispatchCommand(174);
  }
}

void MainWindow::wheelTurned(QPoint pixel, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  const int notches = (angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x()) / kWheelNotch;
  if (notches == 0) return;
  if (modifiers & Qt::ControlModifier) {
    zoomAround(pixel, std::clamp(map_state_.DisplayOptions.iZoom + notches, kMinZoom, kMaxZoom));
    return;
  }
  // Turning the wheel away moves the view up (or, with Shift, to the left).
  const bool sideways = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0;
  QScrollBar* bar = sideways ? hScroll_ : vScroll_;
  bar->setValue(bar->value() - notches * kLinesPerNotch * kLineStep);
}

void MainWindow::zoomAround(QPoint pixel, int newZoom) {
  DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  if (newZoom == d.iZoom) return;
  // The map point under the pointer stays under it.
  const Point logical = map_->toLogical(pixel);
  const double mapX = d.xOffset + double(logical.x) / d.iZoom;
  const double mapY = d.yOffset + double(logical.y) / d.iZoom;
  d.iZoom = newZoom;
  const GameState& g = map_state_.game;
  d.xOffset = std::clamp<std::int32_t>(static_cast<std::int32_t>(mapX - double(logical.x) / newZoom),
                                       g.wGalaxyXFrom, g.wGalaxyXTo);
  d.yOffset = std::clamp<std::int32_t>(static_cast<std::int32_t>(mapY - double(logical.y) / newZoom),
                                       g.wGalaxyYFrom, g.wGalaxyYTo);
  updateScrollBars();
  repaintMap();
}

}  // namespace vt
