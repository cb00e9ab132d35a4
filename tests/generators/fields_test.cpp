// The generator fields: checked in their order, the first failing one named alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "gamefiles/game_state.h"
#include "generators/ellipse.h"
#include "generators/field_rules.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"

namespace vt {
namespace {

// A dialog's fields by id; an id without an entry is a field whose text is no number.
using Fields = std::map<int, std::uint16_t>;

// Stands in for a dialog: CheckFields asks for a field by id and gets its number, or nullopt where
// the text would not parse. Leaving an id out of the map is therefore how a test types something
// unreadable.
FieldCheck Check(const std::vector<FieldRule>& rules, const Fields& fields) {
  return CheckFields(rules, [&](int id) -> std::optional<std::uint16_t> {
    const auto it = fields.find(id);
    if (it == fields.end()) return std::nullopt;
    return it->second;
  });
}

// The map sorts by id, so the order written here has no effect; the order of the checks comes from
// SpiralFields alone.
const Fields kSpiralDefaults = {{101, 180}, {120, 30},  {102, 6}, {111, 3000}, {110, 3000},
                                {103, 1700}, {105, 150}, {116, 4}, {117, 7},    {106, 150}};

TEST(CheckFields, TheDefaultsPassInTheFieldsOrder) {
  GameState g;
  const FieldCheck c = Check(SpiralFields(g), kSpiralDefaults);
  EXPECT_EQ(c.error, nullptr);
  // SpiralFromFields sees the values without their ids and relies on their position, so the rule
  // list and this conversion must change together.
  const SpiralParams p = SpiralFromFields(c.values);
  EXPECT_EQ(p.iAngle, 180);
  EXPECT_EQ(p.iRotAngle, 30);
  EXPECT_EQ(p.iStart, 1700);
  EXPECT_EQ(p.iEnd, 150);
  EXPECT_EQ(p.iAsX, 4);  // field 116
  EXPECT_EQ(p.iAsY, 7);  // field 117
  EXPECT_EQ(p.iRand, 150);
}

TEST(CheckFields, NamesOnlyTheFirstFieldThatFails) {
  GameState g;
  // Lowers the upper x limit from the state, so that 2501 fails for x while y still accepts 3000
  // and refuses 3001.
  g.wGalaxyXTo = 2500;
  // Some rows break two fields to pin the order: with 102 at 101 and 116 unreadable, only the
  // rotations are named. The second row also shows that an angle of 360 passes, since the message
  // is about the next field.
  const struct {
    Fields changes;
    std::vector<int> missing;  // fields whose text is no number
    const char* message;
  } cases[] = {
      {{{101, 361}}, {}, "Invalid angle"},
      {{{101, 360}, {120, 361}}, {}, "Invalid rotation angle"},
      {{}, {101}, "Invalid angle"},  // a minus sign, letters or nothing
      {{{102, 0}, {106, 0}}, {}, "Invalid number of rotations"},
      {{{102, 101}}, {116}, "Invalid number of rotations"},
      {{{111, 2501}}, {}, "Invalid x-coordinate"},
      {{{111, 999}}, {}, "Invalid x-coordinate"},
      {{{110, 3001}}, {}, "Invalid y-coordinate"},
      {{{103, 9}}, {}, "Invalid starting radius"},
      {{{105, 3001}}, {}, "Invalid ending radius"},
      {{{116, 0}, {117, 0}}, {}, "Invalid dx"},
      {{{117, 101}}, {}, "Invalid dy"},
      {{{106, 1001}}, {}, "Invalid random factor"},
  };
  for (const auto& c : cases) {
    Fields f = kSpiralDefaults;
    // The default x-centre of 3000 lies beyond the lowered limit and would fail ahead of later
    // fields. It is set before the row's changes, so the rows for 2501 and 999 can still replace
    // it.
    f[111] = 2500;
    for (const auto& [id, v] : c.changes) f[id] = v;
    for (const int id : c.missing) f.erase(id);
    const FieldCheck check = Check(SpiralFields(g), f);
    EXPECT_STREQ(check.error, c.message);
    // A failure hands back no values at all, not even those of the fields that passed before it.
    EXPECT_TRUE(check.values.empty());
  }
}

TEST(CheckFields, EllipseAndRectangleHaveTheirOwnOrder) {
  GameState g;
  const Fields ellipse = {{120, 30}, {102, 6}, {111, 3000}, {110, 3000}, {103, 1500},
                          {105, 50},  {116, 4}, {117, 7},    {106, 150}};
  Fields bad = ellipse;
  bad[102] = 0;
  // Both fields are now wrong and the angle is named, although its id is the higher one. Setting
  // it to 0, which is allowed, brings out the message for the ellipses.
  bad[120] = 400;
  EXPECT_STREQ(Check(EllipseFields(g), bad).error, "Invalid rotation angle");
  bad[120] = 0;
  EXPECT_STREQ(Check(EllipseFields(g), bad).error, "Invalid number of ellipses");
  const FieldCheck ok = Check(EllipseFields(g), ellipse);
  EXPECT_EQ(EllipseFromFields(ok.values).iEllipses, 6);

  // The width is checked before the height; 100 and 32767 pass, 99 and 32768 do not.
  const Fields rect = {{111, 2000}, {110, 2000}, {105, 100}, {103, 32767}};
  const FieldCheck r = Check(RectFields(g), rect);
  ASSERT_EQ(r.error, nullptr);
  EXPECT_EQ(RectFromFields(r.values).iWidth, 100);
  EXPECT_EQ(RectFromFields(r.values).iHeight, 32767);
  // 32768 fits the unsigned 16-bit field, so it is the rule and not the conversion that refuses
  // it, with the same text as for 99. The last row shows that the centre is checked before the
  // size.
  for (const auto& [changes, message] : std::vector<std::pair<Fields, const char*>>{
           {{{105, 99}, {103, 99}}, "Invalid width\nThe width must be >=100"},
           {{{105, 32768}}, "Invalid width\nThe width must be >=100"},
           {{{103, 99}}, "Invalid height\nThe height must be >=100"},
           {{{110, 999}, {105, 99}}, "Invalid y-coordinate"}}) {
    Fields f = rect;
    for (const auto& [id, v] : changes) f[id] = v;
    EXPECT_STREQ(Check(RectFields(g), f).error, message);
  }
}

}  // namespace
}  // namespace vt
