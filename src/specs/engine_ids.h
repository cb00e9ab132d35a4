// The control ids of the engine window's template "EngineDlgBox".
#pragma once

#include "specs/spec_item_ids.h"

namespace vt::EngineDlgBox {

using namespace SpecItemDlgBox;
inline constexpr int kFirstWarp = 900;  // to 908: the fuel use at warps 1 to 9
inline constexpr int kCurve = 950;      // the fuel curve

}  // namespace vt::EngineDlgBox
