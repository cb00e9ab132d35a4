// Scroll bars that page through records one at a time.
#pragma once

#include <QAbstractSlider>

#include <algorithm>

class QWidget;

namespace vt {

// The record a scroll bar action moves to from current: a line or a page step moves by one
// record either way, a drag goes to the slider's position; kept within 1 to last (at least 1).
inline int ScrolledRecord(int action, int current, const QAbstractSlider& bar, int last) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: --current; break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd: ++current; break;
    case QAbstractSlider::SliderMove: current = bar.sliderPosition(); break;
    default: break;
  }
  return std::clamp(current, 1, std::max(last, 1));
}

// Gives the keyboard the record bar of window: the bar joins the tab order, so that its
// arrows and Page keys step records, and Page Up and Page Down pressed in any field of the
// window (line edit, list box, spin box) take the bar's page step, one record, instead of
// what the field does with them (a list box chooses another entry, a spin box adds ten).
void PageKeysStepRecords(QWidget& window, QAbstractSlider& bar);

}  // namespace vt
