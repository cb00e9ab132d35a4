// The control ids of the engine window's template "EngineDlgBox".
#pragma once

#include "specs/spec_item_ids.h"

namespace vt::EngineDlgBox {

using SpecItemDlgBox::kSave;
inline constexpr int kName = 101;
inline constexpr int kCost = 113;
inline constexpr int kTri = 109;
inline constexpr int kDur = 110;
inline constexpr int kMol = 111;
inline constexpr int kTech = 102;
inline constexpr int kFirstWarp = 900;  // to 908: the fuel use at warps 1 to 9
inline constexpr int kCurve = 950;      // the fuel curve

}  // namespace vt::EngineDlgBox
