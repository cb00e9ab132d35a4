// Dialog fields read as the strict unsigned 16-bit numbers that the editing and generator
// dialogs accept.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

#include "platform/dialog_items.h"

namespace vt {

// The field's value, or nullopt when its text is not an unsigned 16-bit number (empty, a
// sign, letters, beyond 65535) or there is no such field.
inline std::optional<std::uint16_t> GetDlgItemUnsigned(const QWidget* dlg, int id) {
  bool translated = false;
  const int v = GetDlgItemInt(dlg, id, &translated, false);
  if (!translated) return std::nullopt;
  return static_cast<std::uint16_t>(v);
}

}  // namespace vt
