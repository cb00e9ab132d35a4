// The control ids of the Find planet dialog's template "FindDlgBox" (Find is kOk, Cancel
// kCancel).
#pragma once

namespace vt::FindDlgBox {

inline constexpr int kList = 101;    // the planets, sorted by name
inline constexpr int kName = 102;
inline constexpr int kNumber = 103;
inline constexpr int kCoords = 110;  // the chosen planet's coordinates

}  // namespace vt::FindDlgBox
