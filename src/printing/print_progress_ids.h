// The control ids of the print progress window's template "AbortDlg" (Cancel is kCancel).
#pragma once

namespace vt::AbortDlg {

inline constexpr int kText = 101;  // "Printing Page 1 of 1." and on

}  // namespace vt::AbortDlg
