// Record layouts: the offsets of the fields that the files place.
#include <gtest/gtest.h>

#include <cstddef>

#include "gamefiles/records.h"

namespace vt {
namespace {

// Every field of every record at the offset the file layouts give. Readers and writers
// copy records whole, so a field out of place would pass their round trips unnoticed.
TEST(Records, EveryFieldStandsAtItsFileOffset) {
  // A row of the table below. The name travels with the two offsets because the single check in
  // the loop could not otherwise tell which field failed.
  struct Field {
    const char* name;
    // The compiler supplies actual, while expected is typed in by hand from the file layout. Their
    // order matters, because VT_FIELD fills the struct by position.
    std::size_t actual, expected;
  };
// A macro is needed because offsetof takes a member's name, which a function cannot receive.
// VT_FIELD(PLANET, ID, 27) becomes Field{"PLANET" "." "ID", offsetof(PLANET, ID), 27}, and the
// compiler joins the three literals into "PLANET.ID".
#define VT_FIELD(Record, field, offset) Field{#Record "." #field, offsetof(Record, field), offset}
  // Many offsets are odd, such as xCoord of PLANET at 21, so the records must be laid out without
  // alignment padding; with it, a 16-bit field there would move to 22. Each offset also fixes the
  // room taken by the fields before it: wEngines of BASE_DATA runs from 16 to 34, which is 18
  // bytes or nine words. The list is kept by hand, so a field added to a record needs its own row.
  const Field fields[] = {
      VT_FIELD(PLANET, szPlanetName, 0), VT_FIELD(PLANET, xCoord, 21), VT_FIELD(PLANET, yCoord, 23),
      VT_FIELD(PLANET, Char1, 25), VT_FIELD(PLANET, bUnplaced, 26), VT_FIELD(PLANET, ID, 27),
      VT_FIELD(PLANET, uiAlign, 29),

      VT_FIELD(PLANETDATA, wOwner, 0), VT_FIELD(PLANETDATA, wID, 2), VT_FIELD(PLANETDATA, sCode, 4),
      VT_FIELD(PLANETDATA, wMines, 7), VT_FIELD(PLANETDATA, wFactories, 9),
      VT_FIELD(PLANETDATA, wDefense, 11), VT_FIELD(PLANETDATA, lFuel, 13), VT_FIELD(PLANETDATA, lTri, 17),
      VT_FIELD(PLANETDATA, lDur, 21), VT_FIELD(PLANETDATA, lMol, 25), VT_FIELD(PLANETDATA, lColonists, 29),
      VT_FIELD(PLANETDATA, lSupplies, 33), VT_FIELD(PLANETDATA, lMoney, 37),
      VT_FIELD(PLANETDATA, lFuel_P, 41), VT_FIELD(PLANETDATA, lTri_P, 45), VT_FIELD(PLANETDATA, lDur_P, 49),
      VT_FIELD(PLANETDATA, lMol_P, 53), VT_FIELD(PLANETDATA, wFuel_D, 57), VT_FIELD(PLANETDATA, wTri_D, 59),
      VT_FIELD(PLANETDATA, wDur_D, 61), VT_FIELD(PLANETDATA, wMol_D, 63), VT_FIELD(PLANETDATA, wColTax, 65),
      VT_FIELD(PLANETDATA, wNativeTax, 67), VT_FIELD(PLANETDATA, iColStatus, 69),
      VT_FIELD(PLANETDATA, iNativeStatus, 71), VT_FIELD(PLANETDATA, wGov, 73),
      VT_FIELD(PLANETDATA, lNatives, 75), VT_FIELD(PLANETDATA, wRace, 79), VT_FIELD(PLANETDATA, wPlanet, 81),
      VT_FIELD(PLANETDATA, w7, 83),

      VT_FIELD(BASE_DATA, wID, 0), VT_FIELD(BASE_DATA, wOwner, 2), VT_FIELD(BASE_DATA, wDefence, 4),
      VT_FIELD(BASE_DATA, wDamage, 6), VT_FIELD(BASE_DATA, wTechEngine, 8), VT_FIELD(BASE_DATA, wTechHull, 10),
      VT_FIELD(BASE_DATA, wTechBeam, 12), VT_FIELD(BASE_DATA, wTechTorp, 14), VT_FIELD(BASE_DATA, wEngines, 16),
      VT_FIELD(BASE_DATA, wHulls, 34), VT_FIELD(BASE_DATA, wBeams, 74), VT_FIELD(BASE_DATA, wTLaunchers, 94),
      VT_FIELD(BASE_DATA, wTorps, 114), VT_FIELD(BASE_DATA, wFighters, 134), VT_FIELD(BASE_DATA, wFixID, 136),
      VT_FIELD(BASE_DATA, wFixShip, 138), VT_FIELD(BASE_DATA, wMission, 140), VT_FIELD(BASE_DATA, wShip, 142),
      VT_FIELD(BASE_DATA, wEngineLevel, 144), VT_FIELD(BASE_DATA, wBeamLevel, 146),
      VT_FIELD(BASE_DATA, wBeamOnShip, 148), VT_FIELD(BASE_DATA, wTorpLevel, 150),
      VT_FIELD(BASE_DATA, wTorpOnShip, 152), VT_FIELD(BASE_DATA, wUnknown, 154),

      VT_FIELD(SHIPDATA, wID, 0), VT_FIELD(SHIPDATA, wRace, 2), VT_FIELD(SHIPDATA, sCode, 4),
      VT_FIELD(SHIPDATA, wWarp, 7), VT_FIELD(SHIPDATA, xDis, 9), VT_FIELD(SHIPDATA, yDis, 11),
      VT_FIELD(SHIPDATA, xCoord, 13), VT_FIELD(SHIPDATA, yCoord, 15), VT_FIELD(SHIPDATA, wDriveLevel, 17),
      VT_FIELD(SHIPDATA, wShipType, 19), VT_FIELD(SHIPDATA, wBeamLevel, 21),
      VT_FIELD(SHIPDATA, wBeamWeapons, 23), VT_FIELD(SHIPDATA, wFighterBays, 25),
      VT_FIELD(SHIPDATA, wTorpLevel, 27), VT_FIELD(SHIPDATA, wTorps, 29), VT_FIELD(SHIPDATA, wTorpsBays, 31),
      VT_FIELD(SHIPDATA, wMission, 33), VT_FIELD(SHIPDATA, wEnemy, 35), VT_FIELD(SHIPDATA, wUnkown, 37),
      VT_FIELD(SHIPDATA, wDamage, 39), VT_FIELD(SHIPDATA, wCrew, 41), VT_FIELD(SHIPDATA, wColonists, 43),
      VT_FIELD(SHIPDATA, sName, 45), VT_FIELD(SHIPDATA, wFuel, 65), VT_FIELD(SHIPDATA, wTri, 67),
      VT_FIELD(SHIPDATA, wDur, 69), VT_FIELD(SHIPDATA, wMol, 71), VT_FIELD(SHIPDATA, wSupplies, 73),
      VT_FIELD(SHIPDATA, wPClans, 75), VT_FIELD(SHIPDATA, wPFuel, 77), VT_FIELD(SHIPDATA, wPTri, 79),
      VT_FIELD(SHIPDATA, wPDur, 81), VT_FIELD(SHIPDATA, wPMol, 83), VT_FIELD(SHIPDATA, wPSup, 85),
      VT_FIELD(SHIPDATA, wPID, 87), VT_FIELD(SHIPDATA, wSClans, 89), VT_FIELD(SHIPDATA, wSFuel, 91),
      VT_FIELD(SHIPDATA, wSTri, 93), VT_FIELD(SHIPDATA, wSDur, 95), VT_FIELD(SHIPDATA, wSMol, 97),
      VT_FIELD(SHIPDATA, wSSup, 99), VT_FIELD(SHIPDATA, wSID, 101), VT_FIELD(SHIPDATA, wIntercept, 103),
      VT_FIELD(SHIPDATA, wMoney, 105),

      VT_FIELD(TARGETDATA, wID, 0), VT_FIELD(TARGETDATA, wRace, 2), VT_FIELD(TARGETDATA, wWarp, 4),
      VT_FIELD(TARGETDATA, xCoord, 6), VT_FIELD(TARGETDATA, yCoord, 8), VT_FIELD(TARGETDATA, wHull, 10),
      VT_FIELD(TARGETDATA, wBearing, 12), VT_FIELD(TARGETDATA, sName, 14),

      VT_FIELD(SHIPXY, xCoord, 0), VT_FIELD(SHIPXY, yCoord, 2), VT_FIELD(SHIPXY, wOwner, 4),
      VT_FIELD(SHIPXY, wMass, 6),

      VT_FIELD(HULLSPEC, sName, 0), VT_FIELD(HULLSPEC, wPicture, 30), VT_FIELD(HULLSPEC, wUnkown, 32),
      VT_FIELD(HULLSPEC, wTri, 34), VT_FIELD(HULLSPEC, wDur, 36), VT_FIELD(HULLSPEC, wMol, 38),
      VT_FIELD(HULLSPEC, wFuel, 40), VT_FIELD(HULLSPEC, wCrew, 42), VT_FIELD(HULLSPEC, wEngines, 44),
      VT_FIELD(HULLSPEC, wMass, 46), VT_FIELD(HULLSPEC, wTechLevel, 48), VT_FIELD(HULLSPEC, wCargo, 50),
      VT_FIELD(HULLSPEC, wFighterBays, 52), VT_FIELD(HULLSPEC, wTorpsBays, 54),
      VT_FIELD(HULLSPEC, wBeams, 56), VT_FIELD(HULLSPEC, wMoney, 58),

      VT_FIELD(ENGSPEC, sName, 0), VT_FIELD(ENGSPEC, wCost, 20), VT_FIELD(ENGSPEC, wTri, 22),
      VT_FIELD(ENGSPEC, wDur, 24), VT_FIELD(ENGSPEC, wMol, 26), VT_FIELD(ENGSPEC, wTechLevel, 28),
      VT_FIELD(ENGSPEC, lFuelUse, 30),

      VT_FIELD(TORPSPEC, sName, 0), VT_FIELD(TORPSPEC, wUnkown, 20), VT_FIELD(TORPSPEC, wCost, 22),
      VT_FIELD(TORPSPEC, wTri, 24), VT_FIELD(TORPSPEC, wDur, 26), VT_FIELD(TORPSPEC, wMol, 28),
      VT_FIELD(TORPSPEC, wMass, 30), VT_FIELD(TORPSPEC, wTechLevel, 32), VT_FIELD(TORPSPEC, wKill, 34),
      VT_FIELD(TORPSPEC, wExplosive, 36),

      VT_FIELD(BEAMSPEC, sName, 0), VT_FIELD(BEAMSPEC, wCost, 20), VT_FIELD(BEAMSPEC, wTri, 22),
      VT_FIELD(BEAMSPEC, wDur, 24), VT_FIELD(BEAMSPEC, wMol, 26), VT_FIELD(BEAMSPEC, wMass, 28),
      VT_FIELD(BEAMSPEC, wTechLevel, 30), VT_FIELD(BEAMSPEC, wKill, 32), VT_FIELD(BEAMSPEC, wExplosive, 34),
  };
#undef VT_FIELD
  // EXPECT rather than ASSERT lets one run list every misplaced field. A field of the wrong width
  // moves all those after it in its record: if sCode of PLANETDATA took four bytes, wMines would
  // land at 8 and the rest would be one off too. The cause then lies just before the first field
  // reported.
  for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
}

// The values are set through the fields but checked in raw memory, because reading them back
// through the same fields would give the right numbers in any byte order.
TEST(Records, LittleEndianFieldsStoreLowByteFirst) {
  SHIPDATA s{};
  // In 16 bits -2 is 0xFFFE, so the low byte FE belongs at offset 9 and the high byte FF at 10.
  s.xDis = -2;
  s.wMoney = 0x1234;
  // Looking at an object through unsigned char is allowed by the aliasing rules. With a signed
  // char the byte FE would compare as -2, not as 254.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&s);
  EXPECT_EQ(bytes[9], 0xFE);
  EXPECT_EQ(bytes[10], 0xFF);
  // The two digits pairs of 0x1234 differ, so swapped bytes cannot pass.
  EXPECT_EQ(bytes[105], 0x34);
  EXPECT_EQ(bytes[106], 0x12);
  // The sign has to survive the read; the same two bytes taken as unsigned would give 65534.
  EXPECT_EQ(static_cast<int>(s.xDis), -2);
  ENGSPEC e{};
  // -100000 lies below the 16-bit minimum of -32768, so a field or a conversion of only two bytes
  // would lose it. Index 8 also shows that an element inside an array keeps its value, not just a
  // single field.
  e.lFuelUse[8] = -100000;
  EXPECT_EQ(static_cast<int>(e.lFuelUse[8]), -100000);
}

}  // namespace
}  // namespace vt
