// The control ids of the torpedo and beam windows' templates "TorpDlgBox" and "BeamDlgBox",
// which share their controls.
#pragma once

#include "specs/spec_item_ids.h"

namespace vt {

namespace TorpDlgBox {

using namespace SpecItemDlgBox;
inline constexpr int kMass = 114;
inline constexpr int kKill = 900;
inline constexpr int kExplosive = 312;

}  // namespace TorpDlgBox

namespace BeamDlgBox = TorpDlgBox;

}  // namespace vt
