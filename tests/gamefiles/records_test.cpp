// Record layouts: the offsets of the fields that the files place.
#include <gtest/gtest.h>

#include <cstddef>

#include "gamefiles/records.h"

namespace vt {
namespace {

TEST(Records, FieldsStandAtTheirFileOffsets) {
  EXPECT_EQ(offsetof(PLANETDATA, sCode), 4u);
  EXPECT_EQ(offsetof(PLANETDATA, lFuel), 13u);
  EXPECT_EQ(offsetof(PLANETDATA, wFuel_D), 57u);
  EXPECT_EQ(offsetof(PLANETDATA, lNatives), 75u);
  EXPECT_EQ(offsetof(PLANETDATA, w7), 83u);
  EXPECT_EQ(offsetof(BASE_DATA, wEngines), 16u);
  EXPECT_EQ(offsetof(BASE_DATA, wHulls), 34u);
  EXPECT_EQ(offsetof(BASE_DATA, wTorps), 114u);
  EXPECT_EQ(offsetof(BASE_DATA, wShip), 142u);
  EXPECT_EQ(offsetof(BASE_DATA, wUnknown), 154u);
  EXPECT_EQ(offsetof(SHIPDATA, wWarp), 7u);
  EXPECT_EQ(offsetof(SHIPDATA, sName), 45u);
  EXPECT_EQ(offsetof(SHIPDATA, wPID), 87u);
  EXPECT_EQ(offsetof(SHIPDATA, wMoney), 105u);
  EXPECT_EQ(offsetof(TARGETDATA, sName), 14u);
  EXPECT_EQ(offsetof(HULLSPEC, wUnkown), 32u);
  EXPECT_EQ(offsetof(HULLSPEC, wMoney), 58u);
  EXPECT_EQ(offsetof(ENGSPEC, lFuelUse), 30u);
  EXPECT_EQ(offsetof(TORPSPEC, wExplosive), 36u);
  EXPECT_EQ(offsetof(BEAMSPEC, wExplosive), 34u);
}

TEST(Records, LittleEndianFieldsStoreLowByteFirst) {
  SHIPDATA s{};
  s.xDis = -2;
  s.wMoney = 0x1234;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&s);
  EXPECT_EQ(bytes[9], 0xFE);
  EXPECT_EQ(bytes[10], 0xFF);
  EXPECT_EQ(bytes[105], 0x34);
  EXPECT_EQ(bytes[106], 0x12);
  EXPECT_EQ(static_cast<int>(s.xDis), -2);
  ENGSPEC e{};
  e.lFuelUse[8] = -100000;
  EXPECT_EQ(static_cast<int>(e.lFuelUse[8]), -100000);
}

}  // namespace
}  // namespace vt
