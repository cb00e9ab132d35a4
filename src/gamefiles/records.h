// The game's record types, each with its exact file (or table) size.
#pragma once

#include <cstdint>

#include "lib/le_types.h"

namespace vt {

// One galaxy planet in memory (PLANET.NM and XYPLAN.DAT together).
struct PLANET {
  char szPlanetName[21];  // NUL-terminated, at most 20 characters
  Le16 xCoord;
  Le16 yCoord;           // grows upwards on the map
  std::uint8_t Char1;    // spare byte of XYPLAN.DAT: carrier of galaxy range and name
  std::uint8_t bUnplaced;  // non-zero: removed from the map
  LeI16 ID;              // 1 to 500, position in the table plus 1
  Le16 uiAlign;          // label alignment (TA_RIGHT 2, TA_BOTTOM 8), never stored
};
static_assert(sizeof(PLANET) == 31);

// One planet's economy (PDATA).
struct PLANETDATA {
  Le16 wOwner;
  Le16 wID;
  char sCode[3];
  Le16 wMines;
  Le16 wFactories;
  Le16 wDefense;
  LeI32 lFuel;
  LeI32 lTri;
  LeI32 lDur;
  LeI32 lMol;
  LeI32 lColonists;
  LeI32 lSupplies;
  LeI32 lMoney;
  LeI32 lFuel_P;
  LeI32 lTri_P;
  LeI32 lDur_P;
  LeI32 lMol_P;
  Le16 wFuel_D;
  Le16 wTri_D;
  Le16 wDur_D;
  Le16 wMol_D;
  Le16 wColTax;
  Le16 wNativeTax;
  LeI16 iColStatus;
  LeI16 iNativeStatus;
  Le16 wGov;
  LeI32 lNatives;
  Le16 wRace;
  Le16 wPlanet;  // climate stored inverted: shown as 100 - wPlanet
  Le16 w7;
};
static_assert(sizeof(PLANETDATA) == 85);

// One starbase (BDATA).
struct BASE_DATA {
  Le16 wID;
  Le16 wOwner;  // 0: no starbase in this record
  Le16 wDefence;
  Le16 wDamage;
  Le16 wTechEngine;
  Le16 wTechHull;
  Le16 wTechBeam;
  Le16 wTechTorp;
  Le16 wEngines[9];
  Le16 wHulls[20];
  Le16 wBeams[10];
  Le16 wTLaunchers[10];
  Le16 wTorps[10];
  Le16 wFighters;
  Le16 wFixID;
  Le16 wFixShip;
  Le16 wMission;
  Le16 wShip;
  Le16 wEngineLevel;
  Le16 wBeamLevel;
  Le16 wBeamOnShip;
  Le16 wTorpLevel;
  Le16 wTorpOnShip;
  Le16 wUnknown;
};
static_assert(sizeof(BASE_DATA) == 156);

// One ship (SHIP).
struct SHIPDATA {
  Le16 wID;
  Le16 wRace;  // 0: empty slot
  char sCode[3];
  Le16 wWarp;
  LeI16 xDis;
  LeI16 yDis;
  Le16 xCoord;
  Le16 yCoord;
  Le16 wDriveLevel;
  Le16 wShipType;
  Le16 wBeamLevel;
  Le16 wBeamWeapons;
  Le16 wFighterBays;
  Le16 wTorpLevel;
  Le16 wTorps;
  Le16 wTorpsBays;
  Le16 wMission;
  Le16 wEnemy;
  Le16 wUnkown;
  Le16 wDamage;
  Le16 wCrew;
  Le16 wColonists;
  char sName[20];
  Le16 wFuel;
  Le16 wTri;
  Le16 wDur;
  Le16 wMol;
  Le16 wSupplies;
  Le16 wPClans;
  Le16 wPFuel;
  Le16 wPTri;
  Le16 wPDur;
  Le16 wPMol;
  Le16 wPSup;
  Le16 wPID;
  Le16 wSClans;
  Le16 wSFuel;
  Le16 wSTri;
  Le16 wSDur;
  Le16 wSMol;
  Le16 wSSup;
  Le16 wSID;
  Le16 wIntercept;
  Le16 wMoney;
};
static_assert(sizeof(SHIPDATA) == 107);

// One foreign ship seen in detail (TARGET).
struct TARGETDATA {
  Le16 wID;
  Le16 wRace;
  Le16 wWarp;
  Le16 xCoord;
  Le16 yCoord;
  Le16 wHull;
  Le16 wBearing;  // degrees clockwise from +y
  char sName[20];
};
static_assert(sizeof(TARGETDATA) == 34);

// One slot of the galaxy-wide ship position list (SHIPXY).
struct SHIPXY {
  Le16 xCoord;
  Le16 yCoord;
  Le16 wOwner;  // 0: no ship in this slot
  Le16 wMass;
};
static_assert(sizeof(SHIPXY) == 8);

struct HULLSPEC {
  char sName[30];
  Le16 wPicture;
  Le16 wUnkown;  // checksum balance field
  Le16 wTri;
  Le16 wDur;
  Le16 wMol;
  Le16 wFuel;
  Le16 wCrew;
  Le16 wEngines;
  Le16 wMass;
  Le16 wTechLevel;
  Le16 wCargo;
  Le16 wFighterBays;
  Le16 wTorpsBays;
  Le16 wBeams;
  Le16 wMoney;
};
static_assert(sizeof(HULLSPEC) == 60);

struct ENGSPEC {
  char sName[20];
  Le16 wCost;
  Le16 wTri;
  Le16 wDur;
  Le16 wMol;
  Le16 wTechLevel;
  LeI32 lFuelUse[9];  // entry w - 1 for warp w
};
static_assert(sizeof(ENGSPEC) == 66);

struct TORPSPEC {
  char sName[20];
  Le16 wUnkown;
  Le16 wCost;
  Le16 wTri;
  Le16 wDur;
  Le16 wMol;
  Le16 wMass;
  Le16 wTechLevel;
  Le16 wKill;
  Le16 wExplosive;
};
static_assert(sizeof(TORPSPEC) == 38);

struct BEAMSPEC {
  char sName[20];
  Le16 wCost;
  Le16 wTri;
  Le16 wDur;
  Le16 wMol;
  Le16 wMass;
  Le16 wTechLevel;
  Le16 wKill;
  Le16 wExplosive;
};
static_assert(sizeof(BEAMSPEC) == 36);

}  // namespace vt
