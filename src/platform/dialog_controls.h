// A dialog's controls by id, as the views read and fill them, without any widget: the Qt
// dialogs lend theirs (QtDialogControls), tests an in-memory set. Texts are game bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_numbers.h"

namespace vt {

class DialogControls {
 public:
  virtual ~DialogControls() = default;

  // Edit fields, fixed texts and the edit part of a combo box. A control the dialog does
  // not have is left alone and reads as an empty text.
  virtual void setText(int id, std::string_view text) = 0;
  virtual std::string text(int id) const = 0;

  // Lists: their items, and the selected one (-1: none).
  virtual void setItems(int id, const std::vector<std::string>& items) = 0;
  virtual void setItemText(int id, int index, std::string_view text) = 0;
  virtual void insertItem(int id, int index, std::string_view text) = 0;
  virtual void removeItem(int id, int index) = 0;
  virtual void select(int id, int index) = 0;
  virtual int selection(int id) const = 0;

  // Buttons shown or hidden.
  virtual void setVisible(int id, bool visible) = 0;

  // A scroll bar's range and position.
  virtual void setScrollRange(int id, int min, int max) = 0;
  virtual void setScrollPos(int id, int pos) = 0;
  virtual int scrollPos(int id) const = 0;

  // Numbers, shown and read as the Windows dialogs did (SetDlgItemInt, GetDlgItemInt,
  // SetDlgItemLong, GetDlgItemLong).
  void setInt(int id, long value) { setText(id, std::to_string(value)); }
  std::optional<int> getInt(int id, bool isSigned) const { return ParseFieldInt(text(id), isSigned); }
  std::int32_t getLong(int id) const { return ParseFieldLong(text(id)); }
};

}  // namespace vt
