// The control ids the engine, torpedo and beam windows' templates share besides OK (kOk) and
// Cancel (kCancel): the fields every component record has, and the text export.
#pragma once

namespace vt::SpecItemDlgBox {

inline constexpr int kName = 101;
inline constexpr int kCost = 113;
inline constexpr int kTri = 109;
inline constexpr int kDur = 110;
inline constexpr int kMol = 111;
inline constexpr int kTech = 102;
inline constexpr int kSave = 1002;  // "&Save to ASCII"

}  // namespace vt::SpecItemDlgBox
