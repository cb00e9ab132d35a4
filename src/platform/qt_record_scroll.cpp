// Record scroll bars and the Page keys of a window's fields.
#include "platform/qt_record_scroll.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vt {

namespace {

// Turns Page Up and Page Down in the fields it watches into the bar's page steps.
class PageKeyFilter final : public QObject {
 public:
  explicit PageKeyFilter(QAbstractSlider& bar) : QObject(&bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    if (key->key() == Qt::Key_PageUp) bar_.triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (key->key() == Qt::Key_PageDown) bar_.triggerAction(QAbstractSlider::SliderPageStepAdd);
    else return false;
    return true;
  }

 private:
  QAbstractSlider& bar_;
};

}  // namespace

void PageKeysStepRecords(QWidget& window, QAbstractSlider& bar) {
  bar.setFocusPolicy(Qt::StrongFocus);
  auto* filter = new PageKeyFilter(bar);
  for (QWidget* field : window.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractSpinBox*>(field))
      field->installEventFilter(filter);
  }
}

}  // namespace vt
