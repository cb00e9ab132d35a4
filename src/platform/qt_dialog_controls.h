// The controls of a Qt dialog, addressed by their dlgId, as DialogControls.
#pragma once

#include <QWidget>

#include "platform/dialog_controls.h"

namespace vt {

// Edits, labels and buttons take texts; combo boxes hold the lists (an editable one also
// the text); QScrollBar is the scroll bar. Filling a list or setting a selection or a
// position emits no signal, so the dialog never mistakes it for the user's choice.
class QtDialogControls final : public DialogControls {
 public:
  explicit QtDialogControls(QWidget* dialog) : dialog_(dialog) {}

  void setText(int id, std::string_view text) override;
  std::string text(int id) const override;
  void setItems(int id, const std::vector<std::string>& items) override;
  void setItemText(int id, int index, std::string_view text) override;
  void insertItem(int id, int index, std::string_view text) override;
  void removeItem(int id, int index) override;
  void select(int id, int index) override;
  int selection(int id) const override;
  void setVisible(int id, bool visible) override;
  void setScrollRange(int id, int min, int max) override;
  void setScrollPos(int id, int pos) override;
  int scrollPos(int id) const override;

 private:
  QWidget* dialog_;
};

}  // namespace vt
