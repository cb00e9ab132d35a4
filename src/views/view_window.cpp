// The window of a planet, starbase or ship view.
#include "views/view_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt_dialog_items.h"
#include "platform/qt_record_scroll.h"
#include "views/view_ids.h"

namespace vt {

ViewWindow::ViewWindow(const std::function<void(QDialog*)>& setupUi, QWidget* parent)
    : QDialog(parent), controls_(this) {
  setupUi(this);
  setModal(true);
  // Fields the user cannot change look it, as the read-only fields of the player's views.
  setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"] { background: palette(window); }"));
}

void ViewWindow::attach(ObjectView& view, std::function<void(int)> post) {
  view_ = &view;
  post_ = std::move(post);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    const QVariant id = button->property(kDlgIdProperty);
    if (!id.isValid()) continue;
    connect(button, &QPushButton::clicked, this, [this, id = id.toInt()] { apply(view_->command(id)); });
  }
  for (QComboBox* list : findChildren<QComboBox*>()) {
    const QVariant id = list->property(kDlgIdProperty);
    if (!id.isValid()) continue;
    connect(list, &QComboBox::activated, this, [this, id = id.toInt()] { view_->listChosen(id); });
    if (QLineEdit* edit = list->lineEdit()) {
      // No completion from the list: what the field shows is exactly what was typed.
      list->setCompleter(nullptr);
      connect(edit, &QLineEdit::textEdited, this,
              [this, id = id.toInt()](const QString& text) { view_->textTyped(id, QStringToGame(text)); });
    }
  }
  if (auto* bar = GetDlgItemAs<QScrollBar>(this, ViewDlgBox::kScrollBar)) {
    connect(bar, &QScrollBar::actionTriggered, this, &ViewWindow::scrolled);
    PageKeysStepRecords(*this, *bar);
  }
}

void ViewWindow::reject() {
  if (view_) apply(view_->command(kCancel));
  else QDialog::reject();
}

void ViewWindow::apply(ViewStep step) {
  if (step.post != 0 && post_) post_(step.post);
  if (step.close) done(QDialog::Accepted);
}

// Every move of the bar, the thumb's drag and its Home and End keys included, is a move to
// a position the view takes the shown values back for.
void ViewWindow::scrolled(int action) {
  auto* bar = GetDlgItemAs<QScrollBar>(this, ViewDlgBox::kScrollBar);
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: view_->scroll(ScrollCode::LineBack, 0); break;
    case QAbstractSlider::SliderSingleStepAdd: view_->scroll(ScrollCode::LineOn, 0); break;
    case QAbstractSlider::SliderPageStepSub: view_->scroll(ScrollCode::PageBack, 0); break;
    case QAbstractSlider::SliderPageStepAdd: view_->scroll(ScrollCode::PageOn, 0); break;
    case QAbstractSlider::SliderMove: view_->scroll(ScrollCode::Thumb, bar->sliderPosition()); break;
    case QAbstractSlider::SliderToMinimum: view_->scroll(ScrollCode::Thumb, bar->minimum()); break;
    case QAbstractSlider::SliderToMaximum: view_->scroll(ScrollCode::Thumb, bar->maximum()); break;
    default: break;
  }
}

}  // namespace vt
