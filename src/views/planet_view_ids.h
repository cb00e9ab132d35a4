// The control ids of the planet view's templates, the host's ViewPlanetDataDlgBox and the
// player's ViewPlanetDataDlgBox2, which give their controls the same ids (only the player's
// shows the maxima beside the structures, only the host's has Save). OK, the scroll bar and
// Save are every view's: kOk, and kScrollBar and kSave of view_ids.h.
#pragma once

#include "views/view_ids.h"

namespace vt::ViewPlanetDataDlgBox {

using ViewDlgBox::kSave;
using ViewDlgBox::kScrollBar;

inline constexpr int kNames = 101;  // the planet names of all records
inline constexpr int kId = 102;
inline constexpr int kOwner = 103;
inline constexpr int kCode = 114;
inline constexpr int kClimate = 440;

// Colonists and natives: clans, taxes and happiness.
inline constexpr int kColonists = 112, kColTax = 350, kColStatus = 355;
inline constexpr int kNatives = 213, kNativeTax = 351, kNativeStatus = 356;
inline constexpr int kGovernment = 131;
inline constexpr int kNativeRace = 132;

// Minerals: mined, in the planet and their density.
inline constexpr int kTri = 109, kDur = 110, kMol = 111, kFuel = 106;
inline constexpr int kTriInPlanet = 409, kDurInPlanet = 410, kMolInPlanet = 411, kFuelInPlanet = 406;
inline constexpr int kTriDensity = 209, kDurDensity = 210, kMolDensity = 211, kFuelDensity = 206;

inline constexpr int kMoney = 113;
inline constexpr int kSupplies = 108;
inline constexpr int kFactories = 314, kMines = 313, kDefense = 325;
inline constexpr int kMaxFactories = 2314, kMaxMines = 2313, kMaxDefense = 2325;

// The buttons that open the other views.
inline constexpr int kShips = 234;
inline constexpr int kStarbase = 214;

}  // namespace vt::ViewPlanetDataDlgBox
