// The control ids every view's template has besides OK (kOk): the scroll bar through the
// records and the host's Save. Each view's ids header takes them into its namespace.
#pragma once

namespace vt::ViewDlgBox {

inline constexpr int kScrollBar = 120;
inline constexpr int kSave = 1002;

}  // namespace vt::ViewDlgBox
