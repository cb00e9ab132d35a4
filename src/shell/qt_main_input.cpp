// The main window's scroll bars, mouse and keys: scrolling the view, selection, the
// right-button drag with its coordinates, double clicks, the wheel and the map's keys.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/command_ids.h"
#include "shell/main_window.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/map_coordinates.h"
#include "starmap/map_widget.h"
#include "starmap/navigation.h"
#include "starmap/selection.h"

namespace vt {

namespace {

// Wheel notches are 120 units of angle and scroll three lines each; finer wheels and touch
// pads send parts of a notch, which add up.
constexpr int kWheelNotch = 120;
constexpr int kLinesPerNotch = 3;
// The scroll bars' own arrows step 10 map units.
constexpr int kLineStep = 10;

// A scroll bar position from a 64-bit value, which the bar's range then bounds.
int BarValue(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void MainWindow::connectMapInput() {
  connect(hScroll_, &QScrollBar::valueChanged, this, &MainWindow::horizontalScrolled);
  connect(vScroll_, &QScrollBar::valueChanged, this, &MainWindow::verticalScrolled);
  connect(map_, &MapWidget::leftPressed, this, &MainWindow::leftPressed);
  connect(map_, &MapWidget::rightDragged, this, &MainWindow::rightDragged);
  connect(map_, &MapWidget::rightReleased, this, [this] { map_->setCursor(CircleCursor()); });
  connect(map_, &MapWidget::doubleClicked, this, &MainWindow::doubleClicked);
  connect(map_, &MapWidget::wheelTurned, this, &MainWindow::wheelTurned);
  connect(map_, &MapWidget::linesScrolled, this, &MainWindow::scrollLines);
  connect(map_, &MapWidget::pageScrolled, this,
          [this](int up) { vScroll_->triggerAction(up > 0 ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd); });
  connect(map_, &MapWidget::homePressed, this, &MainWindow::goHome);
  connect(map_, &MapWidget::zoomStepped, this, [this](int step) {
    zoomAround(map_->rect().center(),
               std::clamp(map_state_.DisplayOptions.iZoom + step, kMinZoom, kMaxZoom));
  });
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
  hScroll_->setValue(BarValue(d.xOffset));
  vScroll_->setValue(BarValue(std::int64_t{g.wGalaxyYTo} - (std::int64_t{d.yOffset} - g.wGalaxyYFrom)));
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
  const std::int64_t p = value;
  const std::int32_t old = d.yOffset;
  d.yOffset = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{g.wGalaxyYTo} + g.wGalaxyYFrom - p, g.wGalaxyYFrom, g.wGalaxyYTo));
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
  if (infoBar_) infoBar_->command(kRefreshCommand);
}

void MainWindow::rightDragged(QPoint pixel, Qt::MouseButtons buttons) {
  map_->setCursor(Qt::CrossCursor);
  map_->setFocus();
  const DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  const Point logical = map_->toLogical(pixel);
  const Point at = {MapCoordinate(d.iZoom, logical.x, d.xOffset),
                    MapCoordinate(d.iZoom, logical.y, d.yOffset)};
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
      // The host places the selected planet; a player's click gives the point to the open
      // script windows.
      if (g.iPlanetData == 0) {
        if (bar.bOK && infoBar_) infoBar_->command(kInfoBarPlaceCommand);
      } else {
        windows_.insertText(" (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")");
      }
    }
  } else {
    buttonFlag_ = true;
  }
}

void MainWindow::doubleClicked(QPoint, Qt::KeyboardModifiers modifiers) {
  map_->setFocus();
  const INFO_BAR_DATA& bar = map_state_.BarInfo;
  // The planet view opened from the map wants the selected planet among the role's own.
  if (bar.bPlanetLast && !(modifiers & Qt::ShiftModifier)) {
    if (bar.bOK) dispatchCommand(kPlanetViewCommand, 1);
  } else if (bar.bShipOK) {
    dispatchCommand(kShipViewCommand);
  }
}

void MainWindow::wheelTurned(QPoint pixel, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  if (modifiers & Qt::ControlModifier) {
    wheelZoom_ += delta;
    const int notches = wheelZoom_ / kWheelNotch;
    wheelZoom_ -= notches * kWheelNotch;
    if (notches != 0)
      zoomAround(pixel, std::clamp(map_state_.DisplayOptions.iZoom + notches, kMinZoom, kMaxZoom));
    return;
  }
  wheelLines_ += delta;
  const int lines = wheelLines_ / (kWheelNotch / kLinesPerNotch);
  wheelLines_ -= lines * (kWheelNotch / kLinesPerNotch);
  if (lines == 0) return;
  // Turning the wheel away moves the view up (or, with Shift, to the left).
  const bool sideways = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0;
  if (sideways) scrollLines(-lines, 0);
  else scrollLines(0, lines);
}

void MainWindow::scrollLines(int dx, int dy) {
  const int units = LineStepUnits(map_state_.DisplayOptions.iZoom, map_->twipsPerPixel());
  // The vertical bar runs downwards: a line up lowers its position.
  if (dx != 0) hScroll_->setValue(BarValue(std::int64_t{hScroll_->value()} + std::int64_t{dx} * units));
  if (dy != 0) vScroll_->setValue(BarValue(std::int64_t{vScroll_->value()} - std::int64_t{dy} * units));
}

void MainWindow::goHome() {
  // The galaxy's top left corner at the view's top left: the left edge at wGalaxyXFrom, the
  // top edge at wGalaxyYTo (the bottom edge as low as the galaxy allows, when the galaxy is
  // lower than the view).
  const GameState& g = map_state_.game;
  DISPLAY_OPTIONS& d = map_state_.DisplayOptions;
  const std::int64_t viewHeight = map_->areaTwips().cy / d.iZoom;
  const std::int32_t x = g.wGalaxyXFrom;
  const auto y = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(g.wGalaxyYTo - viewHeight, g.wGalaxyYFrom, g.wGalaxyYTo));
  if (d.xOffset == x && d.yOffset == y) return;
  d.xOffset = x;
  d.yOffset = y;
  updateScrollBars();
  repaintMap();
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
  // Clamped while still a double, so that no offset can overflow the conversion.
  d.xOffset = static_cast<std::int32_t>(
      std::clamp<double>(mapX - double(logical.x) / newZoom, g.wGalaxyXFrom, g.wGalaxyXTo));
  d.yOffset = static_cast<std::int32_t>(
      std::clamp<double>(mapY - double(logical.y) / newZoom, g.wGalaxyYFrom, g.wGalaxyYTo));
  updateScrollBars();
  repaintMap();
}

}  // namespace vt
