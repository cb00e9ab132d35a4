// The control ids of the starbase view's templates, the host's ViewStarbaseDlgBox and the
// player's ViewStarbaseDlgBox2, which give their controls the same ids (only the host's has
// Save). The fields of the base's planet carry the ids of the planet view's fields. OK, the
// scroll bar and Save are every view's: kOk, kScrollBar, kSave.
#pragma once

#include "views/planet_view_ids.h"

namespace vt::starbase_view_ids {

inline constexpr int kPlanetName = 101;
inline constexpr int kTechHull = 112, kTechEngine = 213, kTechBeam = 350, kTechTorp = 351;
inline constexpr int kDefence = 355;  // the base's
inline constexpr int kDamage = 356;
inline constexpr int kFighters = 135;
inline constexpr int kRepair = 140;    // what the base repairs or recycles
inline constexpr int kBuilding = 141;  // the ship it builds
inline constexpr int kMission = 143;

// The planet's fields.
using planet_view_ids::kClimate;
using planet_view_ids::kCode;
using planet_view_ids::kDefense;
using planet_view_ids::kDur;
using planet_view_ids::kFactories;
using planet_view_ids::kFuel;
using planet_view_ids::kId;
using planet_view_ids::kMaxDefense;
using planet_view_ids::kMaxFactories;
using planet_view_ids::kMaxMines;
using planet_view_ids::kMines;
using planet_view_ids::kMol;
using planet_view_ids::kMoney;
using planet_view_ids::kOwner;
using planet_view_ids::kSupplies;
using planet_view_ids::kTri;

// The buttons that open the other views.
inline constexpr int kPlanet = 297;
using planet_view_ids::kShips;

}  // namespace vt::starbase_view_ids
