// The control ids of the Save dialog's template "SaveDlgBox" (Save is kOk, Cancel kCancel).
#pragma once

namespace vt::SaveDlgBox {

// The check boxes of the save flags.
inline constexpr int kPlanets = 101;
inline constexpr int kShips = 102;
inline constexpr int kSpecs = 103;
inline constexpr int kRaces = 104;
inline constexpr int kSaveAll = 110;  // the button that saves everything

}  // namespace vt::SaveDlgBox
