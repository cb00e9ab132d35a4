// The control id the engine, torpedo and beam windows' templates share besides OK (kOk) and
// Cancel (kCancel).
#pragma once

namespace vt::SpecItemDlgBox {

inline constexpr int kSave = 1002;  // "&Save to ASCII"

}  // namespace vt::SpecItemDlgBox
