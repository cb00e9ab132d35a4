// The control ids of the About box's template "AboutBox" (OK is kOk).
#pragma once

namespace vt::AboutBox {

inline constexpr int kTitle = 101;
inline constexpr int kDescription = 102;
inline constexpr int kVersion = 103;

}  // namespace vt::AboutBox
