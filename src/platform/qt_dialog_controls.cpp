// The controls of a Qt dialog, addressed by their dlgId, as DialogControls.
#include "platform/qt_dialog_controls.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/qt_dialog_items.h"

namespace vt {

namespace {

// The control when it is a list: a field the host edits through a list is a plain text field
// in a player's template.
QComboBox* list(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(GetDlgItem(dialog, id)); }

}  // namespace

void QtDialogControls::setText(int id, std::string_view text) {
  // Only the combo box branch blocks signals. A text set on any other control goes through
  // SetDlgItemText unblocked, so an edit still reports its change.
  if (auto* c = list(dialog_, id)) {
    const QSignalBlocker quiet(c);
    c->setEditText(GameToQString(text));
    return;
  }
  SetDlgItemText(dialog_, id, text);
}

std::string QtDialogControls::text(int id) const { return GetDlgItemText(dialog_, id); }

void QtDialogControls::setItems(int id, const std::vector<std::string>& items) {
  QComboBox* c = list(dialog_, id);
  if (!c) return;
  const QSignalBlocker quiet(c);
  c->clear();
  for (const std::string& item : items) c->addItem(GameToQString(item));
  // Qt makes the first item added to an empty list current; -1 takes that back, so the list starts
  // with nothing chosen until select is called.
  c->setCurrentIndex(-1);
}

void QtDialogControls::setItemText(int id, int index, std::string_view text) {
  if (QComboBox* c = list(dialog_, id)) {
    const QSignalBlocker quiet(c);
    // Read before the rename, since Qt copies the new text of the current item into the edit line.
    const QString edit = c->currentText();
    c->setItemText(index, GameToQString(text));
    if (c->isEditable()) c->setEditText(edit);  // the item of the text being typed keeps it
  }
}

void QtDialogControls::insertItem(int id, int index, std::string_view text) {
  if (QComboBox* c = list(dialog_, id)) {
    const QSignalBlocker quiet(c);
    // The current item stays current when another goes in before it: with 2 selected, an insertion
    // at 0 makes selection() return 3.
    c->insertItem(index, GameToQString(text));
  }
}

void QtDialogControls::removeItem(int id, int index) {
  if (QComboBox* c = list(dialog_, id)) {
    const QSignalBlocker quiet(c);
    c->removeItem(index);
  }
}

void QtDialogControls::select(int id, int index) {
  if (QComboBox* c = list(dialog_, id)) {
    const QSignalBlocker quiet(c);
    c->setCurrentIndex(index);
  }
}

int QtDialogControls::selection(int id) const {
  const QComboBox* c = list(dialog_, id);
  // -1 stands both for a list with nothing selected and for a control that is no combo box.
  return c ? c->currentIndex() : -1;
}

void QtDialogControls::setVisible(int id, bool visible) {
  if (QWidget* w = GetDlgItem(dialog_, id)) w->setVisible(visible);
}

void QtDialogControls::setScrollRange(int id, int min, int max) {
  if (auto* s = GetDlgItemAs<QScrollBar>(dialog_, id)) {
    const QSignalBlocker quiet(s);
    // Qt pulls the current position into the new range, silently here because of the blocker.
    s->setRange(min, max);
  }
}

void QtDialogControls::setScrollPos(int id, int pos) {
  if (auto* s = GetDlgItemAs<QScrollBar>(dialog_, id)) {
    const QSignalBlocker quiet(s);
    // The position is limited to the range in force, so setScrollRange has to come first: with 0
    // to 10 set, 15 ends up as 10.
    s->setSliderPosition(pos);
  }
}

int QtDialogControls::scrollPos(int id) const {
  const auto* s = GetDlgItemAs<QScrollBar>(dialog_, id);
  return s ? s->sliderPosition() : 0;
}

}  // namespace vt
