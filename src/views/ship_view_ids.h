// The control ids of the ship view's templates, the host's ViewShipDlgBox and the player's
// ViewShipDlgBox2, which give their controls the same ids (the host's has Save ships, Remove
// and Add, the player's Planet and Next ship at location). OK, the scroll bar and Save are
// every view's: kOk, and kScrollBar and kSave of view_ids.h.
#pragma once

#include "views/view_ids.h"

namespace vt::ViewShipDlgBox {

using ViewDlgBox::kSave;
using ViewDlgBox::kScrollBar;

inline constexpr int kName = 101;  // the names of all ships, the shown one's editable
inline constexpr int kId = 102;
inline constexpr int kOwner = 103;
inline constexpr int kX = 104, kY = 105;
inline constexpr int kCode = 114;
inline constexpr int kLocation = 623;  // the planet the ship is at, or deep space
inline constexpr int kNote = 389;      // who may change what

// Cargo.
inline constexpr int kFuel = 106, kCrew = 107, kColonists = 112, kSupplies = 108;
inline constexpr int kTri = 109, kDur = 110, kMol = 111, kMoney = 113;

// Hull, engines and weapons.
inline constexpr int kHull = 130;
inline constexpr int kEngine = 131;
inline constexpr int kBeamType = 132, kBeams = 133;
inline constexpr int kFighterBays = 134;
inline constexpr int kTorpType = 136, kTorpBays = 137, kTorps = 138;
inline constexpr int kMission = 161;

// Buttons.
inline constexpr int kSaveAscii = 1003;
inline constexpr int kRemove = 141;
inline constexpr int kAdd = 150;
inline constexpr int kPlanet = 297;
inline constexpr int kNext = 1143;  // the next ship at the same location

}  // namespace vt::ViewShipDlgBox
