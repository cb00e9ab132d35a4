// Dialog controls addressed by their numeric ids.
#include "platform/qt_dialog_items.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "lib/codepage.h"
#include "platform/field_numbers.h"

namespace vt {

QWidget* GetDlgItem(const QWidget* dlg, int id) {
  if (!dlg) return nullptr;
  // The search goes through nested containers too and runs anew on each call. If two controls
  // carry the same id, the first one found wins.
  const auto children = dlg->findChildren<QWidget*>();
  for (QWidget* w : children) {
    const QVariant v = w->property(kDlgIdProperty);
    // A widget without the property gives an invalid variant, whose toInt() is 0; without the
    // isValid test a search for id 0 would return such a widget.
    if (v.isValid() && v.toInt() == id) return w;
  }
  return nullptr;
}

void SetDlgId(QWidget* control, int id) { control->setProperty(kDlgIdProperty, id); }

QString GameToQString(std::string_view gameText) {
  // The codepage is handled by gameToUtf8 alone; Qt only ever gets UTF-8.
  const std::string utf8 = gameToUtf8(gameText);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToGame(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return utf8ToGame(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void SetDlgItemText(QWidget* dlg, int id, std::string_view gameText) {
  QWidget* w = GetDlgItem(dlg, id);
  const QString text = GameToQString(gameText);
  // qobject_cast of nullptr gives nullptr, so a missing control falls through the whole chain and
  // nothing is set, as does a control of a type not listed. None of these classes derives from
  // another, so the order of the tests is free.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
  else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(text);
}

std::string GetDlgItemText(const QWidget* dlg, int id) {
  QWidget* w = GetDlgItem(dlg, id);
  QString text;
  // The types match those of SetDlgItemText; a new one belongs in both chains. With no match the
  // text stays empty, which the number readers below take as no number.
  if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
  else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
  else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
  else if (auto* c = qobject_cast<QComboBox*>(w)) text = c->currentText();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) text = p->toPlainText();
  else if (auto* t = qobject_cast<QTextEdit*>(w)) text = t->toPlainText();
  return QStringToGame(text);
}

void SetDlgItemInt(QWidget* dlg, int id, long value) {
  SetDlgItemText(dlg, id, std::to_string(value));
}

void SetDlgItemLong(QWidget* dlg, int id, std::int32_t l) { SetDlgItemInt(dlg, id, l); }

int GetDlgItemInt(const QWidget* dlg, int id, bool* translated, bool isSigned) {
  const std::optional<int> value = ParseFieldInt(GetDlgItemText(dlg, id), isSigned);
  // A field holding "0" and an unreadable one both return 0; only this flag tells them apart.
  if (translated) *translated = value.has_value();
  return value.value_or(0);
}

std::optional<std::uint16_t> GetDlgItemUnsigned(const QWidget* dlg, int id) {
  bool translated = false;
  const int v = GetDlgItemInt(dlg, id, &translated, false);
  if (!translated) return std::nullopt;
  // The unsigned reading ends at 65535, so the cast loses nothing; "70000" has already returned
  // nothing above.
  return static_cast<std::uint16_t>(v);
}

// More lenient than GetDlgItemInt: "12abc" reads as 12 here and is no number there, and a failed
// reading can't be told from 0.
std::int32_t GetDlgItemLong(const QWidget* dlg, int id) { return ParseFieldLong(GetDlgItemText(dlg, id)); }

void CheckDlgButton(QWidget* dlg, int id, bool checked) {
  // Signals are not blocked: a change of state emits toggled, though not clicked.
  if (auto* b = GetDlgItemAs<QAbstractButton>(dlg, id)) b->setChecked(checked);
}

bool IsDlgButtonChecked(const QWidget* dlg, int id) {
  const auto* b = GetDlgItemAs<QAbstractButton>(dlg, id);
  return b && b->isChecked();
}

}  // namespace vt
