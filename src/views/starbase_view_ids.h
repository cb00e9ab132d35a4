// The control ids of the starbase view's templates, the host's ViewStarbaseDlgBox and the
// player's ViewStarbaseDlgBox2, which give their controls the same ids (only the host's has
// Save). The fields of the base's planet carry the ids of the planet view's fields. OK, the
// scroll bar and Save are every view's: kOk, and kScrollBar and kSave of view_ids.h.
#pragma once

#include "views/planet_view_ids.h"
#include "views/view_ids.h"

namespace vt::ViewStarbaseDlgBox {

using ViewDlgBox::kSave;
using ViewDlgBox::kScrollBar;

inline constexpr int kPlanetName = 101;
inline constexpr int kTechHull = 112, kTechEngine = 213, kTechBeam = 350, kTechTorp = 351;
inline constexpr int kDefence = 355;  // the base's
inline constexpr int kDamage = 356;
inline constexpr int kFighters = 135;
inline constexpr int kRepair = 140;    // what the base repairs or recycles
inline constexpr int kBuilding = 141;  // the ship it builds
inline constexpr int kMission = 143;

// The planet's fields.
using ViewPlanetDataDlgBox::kClimate;
using ViewPlanetDataDlgBox::kCode;
using ViewPlanetDataDlgBox::kDefense;
using ViewPlanetDataDlgBox::kDur;
using ViewPlanetDataDlgBox::kFactories;
using ViewPlanetDataDlgBox::kFuel;
using ViewPlanetDataDlgBox::kId;
using ViewPlanetDataDlgBox::kMaxDefense;
using ViewPlanetDataDlgBox::kMaxFactories;
using ViewPlanetDataDlgBox::kMaxMines;
using ViewPlanetDataDlgBox::kMines;
using ViewPlanetDataDlgBox::kMol;
using ViewPlanetDataDlgBox::kMoney;
using ViewPlanetDataDlgBox::kOwner;
using ViewPlanetDataDlgBox::kSupplies;
using ViewPlanetDataDlgBox::kTri;

// The buttons that open the other views.
inline constexpr int kPlanet = 297;
using ViewPlanetDataDlgBox::kShips;

}  // namespace vt::ViewStarbaseDlgBox
