// The control ids of the Galaxy size dialog's template "GalaxyRangeBox" (OK is kOk, Cancel
// kCancel).
#pragma once

namespace vt::GalaxyRangeBox {

inline constexpr int kXFrom = 101;
inline constexpr int kXTo = 102;
inline constexpr int kYFrom = 103;
inline constexpr int kYTo = 104;

}  // namespace vt::GalaxyRangeBox
