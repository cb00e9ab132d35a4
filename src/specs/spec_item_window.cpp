// What the engine, torpedo and beam windows share: one item at a time, chosen with the
// window's scroll bar, stored whenever the user leaves a field or scrolls.
#include "specs/spec_item_window.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

#include "gamefiles/spec_files.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_record_scroll.h"
#include "specs/spec_checksum.h"
#include "specs/spec_item_ids.h"
#include "specs/spec_lists.h"

namespace vt {

SpecItemWindow::SpecItemWindow(GameState& game, SpecWindowServices services, int count, std::string title,
                               QWidget* parent)
    : QDialog(parent), game_(game), services_(std::move(services)), count_(count), title_(std::move(title)) {}

void SpecItemWindow::start() {
  setModal(true);
  scroll_ = findChild<QScrollBar*>(QStringLiteral("itemScroll"));
  scroll_->setRange(1, count_);
  scroll_->setSliderPosition(1);
  connect(scroll_, &QScrollBar::actionTriggered, this, &SpecItemWindow::scrollAction);
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kOk))
    connect(b, &QPushButton::clicked, this, &SpecItemWindow::okPressed);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kCancel)) connect(b, &QPushButton::clicked, this, &QDialog::reject);
  if (auto* b = GetDlgItemAs<QPushButton>(this, SpecItemDlgBox::kSave))
    connect(b, &QPushButton::clicked, this, &SpecItemWindow::saveToAscii);
  display(0);
}

void SpecItemWindow::display(int index) {
  setWindowTitle(QString::fromStdString(SpecWindowTitle(title_, GetHullCheckSum(game_))));
  put(index);
}

// Every scroll stores the item first; Qt has already moved the slider by its own step when
// it reports the action, so the position is set to what the window chose.
void SpecItemWindow::scrollAction(int action) {
  get(iPos_ - 1);
  iPos_ = ScrolledRecord(action, iPos_, *scroll_, count_);
  scroll_->setSliderPosition(iPos_);
  scrolled(iPos_);
  display(iPos_ - 1);
}

void SpecItemWindow::fieldLeft() {
  get(iPos_ - 1);
  display(iPos_ - 1);
}

void SpecItemWindow::okPressed() {
  get(iPos_ - 1);
  accept();
}

void SpecItemWindow::saveToAscii() {
  SaveSpecList(services_.prompter, services_.fileDialogs, saveTitle(), listText());
}

// A field left by the user (Tab, a click elsewhere) is stored; the window losing the
// activation, or closing, stores nothing.
bool SpecItemWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && isVisible()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fieldLeft();
  }
  return QDialog::eventFilter(watched, event);
}

void NameField::show(QWidget* dlg, int id, const char* bytes, std::size_t n) {
  const std::string_view stored(bytes, n);
  const std::string text(stored.substr(0, stored.find('\0')));
  SetDlgItemText(dlg, id, text);
  shown_ = GameToQString(text);
}

void NameField::store(const QWidget* dlg, int id, char* bytes, std::size_t n) const {
  auto* field = GetDlgItemAs<QLineEdit>(dlg, id);
  if (!field || field->text() == shown_) return;
  const std::string text = QStringToGame(field->text());
  const std::size_t len = std::min(n, text.size());
  std::memcpy(bytes, text.data(), len);
  std::memset(bytes + len, ' ', n - len);
}

std::uint16_t FieldWord(const QWidget* dlg, int id) {
  bool ok = false;
  const int v = GetDlgItemInt(dlg, id, &ok, false);
  return ok ? static_cast<std::uint16_t>(v) : 0;
}

}  // namespace vt
