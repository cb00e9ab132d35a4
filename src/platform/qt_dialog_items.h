// Dialog controls addressed by their numeric ids, as every dialog of the program keeps them.
#pragma once

#include <QString>
#include <QtGlobal>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// The dynamic property that carries a control's id; .ui files set it on every control
// (<property name="dlgId"><number>101</number></property>) and code may set it too.
inline constexpr const char* kDlgIdProperty = "dlgId";

// The control with the id among the dialog's descendants, or nullptr: for a control a
// dialog may lack.
QWidget* GetDlgItem(const QWidget* dlg, int id);
// The control with the id as the type its template gives it. The template carries it: a
// missing control or one of another type is a fault of the program, which a debug build
// stops at.
template <typename T>
T* GetDlgItemAs(const QWidget* dlg, int id) {
  T* control = qobject_cast<T*>(GetDlgItem(dlg, id));
  Q_ASSERT_X(control != nullptr, "GetDlgItemAs", "no control of this id and type in the dialog");
  return control;
}
void SetDlgId(QWidget* control, int id);

// Text of an edit, label, button, group box or combo box; game texts go through the
// game codepage (bytes in, bytes out).
void SetDlgItemText(QWidget* dlg, int id, std::string_view gameText);
std::string GetDlgItemText(const QWidget* dlg, int id);
void SetDlgItemInt(QWidget* dlg, int id, long value);
// The field's whole text as a 16-bit number: digits with blanks around them, 0 to 65535;
// signed, an optional '-' before the digits and -32768 to 32767. Anything else (empty, a
// sign alone or where it may not be, other characters, out of range) gives 0 with
// translated set false; translated may be null.
int GetDlgItemInt(const QWidget* dlg, int id, bool* translated, bool isSigned);
// The same unsigned reading as a value: nothing when the text is not an unsigned 16-bit
// number or there is no such field.
std::optional<std::uint16_t> GetDlgItemUnsigned(const QWidget* dlg, int id);
// "%ld" of l.
void SetDlgItemLong(QWidget* dlg, int id, std::int32_t l);
// The field read as "%ld" (leading blanks, a sign, the digits up to the first other
// character) however long it is, limited to the 32-bit range; 0 when it does not start
// with a number.
std::int32_t GetDlgItemLong(const QWidget* dlg, int id);

void CheckDlgButton(QWidget* dlg, int id, bool checked);
bool IsDlgButtonChecked(const QWidget* dlg, int id);

// Game text (8-bit codepage) to and from Qt strings.
QString GameToQString(std::string_view gameText);
std::string QStringToGame(const QString& text);

}  // namespace vt
