// The control ids of the start window's template "StartDlgBox" (Open is kOk, Quit kCancel).
#pragma once

namespace vt::StartDlgBox {

inline constexpr int kRecentList = 101;
inline constexpr int kProblem = 102;
inline constexpr int kOpenDirectory = 103;
inline constexpr int kMakeDemo = 104;

}  // namespace vt::StartDlgBox
