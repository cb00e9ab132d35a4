// The planet chart: its place, scale, bar order and the height of each kind of bar.
#include "starmap/draw_stat.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace vt {
namespace {

using test::RenderFixture;
using R = RecordingCanvas;

// The tests run DrawStat on a canvas that records its operations and compare the recorded geometry
// and colors with worked values. A RenderFixture supplies the map, iStat picks the bars, and
// data(id) gives a planet a data record whose fields set the heights. Bars turns the recorded
// polygons back into BarBox rows, while the scale lines are read through LinesWithPens. Heights
// grow upwards from the y passed to DrawStat, so a bar's height is its top minus that y.
struct BarBox {
  std::int32_t left, right, bottom, top;
  std::optional<Color> fill;
};

// The bars drawn, with the brush each was filled with.
std::vector<BarBox> Bars(const R& c) {
  std::vector<BarBox> bars;
  // The recording holds brush changes and shapes in one sequence, so the latest brush has to be
  // carried along to know a polygon's fill. It stays empty until a first brush is set.
  std::optional<Color> brush;
  for (const auto& op : c.ops) {
    if (const auto* b = std::get_if<R::SetBrush>(&op)) brush = b->fill;
    if (const auto* p = std::get_if<R::Polygon>(&op)) {
      // An ASSERT cannot be used here because it returns without a value, which a function
      // returning a vector does not allow.
      EXPECT_EQ(p->points.size(), 4u);
      // Point 0 is the bottom left corner, point 1 gives the right edge and point 2 the top.
      bars.push_back({p->points[0].x, p->points[1].x, p->points[0].y, p->points[2].y, brush});
    }
  }
  return bars;
}

TEST(DrawStatTest, DrawsNothingAndReturnsZeroWithoutPlanetData) {
  RenderFixture f;
  f.map.iStat = kStatBars;
  f.data(7);
  // A record past the valid count does not count either.
  f.map.game.hPlanetData[5].wID = 3;

  R canvas;
  EXPECT_EQ(DrawStat(canvas, f.map, 1000, 500, 3, 0), 0);
  EXPECT_TRUE(canvas.ops.empty());

  EXPECT_EQ(DrawStat(canvas, f.map, 1000, 500, 7, 0), 1);
  EXPECT_FALSE(canvas.ops.empty());
}

TEST(DrawStatTest, WithoutBarsOnlyReportsTheRecord) {
  RenderFixture f;
  f.map.iStat = kStatShips | kStatNames;
  f.data(4);
  R canvas;
  // The result 1 tells that planet 4 has a record, even though nothing of the chart is drawn.
  EXPECT_EQ(DrawStat(canvas, f.map, 1000, 500, 4, 0), 1);
  EXPECT_TRUE(canvas.all<R::Polyline>().empty());
  EXPECT_TRUE(canvas.all<R::Polygon>().empty());
}

TEST(DrawStatTest, TenBarsMakeAChart1500WideOnTheLabelsOtherSide) {
  struct Case {
    unsigned align;
    std::int32_t x0;  // left edge of the first bar
  };
  const std::int32_t x = 1000, y = 500;
  // The bit TA_RIGHT (2) decides the side, so 0 and 8 agree, as do 2 and 10. Without it the first
  // bar starts at 1000 + 50 = 1050, with it at 1000 - 1450 = -450.
  for (const Case c : {Case{0, 1050}, Case{8, 1050}, Case{2, -450}, Case{10, -450}}) {
    SCOPED_TRACE(c.align);
    RenderFixture f;
    f.map.iStat = kStatBars;
    f.data(1);
    R canvas;
    ASSERT_EQ(DrawStat(canvas, f.map, x, y, 1, c.align), 1);

    const auto lines = test::LinesWithPens(canvas);
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].color, kChartScaleColor);
      const std::int32_t ly = y + 100 * static_cast<std::int32_t>(k);
      EXPECT_EQ(lines[k].points, (std::vector<Point>{{c.x0 - 50, ly}, {c.x0 + 1500, ly}}));
    }
    const auto bars = Bars(canvas);
    ASSERT_EQ(bars.size(), 10u);
    for (std::size_t k = 0; k < bars.size(); ++k) {
      // Bars are 100 wide with gaps of 50, so the tenth runs from x0 + 1350 to x0 + 1450 and ends
      // 50 before the scale lines do.
      EXPECT_EQ(bars[k].left, c.x0 + 150 * static_cast<std::int32_t>(k));
      EXPECT_EQ(bars[k].right - bars[k].left, 100);
      EXPECT_EQ(bars[k].bottom, y);
    }
    // A chart left of the planet ends 50 twips right of it.
    if (c.align & TA_RIGHT) {
      EXPECT_EQ(lines[0].points[1].x, x + 50);
    }
  }
}

TEST(DrawStatTest, MineralBarsRunInTheirOrderAndDoubleEveryHundredTwips) {
  RenderFixture f;
  f.map.iStat = 0x00FF;
  PLANETDATA& d = f.data(1);
  // Amounts chosen so that the bar heights 0, 100, ... 700 name the field they came from.
  d.lFuel_P = 0;
  // The amounts are 100 * (2^k - 1). For 700, seven hundreds plus one is 8, which is 2 to the
  // power of 3, so the bar is 300 high.
  d.lTri_P = 100;
  d.lDur_P = 300;
  d.lMol_P = 700;
  d.lFuel = 1500;
  d.lDur = 3100;  // mined duranium is drawn before mined tritanium
  d.lTri = 6300;
  d.lMol = 12700;
  R canvas;
  DrawStat(canvas, f.map, 0, 40, 1, 0);
  const auto bars = Bars(canvas);
  ASSERT_EQ(bars.size(), 8u);
  for (std::size_t k = 0; k < bars.size(); ++k) {
    EXPECT_EQ(bars[k].top - bars[k].bottom, 100 * static_cast<std::int32_t>(k)) << k;
    EXPECT_EQ(bars[k].fill, kChartBarColor);
  }
}

TEST(DrawStatTest, MineralBarHeights) {
  struct Case {
    std::int32_t amount;
    std::int32_t height;
  };
  const Case cases[] = {
      {0, 0},     {99, 0},   {100, 100},    {199, 100},  // whole hundreds only
      {200, 158},                                        // log(3) / 0.693 * 100, truncated
      {-99, 0},   {-100, 0}, {-1000000, 0},              // no amount below nothing
  };
  // The height is log(whole hundreds + 1) / 0.693 * 100. For 199 that is log(2) / 0.693 * 100,
  // just over 100 because 0.693 lies slightly below log(2), so truncation gives 100 and not 99. An
  // amount of -100 would ask for log(0) and has to end as height 0.
  for (const Case c : cases) {
    SCOPED_TRACE(c.amount);
    RenderFixture f;
    f.map.iStat = kStatCoreFuel;
    f.data(1).lFuel_P = c.amount;
    R canvas;
    DrawStat(canvas, f.map, 0, 500, 1, 0);
    const auto bars = Bars(canvas);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].top, 500 + c.height);
  }
}

TEST(DrawStatTest, SuppliesBarShowsWhatNativesCouldAddInWhite) {
  struct Case {
    const char* name;
    int race;
    std::uint16_t factories;
    std::int32_t natives, colonists;
    std::int32_t redHeight;
    std::optional<std::int32_t> whiteTop;  // height the white part reaches
  };
  const Case cases[] = {
      {"colonists limit the natives", 2, 100, 5000, 20, 60, 75},
      {"enough colonists for all", 2, 100, 5000, 500, 75, std::nullopt},
      {"other natives add nothing", 1, 101, 5000, 0, 50, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    f.map.iStat = kStatSupplies;
    PLANETDATA& d = f.data(1);
    d.wRace = static_cast<std::uint16_t>(c.race);
    d.wFactories = c.factories;
    d.lNatives = c.natives;
    d.lColonists = c.colonists;
    R canvas;
    DrawStat(canvas, f.map, 0, 0, 1, 0);
    const auto bars = Bars(canvas);
    // In the first case the red part is (100 + 20) / 2 = 60, with 20 colonists capping the
    // natives' 5000 / 100 = 50. The white part starts there and reaches (100 + 50) / 2 = 75. With
    // 500 colonists the cap does not bite and no white part is drawn.
    ASSERT_EQ(bars.size(), c.whiteTop ? 2u : 1u);
    EXPECT_EQ(bars[0].top, c.redHeight);
    EXPECT_EQ(bars[0].fill, kChartBarColor);
    if (c.whiteTop) {
      EXPECT_EQ(bars[1].bottom, c.redHeight);
      EXPECT_EQ(bars[1].top, *c.whiteTop);
      EXPECT_EQ(bars[1].fill, kChartSpareColor);
    }
  }
}

TEST(DrawStatTest, MoneyBarIsHalfTheTaxIncome) {
  struct Case {
    const char* name;
    int race;
    std::int32_t natives;
    std::uint16_t nativeTax, gov;
    std::int32_t colonists;
    std::uint16_t colTax;
    std::int32_t height;
  };
  // The colonists' share is colonists * tax / 1000: 50 * 20 / 1000 = 1 in the first case. In the
  // last it is 100000 * 400 / 1000 = 40000, which no longer fits a signed 16-bit value, and half
  // of it is 20000.
  const Case cases[] = {
      {"natives limited by colonists", 1, 10000, 10, 5, 50, 20, 25},  // (50 + 1) / 2
      {"these natives pay double", 6, 10000, 10, 5, 50, 20, 50},      // (100 + 1) / 2
      {"natives below the colonists", 1, 1000, 10, 5, 1000, 0, 5},
      {"an income beyond 32767 still rises", 1, 0, 0, 0, 100000, 400, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    f.map.iStat = kStatMoney;
    PLANETDATA& d = f.data(1);
    d.wRace = static_cast<std::uint16_t>(c.race);
    d.lNatives = c.natives;
    d.wNativeTax = c.nativeTax;
    d.wGov = c.gov;
    d.lColonists = c.colonists;
    d.wColTax = c.colTax;
    R canvas;
    DrawStat(canvas, f.map, 0, 100, 1, 0);
    const auto bars = Bars(canvas);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].top, 100 + c.height);
  }
}

}  // namespace
}  // namespace vt
