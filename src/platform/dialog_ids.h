// The two button ids every dialog template gives its default and its cancel button; a
// template's other control ids stand in the ids header beside its dialog's code.
#pragma once

namespace vt {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

}  // namespace vt
