// The generator fields: checked in their order, the first failing one named alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "gamefiles/game_state.h"
#include "generators/ellipse.h"
#include "generators/field_rules.h"
#include "generators/generator_ids.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"

namespace vt {
namespace {

// A dialog's fields by id; an id without an entry is a field whose text is no number.
using Fields = std::map<int, std::uint16_t>;

// Feeds CheckFields from a map in place of a dialog. An id without an entry comes back as nullopt,
// so a test makes a field unreadable by erasing it, while a number that is merely out of range
// stays in the map for the rule to reject.
FieldCheck Check(const std::vector<FieldRule>& rules, const Fields& fields) {
  return CheckFields(rules, [&](int id) -> std::optional<std::uint16_t> {
    const auto it = fields.find(id);
    if (it == fields.end()) return std::nullopt;
    return it->second;
  });
}

// The centre of 3000 is the highest value the rules accept for a fresh GameState. A test that
// lowers the range has to move the centre with it.
const Fields kSpiralDefaults = {{SpiralDlgBox::kStartAngle, 180}, {SpiralDlgBox::kRotation, 30},
                                {SpiralDlgBox::kRotations, 6},    {SpiralDlgBox::kXCenter, 3000},
                                {SpiralDlgBox::kYCenter, 3000},   {SpiralDlgBox::kStartRadius, 1700},
                                {SpiralDlgBox::kEndRadius, 150},  {SpiralDlgBox::kDx, 4},
                                {SpiralDlgBox::kDy, 7},           {SpiralDlgBox::kRandom, 150}};

// SpiralFromFields gets the bare values without their ids, so it depends on CheckFields returning
// them in the order of SpiralFields. dx and dy differ (4 and 7), so swapping the two would show
// here.
TEST(CheckFields, TheDefaultsPassInTheFieldsOrder) {
  GameState g;
  const FieldCheck c = Check(SpiralFields(g), kSpiralDefaults);
  EXPECT_EQ(c.error, nullptr);
  const SpiralParams p = SpiralFromFields(c.values);
  EXPECT_EQ(p.iAngle, 180);
  EXPECT_EQ(p.iRotAngle, 30);
  EXPECT_EQ(p.iStart, 1700);
  EXPECT_EQ(p.iEnd, 150);
  EXPECT_EQ(p.iAsX, 4);  // field SpiralDlgBox::kDx
  EXPECT_EQ(p.iAsY, 7);  // field SpiralDlgBox::kDy
  EXPECT_EQ(p.iRand, 150);
}

TEST(CheckFields, NamesOnlyTheFirstFieldThatFails) {
  GameState g;
  // Makes the upper x limit differ from the y limit: 2501 must fail as x while a y of 3000 still
  // passes.
  g.wGalaxyXTo = 2500;
  const struct {
    Fields changes;
    std::vector<int> missing;  // fields whose text is no number
    const char* message;
  } cases[] = {
      {{{SpiralDlgBox::kStartAngle, 361}}, {}, "Invalid angle"},
      {{{SpiralDlgBox::kStartAngle, 360}, {SpiralDlgBox::kRotation, 361}}, {}, "Invalid rotation angle"},
      {{}, {SpiralDlgBox::kStartAngle}, "Invalid angle"},  // a minus sign, letters or nothing
      {{{SpiralDlgBox::kRotations, 0}, {SpiralDlgBox::kRandom, 0}}, {}, "Invalid number of rotations"},
      {{{SpiralDlgBox::kRotations, 101}}, {SpiralDlgBox::kDx}, "Invalid number of rotations"},
      {{{SpiralDlgBox::kXCenter, 2501}}, {}, "Invalid x-coordinate"},
      {{{SpiralDlgBox::kXCenter, 999}}, {}, "Invalid x-coordinate"},
      {{{SpiralDlgBox::kYCenter, 3001}}, {}, "Invalid y-coordinate"},
      {{{SpiralDlgBox::kStartRadius, 9}}, {}, "Invalid starting radius"},
      {{{SpiralDlgBox::kEndRadius, 3001}}, {}, "Invalid ending radius"},
      {{{SpiralDlgBox::kDx, 0}, {SpiralDlgBox::kDy, 0}}, {}, "Invalid dx"},
      {{{SpiralDlgBox::kDy, 101}}, {}, "Invalid dy"},
      {{{SpiralDlgBox::kRandom, 1001}}, {}, "Invalid random factor"},
  };
  for (const auto& c : cases) {
    Fields f = kSpiralDefaults;
    // The default x of 3000 lies above the lowered limit of 2500. Left alone, it would be reported
    // in place of each field checked after it.
    f[SpiralDlgBox::kXCenter] = 2500;
    for (const auto& [id, v] : c.changes) f[id] = v;
    // Erased after the changes are applied, so a field named in both lists would count as
    // unreadable.
    for (const int id : c.missing) f.erase(id);
    const FieldCheck check = Check(SpiralFields(g), f);
    EXPECT_STREQ(check.error, c.message);
    // A failure returns no values at all, not even those that passed. With 101 rotations both
    // angles were fine, yet the list is empty.
    EXPECT_TRUE(check.values.empty());
  }
}

TEST(CheckFields, EllipseAndRectangleHaveTheirOwnOrder) {
  GameState g;
  const Fields ellipse = {{EllipseDlgBox::kRotation, 30},
                          {EllipseDlgBox::kEllipses, 6},
                          {EllipseDlgBox::kXCenter, 3000},
                          {EllipseDlgBox::kYCenter, 3000},
                          {EllipseDlgBox::kStartRadius, 1500},
                          {EllipseDlgBox::kEndRadius, 50},
                          {EllipseDlgBox::kDx, 4},
                          {EllipseDlgBox::kDy, 7},
                          {EllipseDlgBox::kRandom, 150}};
  Fields bad = ellipse;
  bad[EllipseDlgBox::kEllipses] = 0;
  // Both fields are bad now, and the rotation is named because it is checked first. Once it is set
  // to 0, which is allowed, the check gets as far as the ellipses.
  bad[EllipseDlgBox::kRotation] = 400;
  EXPECT_STREQ(Check(EllipseFields(g), bad).error, "Invalid rotation angle");
  bad[EllipseDlgBox::kRotation] = 0;
  EXPECT_STREQ(Check(EllipseFields(g), bad).error, "Invalid number of ellipses");
  const FieldCheck ok = Check(EllipseFields(g), ellipse);
  EXPECT_EQ(EllipseFromFields(ok.values).iEllipses, 6);

  // The width is checked before the height; 100 and 32767 pass, 99 and 32768 do not.
  const Fields rect = {{RectDlgBox::kXCenter, 2000},
                       {RectDlgBox::kYCenter, 2000},
                       {RectDlgBox::kWidth, 100},
                       {RectDlgBox::kHeight, 32767}};
  const FieldCheck r = Check(RectFields(g), rect);
  ASSERT_EQ(r.error, nullptr);
  EXPECT_EQ(RectFromFields(r.values).iWidth, 100);
  EXPECT_EQ(RectFromFields(r.values).iHeight, 32767);
  // 32768 still fits the uint16_t that the lookup returns, so it is the rule that turns it down
  // and not the conversion. The last row shows that the centre is checked before the size.
  for (const auto& [changes, message] : std::vector<std::pair<Fields, const char*>>{
           {{{RectDlgBox::kWidth, 99}, {RectDlgBox::kHeight, 99}}, "Invalid width\nThe width must be >=100"},
           {{{RectDlgBox::kWidth, 32768}}, "Invalid width\nThe width must be >=100"},
           {{{RectDlgBox::kHeight, 99}}, "Invalid height\nThe height must be >=100"},
           {{{RectDlgBox::kYCenter, 999}, {RectDlgBox::kWidth, 99}}, "Invalid y-coordinate"}}) {
    // Each row starts from the valid rectangle, so no bad value carries over into the next one.
    Fields f = rect;
    for (const auto& [id, v] : changes) f[id] = v;
    EXPECT_STREQ(Check(RectFields(g), f).error, message);
  }
}

}  // namespace
}  // namespace vt
