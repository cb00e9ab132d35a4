// The control ids of the recipient choice's template "SelectRaceDlgBox" (Cancel is kCancel).
#pragma once

namespace vt::SelectRaceDlgBox {

inline constexpr int kFirstRace = 1100;  // to 1110: the buttons of players 1 to 11

}  // namespace vt::SelectRaceDlgBox
