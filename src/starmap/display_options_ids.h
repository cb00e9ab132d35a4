// The control ids of the Display options dialog's template "DisplayOptions" (OK is kOk,
// Cancel kCancel): a check box for each display flag.
#pragma once

namespace vt::DisplayOptions {

inline constexpr int kCoreFuel = 406;
inline constexpr int kCoreTri = 409;
inline constexpr int kCoreDur = 410;
inline constexpr int kCoreMol = 411;
inline constexpr int kFuel = 106;
inline constexpr int kTri = 109;
inline constexpr int kDur = 110;
inline constexpr int kMol = 111;
inline constexpr int kSupplies = 108;
inline constexpr int kMoney = 113;
inline constexpr int kShips = 345;
inline constexpr int kScript = 177;
inline constexpr int kNames = 101;
inline constexpr int kIds = 102;
inline constexpr int kGrid = 103;
inline constexpr int kSheet = 104;

}  // namespace vt::DisplayOptions
