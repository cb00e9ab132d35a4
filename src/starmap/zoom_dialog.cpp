// The Zoom dialog: the map scale on a scroll bar, with the map and printout sizes.
#include "starmap/zoom_dialog.h"

#include <QPushButton>
#include <QScrollBar>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/zoom_ids.h"
#include "ui_ZoomDlgBox.h"

namespace vt {

using namespace ZoomDlgBox;

namespace {

ZoomScroll actionOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ZoomScroll::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ZoomScroll::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ZoomScroll::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ZoomScroll::PageDown;
    case QAbstractSlider::SliderMove: return ZoomScroll::Thumb;
    default: return ZoomScroll::Other;
  }
}

}  // namespace

ZoomDialog::ZoomDialog(StarMap& map, MapWindow& hwnd, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ZoomDlgBox>()),
      map_(map),
      hwnd_(hwnd),
      pDisOp_(map.DisplayOptions),
      page_(ZoomPageSize(map.xSheet, map.ySheet)) {
  ui_->setupUi(this);
  setModal(true);
  if (auto* bar = GetDlgItemAs<QScrollBar>(this, kZoomBar)) {
    bar->setRange(kMinZoom, kMaxZoom);
    bar->setValue(pDisOp_.iZoom);
    connect(bar, &QScrollBar::actionTriggered, this, &ZoomDialog::barAction);
  }
  if (auto* ok = GetDlgItemAs<QPushButton>(this, kOk))
    connect(ok, &QPushButton::clicked, this, &ZoomDialog::accept);
  updateTexts();
}

ZoomDialog::~ZoomDialog() = default;

// Qt has already moved the slider by its own step when it reports the action; the position
// is set back to what the zoom rules give.
void ZoomDialog::barAction(int action) {
  auto* bar = GetDlgItemAs<QScrollBar>(this, kZoomBar);
  scroll(actionOf(action), bar->sliderPosition());
  bar->setSliderPosition(pDisOp_.iZoom);
}

void ZoomDialog::scroll(ZoomScroll action, int thumbPos) {
  const int zoom = ZoomAfterScroll(pDisOp_.iZoom, action, thumbPos);
  if (zoom == pDisOp_.iZoom) return;
  pDisOp_.iZoom = zoom;
  if (auto* bar = GetDlgItemAs<QScrollBar>(this, kZoomBar)) bar->setSliderPosition(zoom);
  hwnd_.repaintMap();
  updateTexts();
}

void ZoomDialog::updateTexts() {
  const ZoomTexts t = ZoomDialogTexts(map_, pDisOp_.iZoom, page_);
  SetDlgItemText(this, kMapSize, t.mapSize);
  SetDlgItemText(this, kPageSize, t.pageSize);
  SetDlgItemText(this, kPages, t.pages);
}

}  // namespace vt
