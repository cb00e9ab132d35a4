// The control ids of the info bar's templates: "InfoDlgBox" for the host and "InfoDlgBox2"
// for a player share their ids; the comments name the controls only one of them has.
#pragma once

namespace vt {

namespace InfoDlgBox {

inline constexpr int kPlanetName = 101;
inline constexpr int kX = 102;
inline constexpr int kY = 103;
inline constexpr int kChecksum = 104;  // host
inline constexpr int kPlace = 105;     // host
inline constexpr int kRemove = 150;    // host: a button
inline constexpr int kDistance = 150;  // player: a text
inline constexpr int kGalaxyName = 123;
inline constexpr int kPlaced = 171;    // host
inline constexpr int kShipName = 200;
inline constexpr int kHullName = 201;
inline constexpr int kRaceName = 202;
inline constexpr int kStarbase = 968;  // player
inline constexpr int kShipId = 1100;
inline constexpr int kPlanetId = 1101;

}  // namespace InfoDlgBox

namespace InfoDlgBox2 = InfoDlgBox;

}  // namespace vt
