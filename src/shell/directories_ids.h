// The control ids of the Directories dialog's template "DirectoriesDlgBox" (OK is kOk,
// Cancel kCancel).
#pragma once

namespace vt::DirectoriesDlgBox {

inline constexpr int kFirstRaceName = 101;  // to 111: the plural names of players 1 to 11
inline constexpr int kHostName = 112;       // "Zodi"
inline constexpr int kFirstDirectory = 121;  // to 131: the directories of players 1 to 11
inline constexpr int kHostDirectory = 132;

}  // namespace vt::DirectoriesDlgBox
