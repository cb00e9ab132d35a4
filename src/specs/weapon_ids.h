// The control ids of the torpedo and beam windows' templates "TorpDlgBox" and "BeamDlgBox",
// which share their controls.
#pragma once

#include "specs/spec_item_ids.h"

namespace vt {

namespace TorpDlgBox {

using SpecItemDlgBox::kSave;
inline constexpr int kName = 101;
inline constexpr int kCost = 113;
inline constexpr int kTri = 109;
inline constexpr int kDur = 110;
inline constexpr int kMol = 111;
inline constexpr int kMass = 114;
inline constexpr int kKill = 900;
inline constexpr int kExplosive = 312;
inline constexpr int kTech = 102;

}  // namespace TorpDlgBox

namespace BeamDlgBox = TorpDlgBox;

}  // namespace vt
