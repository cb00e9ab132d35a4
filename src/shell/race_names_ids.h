// The control ids of the Race names dialog's template "RaceDlgBox" (OK is kOk, Cancel
// kCancel): a column of eleven fields, players 1 to 11, for each kind of name.
#pragma once

namespace vt::RaceDlgBox {

inline constexpr int kFirstLongName = 101;    // to 111
inline constexpr int kFirstPluralName = 112;  // to 122
inline constexpr int kFirstAdjective = 123;   // to 133

}  // namespace vt::RaceDlgBox
