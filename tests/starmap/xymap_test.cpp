// The star map renderer: what each display flag draws, where, and in which colour.
#include "starmap/xymap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>

#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "platform/qt_canvas.h"
#include "render_fixture.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using test::At;
using test::RenderFixture;
using R = RecordingCanvas;
using Points = std::vector<Point>;

using Box = std::array<std::int32_t, 4>;  // left, top, right, bottom
Box BoxOf(const R::Ellipse& e) { return {e.left, e.top, e.right, e.bottom}; }
// Keeps the drawing order, so index 0 is the ellipse painted first and lies under the later ones.
std::vector<Box> Boxes(const R& c) {
  std::vector<Box> boxes;
  for (const auto& e : c.all<R::Ellipse>()) boxes.push_back(BoxOf(e));
  return boxes;
}
// The box of a planet disk, 40 twips in radius at every zoom tested here. Logical y grows upwards,
// so top is the larger value; a box with top and bottom exchanged would not compare equal.
Box Disk(Point at) { return {at.x - 40, at.y + 40, at.x + 40, at.y - 40}; }

// The index of the first operation of kind T, or ops.size().
template <typename T>
std::size_t FirstOf(const R& c) {
  // Returning ops.size() for a missing kind makes it sort after every real operation, so an order
  // check with EXPECT_LT fails when the operation expected first is absent.
  for (std::size_t i = 0; i < c.ops.size(); ++i)
    if (std::holds_alternative<T>(c.ops[i])) return i;
  return c.ops.size();
}

// The map holds something for several flags to draw: a name, planet data with fuel, a moving ship,
// a sheet size and a script ellipse. The fixture leaves iStat at 0, so whatever appears besides
// the two disks has ignored its flag.
TEST(XYMapTest, WithNoFlagsOnlyThePlanetDisksAreDrawn) {
  RenderFixture f;
  f.place(1, 1100, 1100, "Alpha", TA_BOTTOM);
  f.place(2, 1200, 1300, "Beta");
  f.data(1).lFuel_P = 5000;
  f.ship(5, 1, 1500, 1500, 3, 0);
  f.map.xSheet = 190;
  f.map.ySheet = 270;
  f.map.script.ellipse(1000, 1100, 1100, 1000);

  const R c = f.draw();
  EXPECT_EQ(c.all<R::Ellipse>().size(), 2u);
  EXPECT_TRUE(c.all<R::TextOut>().empty());
  EXPECT_TRUE(c.all<R::Polyline>().empty());
  EXPECT_TRUE(c.all<R::Polygon>().empty());
}

// The left and bottom edges are exclusive, the right and top edges inclusive. At zoom 10, 1000
// maps to logical 0 and is left out, 1001 maps to 10 and is drawn, 3000 maps to 20000 and is
// drawn, and 3001 maps to 20010 and is not.
TEST(XYMapTest, PointsOnTheLeftOrBottomEdgeOrBeyondTheAreaAreNotDrawn) {
  struct Case {
    std::uint16_t X, Y;
    bool drawn;
  };
  // View from (1000, 1000), zoom 10, area 20000 twips: map units up to 3000.
  const Case cases[] = {
      {1000, 1100, false}, {1100, 1000, false}, {1001, 1001, true},
      {3000, 3000, true},  {3001, 1100, false}, {1100, 3001, false},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    RenderFixture planet;
    planet.place(1, c.X, c.Y);
    EXPECT_EQ(planet.draw().all<R::Ellipse>().size(), c.drawn ? 1u : 0u);

    // The ship gets a map without a placed planet, since on a planet's spot it would be drawn as a
    // disk. It stands still, so one polyline, its triangle, is the whole drawing.
    RenderFixture ship;
    ship.map.iStat = kStatShips;
    ship.ship(1, 1, c.X, c.Y);
    EXPECT_EQ(ship.draw().all<R::Polyline>().size(), c.drawn ? 1u : 0u);
  }
}

TEST(XYMapTest, PlanetsWithoutTheRolesPlanetDataAreBlue) {
  RenderFixture f;
  f.map.game.iPlanetData = 3;
  f.place(1, 1100, 1100);
  f.place(2, 1200, 1200);
  // place() clears bUnplaced, so it is set again through the returned reference. Planet 3 has data
  // and still gets no disk: being removed outweighs being known.
  f.place(3, 1300, 1300).bUnplaced = 1;
  f.data(1);
  f.data(3);

  const auto disks = test::EllipsesWithColors(f.draw());
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(BoxOf(disks[0].box), Disk(At(f.map, 1100, 1100)));
  EXPECT_EQ(disks[0].pen, kPlanetColor);
  EXPECT_EQ(disks[0].brush, kPlanetColor);
  EXPECT_EQ(disks[1].pen, kUnknownPlanetColor);
  EXPECT_EQ(disks[1].brush, kUnknownPlanetColor);
}

// The chart's bottom normally stands 40 twips above the planet, just clear of its disk. A
// TA_BOTTOM label occupies that place, so the chart moves up by one text line of 200: for the
// planet at logical y 2000 it starts at 2240 instead of 2040. TA_RIGHT alone leaves it at 2040.
TEST(XYMapTest, LabelsAndTheChartStandByTheLabelsAlignment) {
  struct Case {
    std::uint16_t flags;
    unsigned align;
    const char* label;
    std::int32_t chartAbove;  // height of the chart's bottom above the planet
  };
  const Case cases[] = {
      {kStatNames | kStatIds, 0, "Alpha/7", 40},
      {kStatNames, TA_BOTTOM, "Alpha", 200 + 40},  // over a label that stands above
      {kStatIds, TA_RIGHT, "7", 40},
      {kStatIds, TA_RIGHT | TA_BOTTOM, "7", 200 + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RenderFixture f;
    f.map.iStat = c.flags | kStatCoreFuel;
    f.map.crColor = RGB(10, 20, 30);
    f.place(7, 1100, 1200, "Alpha", c.align);
    // The record's values are left at their defaults, yet the chart still has lines to measure: it
    // needs planet data to exist, not fuel to show.
    f.data(7);
    const Point at = At(f.map, 1100, 1200);

    const R canvas = f.draw();
    const auto texts = test::TextsWithAlign(canvas);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.label);
    EXPECT_EQ(texts[0].at, at);
    EXPECT_EQ(texts[0].align, c.align);
    EXPECT_EQ(canvas.all<R::SetTextColor>().back().color, f.map.crColor);

    const auto lines = canvas.all<R::Polyline>();
    ASSERT_FALSE(lines.empty());
    // The first polyline of the drawing belongs to the chart, and its first point gives the height
    // of the chart's bottom. No ship or grid flag is set, so no other lines come before it.
    EXPECT_EQ(lines[0].points[0].y, at.y + c.chartAbove);
  }
}

TEST(XYMapTest, AStationaryShipIsAnUprightTriangleWithItsNumberAbove) {
  RenderFixture f;
  f.map.iStat = kStatShips | kStatIds;
  f.ship(42, 3, 1100, 1100);  // the host owns no ship
  const Point at = At(f.map, 1100, 1100);

  const R c = f.draw();
  const auto lines = test::LinesWithPens(c);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, kOtherShipColor);
  // The base lies 60 below the ship's point and the nose 120 above it. The first corner is
  // repeated at the end because a polyline does not close itself.
  EXPECT_EQ(lines[0].points, (Points{{at.x - 60, at.y - 60},
                                     {at.x + 60, at.y - 60},
                                     {at.x, at.y + 120},
                                     {at.x - 60, at.y - 60}}));
  // An empty brush leaves the triangle hollow, unlike the filled disk of a ship over a planet.
  EXPECT_EQ(c.all<R::SetBrush>().back().fill, std::nullopt);
  const auto texts = test::TextsWithAlign(c);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "42");
  EXPECT_EQ(texts[0].at, (Point{at.x, at.y + 60}));
  EXPECT_EQ(texts[0].align, TA_CENTER | TA_BOTTOM);
}

// Two independent questions give four colours: whether the ship's race is the role's, and whether
// another ship stands on the same spot. The last case has role 0 and race 0; comparing the two
// numbers alone would call that ship the host's own.
TEST(XYMapTest, ShipColoursTellOwnFromOtherAndAloneFromSharing) {
  struct Case {
    const char* name;
    int role;
    int race;
    bool sharing;
    Color color;
  };
  const Case cases[] = {
      {"own alone", 3, 3, false, kOwnShipColor},
      {"own sharing", 3, 3, true, kOwnSharingColor},
      {"other alone", 3, 4, false, kOtherShipColor},
      {"other sharing", 3, 4, true, kOtherSharingColor},
      {"host sees others", 0, 3, false, kOtherShipColor},
      {"empty race is not the host's", 0, 0, false, kOtherShipColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    f.map.iStat = kStatShips;
    f.map.game.iPlanetData = c.role;
    f.ship(1, c.race, 1100, 1100);
    // The second ship is always present, so that both kinds of case draw two triangles and differ
    // by its position alone.
    f.ship(2, c.race, c.sharing ? 1100 : 1200, 1100);
    // Both stationary: both drawn, whether they share the spot or not.
    const auto lines = test::LinesWithPens(f.draw());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, c.color);
  }
}

// The stationary ship is left out of the drawing but still counts as company: the mover takes the
// sharing colour although its triangle is the only one on the spot.
TEST(XYMapTest, AStationaryShipOnTheSpotOfAMovingOneIsNotDrawn) {
  RenderFixture f;
  f.map.iStat = kStatShips;
  f.ship(1, 1, 1100, 1100);
  f.ship(2, 2, 1100, 1100, 0, 4);
  const Point at = At(f.map, 1100, 1100);

  const auto lines = test::LinesWithPens(f.draw());
  // The mover's triangle, turned to (0, 4): nose up, its base corners swapped by the turn;
  // then its line from the destination back.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (Points{{at.x + 60, at.y - 60},
                                     {at.x - 60, at.y - 60},
                                     {at.x, at.y + 120},
                                     {at.x + 60, at.y - 60}}));
  // The line runs from the position plus the displacement, 1104, to the position minus it, 1096.
  EXPECT_EQ(lines[1].points, (Points{At(f.map, 1100, 1104), At(f.map, 1100, 1096)}));
  EXPECT_EQ(lines[1].color, kOtherSharingColor);
}

// The upright triangle is turned until its nose lies 120 twips along the course. For (3, 0) the
// nose goes to (220, 100) and both base corners to x = 40. An own ship's tail ends 180 twips
// behind it, at 100 - 180 = -80, unless the move is short: (1, 1) gets the plain line back to the
// start, while (1, 2) already gets the tail.
TEST(XYMapTest, MovingShipsPointAlongTheirCourseWithTheirLine) {
  struct Case {
    const char* name;
    int race;  // the role is player 3
    std::int16_t xDis, yDis;
    Points triangle;
    Points line;
  };
  // The ship stands at (1010, 1010), logical (100, 100).
  const Case cases[] = {
      {"own, short move: line back to the start", 3, 1, 1,
       {{100, 15}, {15, 100}, {184, 184}, {100, 15}},
       {{110, 110}, {90, 90}}},
      {"own, longer move: line to the tail", 3, 3, 0,
       {{40, 40}, {40, 160}, {220, 100}, {40, 40}},
       {{130, 100}, {-80, 100}}},
      {"other: line back to the start", 4, 3, 0,
       {{40, 40}, {40, 160}, {220, 100}, {40, 40}},
       {{130, 100}, {70, 100}}},
      // Turned by (1, 2) and truncated towards zero: the tail's y is -60.997.
      {"own, oblique: truncated towards zero", 3, 1, 2,
       {{126, 19}, {19, 73}, {153, 207}, {126, 19}},
       {{110, 120}, {19, -60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    f.map.iStat = kStatShips;
    f.map.game.iPlanetData = 3;
    f.ship(1, c.race, 1010, 1010, c.xDis, c.yDis);
    const auto lines = test::LinesWithPens(f.draw());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, c.triangle);
    EXPECT_EQ(lines[1].points, c.line);
    EXPECT_EQ(lines[1].color, lines[0].color);
  }
}

// Sharing a planet's spot replaces the whole ship symbol. The ship moves by (5, 5) and numbers are
// switched on, yet neither triangle, course line nor number appears. The removed planet draws no
// disk itself, so the one found must be the ship's.
TEST(XYMapTest, AShipOverAPlanetIsADiskInItsColourOnly) {
  RenderFixture f;
  f.map.iStat = kStatShips | kStatIds;
  // Even a removed planet's spot is an orbit.
  f.place(9, 1500, 1500).bUnplaced = 1;
  f.ship(3, 2, 1500, 1500, 5, 5);

  const R c = f.draw();
  const auto disks = test::EllipsesWithColors(c);
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(BoxOf(disks[0].box), Disk(At(f.map, 1500, 1500)));
  EXPECT_EQ(disks[0].pen, kOtherShipColor);
  EXPECT_EQ(disks[0].brush, kOtherShipColor);
  EXPECT_TRUE(c.all<R::Polyline>().empty());
  EXPECT_TRUE(c.all<R::TextOut>().empty());
}

// What one drawing shows of the grid, sorted by direction. allDottedNavy starts true and a single
// line in another style or colour turns it false for good.
struct GridLines {
  std::vector<std::string> xLabels, yLabels;
  Points verticalTops;  // upper end of each vertical line
  Points horizontalStarts;
  bool allDottedNavy = true;
};

// Sorts lines by whether both ends share an x, and numbers by their alignment: centred under the
// top edge means a column, anything else a row. It trusts that nothing but the grid was drawn, so
// use it with kStatGrid alone and no planets or ships in view.
GridLines Grid(const R& c) {
  GridLines g;
  for (const auto& l : test::LinesWithPens(c)) {
    g.allDottedNavy = g.allDottedNavy && l.style == PenStyle::Dot && l.color == crGridColor;
    if (l.points[0].x == l.points[1].x)
      g.verticalTops.push_back(l.points[1]);
    else
      g.horizontalStarts.push_back(l.points[0]);
  }
  for (const auto& t : test::TextsWithAlign(c))
    (t.align == (TA_CENTER | TA_TOP) ? g.xLabels : g.yLabels).push_back(t.text);
  return g;
}

// The end is included when a step lands on it: 1200 to 3000 by 200 gives ten numbers.
std::vector<std::string> Numbers(int from, int to, int step) {
  std::vector<std::string> n;
  for (int v = from; v <= to; v += step) n.push_back(std::to_string(v));
  return n;
}

// Both cases cover ten steps of 1800 twips, 9 * 200 and 36 * 50, so they share positions and
// differ in the numbers alone. At zoom 9 the view runs from 1000 to 3000, at zoom 36 from 1000 to
// 1500.
TEST(XYMapTest, TheGridStepFollowsTheZoom) {
  struct Case {
    int zoom;
    int step;
  };
  for (const Case c : {Case{9, 200}, Case{36, 50}}) {
    SCOPED_TRACE(c.zoom);
    RenderFixture f;
    f.map.iStat = kStatGrid;
    f.map.DisplayOptions.iZoom = c.zoom;
    const std::uint32_t size = 18000;  // 2000 or 500 map units
    const GridLines g = Grid(f.draw(size, size));
    const int last = 1000 + static_cast<int>(size) / c.zoom;

    ASSERT_TRUE(g.allDottedNavy);
    // The line on the left edge would cross its own number; the first is one step in.
    EXPECT_EQ(g.xLabels, Numbers(1000 + c.step, last, c.step));
    EXPECT_EQ(g.verticalTops.size(), 10u);
    // Columns stop one text line, 200 twips, below the top edge to leave room for their numbers.
    EXPECT_EQ(g.verticalTops[0], (Point{c.zoom * c.step, 18000 - 200}));
    // Rows up to the number height below the top; each starts after its number.
    EXPECT_EQ(g.yLabels, Numbers(1000, last - c.step, c.step));
    EXPECT_EQ(g.horizontalStarts.size(), 10u);
    // The first row's number, 1000, is four characters of 100 twips wide, so its line begins at
    // 400.
    EXPECT_EQ(g.horizontalStarts[0], (Point{400, 0}));
  }
}

// Without numbers a row starts at the left edge, not at 400. There are still ten rows, so the one
// at the top edge, logical 18000, stays out even though no number needs the room.
TEST(XYMapTest, GridWithoutNumbersDrawsWholeRows) {
  RenderFixture f;
  f.map.iStat = kStatGrid;
  f.map.DisplayOptions.iZoom = 9;
  f.map.DisplayOptions.bXNumbers = 0;
  f.map.DisplayOptions.bYNumbers = 0;
  const GridLines g = Grid(f.draw(18000, 18000));
  EXPECT_TRUE(g.xLabels.empty());
  EXPECT_TRUE(g.yLabels.empty());
  ASSERT_EQ(g.horizontalStarts.size(), 10u);
  EXPECT_EQ(g.horizontalStarts[0], (Point{0, 0}));
}

// The column step is rounded down in map units before it is scaled again, which is why the second
// column stands at 1022 * 9 = 9198 and not at 9200. The rows divide evenly, 1360 * 9 = 12240. A
// third column at 18396 or a third row at 24480 would lie past the area of 18000.
TEST(XYMapTest, PrinterSheetsAreOutlinedAndNumberedAcrossTheGalaxy) {
  RenderFixture f;
  f.map.iStat = kStatSheet;
  f.map.DisplayOptions.iZoom = 9;
  f.map.xSheet = 190;  // steps (10640 - 1440) / 9 = 1022 across, 12240 / 9 = 1360 up
  f.map.ySheet = 270;
  const R c = f.draw(18000, 18000);

  const auto lines = test::LinesWithPens(c);
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.style, PenStyle::Solid);
    EXPECT_EQ(l.color, crSheetColor);
  }
  // Columns come before rows, each starting with the sheet border at the view's corner; the
  // numbers follow the same order.
  EXPECT_EQ(lines[0].points, (Points{{0, 0}, {0, 18000}}));
  EXPECT_EQ(lines[1].points, (Points{{9198, 0}, {9198, 18000}}));
  EXPECT_EQ(lines[2].points, (Points{{0, 0}, {18000, 0}}));
  EXPECT_EQ(lines[3].points, (Points{{0, 12240}, {18000, 12240}}));

  const auto texts = test::TextsWithAlign(c);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1].text, "2");
  // A column's number stands 1440 twips below the top edge, a row's number 1440 twips from the
  // left edge.
  EXPECT_EQ(texts[1].at, (Point{9198, 18000 - 1440}));
  EXPECT_EQ(texts[1].align, TA_LEFT | TA_TOP);
  EXPECT_EQ(texts[3].text, "2");
  EXPECT_EQ(texts[3].at, (Point{1440, 12240}));
  EXPECT_EQ(texts[3].align, TA_CENTER | TA_BOTTOM);
}

// A step of 0 would repeat the same line without end. The outline is dropped as a whole, so a
// usable step in the other direction draws nothing either. The sheet sizes count 56 twips a unit:
// 26 gives 1456 and 52 gives 2912, each too little above its margin to fill one map unit at zoom
// 36.
TEST(XYMapTest, SheetStepsThatCannotAdvanceEndTheOutline) {
  struct Case {
    const char* name;
    std::uint16_t xSheet, ySheet;
    int zoom;
    std::uint16_t xTo;
    std::size_t lines;
  };
  const Case cases[] = {
      {"no sheet known", 0, 270, 9, 3000, 0},
      {"step 0 across", 26, 270, 36, 3000, 0},  // (1456 - 1440) / 36 = 0
      {"step 0 up", 190, 52, 36, 3000, 0},      // (2912 - 2880) / 36 = 0
      // A step beyond 65535 ends the columns instead of wrapping back into the galaxy.
      {"step past the last coordinate", 20, 270, 1, 65535, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    f.map.iStat = kStatSheet;
    f.map.DisplayOptions.iZoom = c.zoom;
    f.map.xSheet = c.xSheet;
    f.map.ySheet = c.ySheet;
    f.map.game.wGalaxyXTo = c.xTo;
    EXPECT_EQ(f.draw().all<R::Polyline>().size(), c.lines);
  }
}

// The caption depends on its text and not on a display flag, as iStat is 0 here. Logical y 0 is
// the area's bottom edge, so -180 puts the text beneath the map.
TEST(XYMapTest, TheCaptionStandsBelowTheArea) {
  RenderFixture f;
  f.map.DisplayOptions.szText = "Page (1,2)";
  const auto texts = test::TextsWithAlign(f.draw());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Page (1,2)");
  EXPECT_EQ(texts[0].at, (Point{0, -180}));
  EXPECT_EQ(texts[0].align, TA_LEFT | TA_TOP);
}

TEST(XYMapTest, TheScriptIsPlayedFirstAndOnlyWithItsFlag) {
  RenderFixture f;
  f.place(1, 1100, 1100);
  f.map.iStat = kStatNames;
  f.map.mapFont.face = "Map face";
  FontSpec scriptFont;
  scriptFont.face = "Script face";
  f.map.script.setFont(scriptFont);
  // Centred on the view's corner (1000, 1000), the circle becomes -100 to 100 twips at zoom 10.
  // That tells it apart from a planet disk, which has a radius of 40.
  f.map.script.ellipse(990, 1010, 1010, 990);  // galaxy coordinates, radius 10

  const R without = f.draw();
  EXPECT_EQ(without.all<R::Ellipse>().size(), 1u);

  f.map.iStat |= kStatScript;
  const R with = f.draw();
  const auto disks = Boxes(with);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0], (Box{-100, 100, 100, -100}));
  EXPECT_EQ(disks[1], Disk(At(f.map, 1100, 1100)));
  // The labels are written in the map font, whatever the script chose.
  const auto fonts = with.all<R::SetFont>();
  // The script's font is set in both replay passes because each pass has to restore the drawing
  // state its own operations rely on. The map font must follow, or the planet labels would take
  // the script's face.
  ASSERT_EQ(fonts.size(), 4u);  // map, script (in both passes), map again
  EXPECT_EQ(fonts.back().font.face, "Map face");
  EXPECT_LT(FirstOf<R::SetFont>(with), FirstOf<R::Ellipse>(with));
}

// The line and the text are recorded before the two fills but come out after them. Within each
// group the recorded order is kept: ellipse before polygon, line before text.
TEST(XYMapTest, ScriptFillsLieUnderItsLinesAndTexts) {
  DISPLAY_OPTIONS d;
  d.iZoom = 10;
  ScriptDrawing script;
  script.setPen(PenStyle::Solid, RGB(255, 0, 0));
  script.line({1000, 1000}, {1100, 1100});
  script.textOut({1050, 1050}, "Mine");
  script.ellipse(1000, 1100, 1100, 1000);
  script.polygon(Points{{1000, 1000}, {1010, 1000}, {1000, 1010}});

  R out;
  PlayScript(out, script, d);
  std::vector<std::size_t> kinds;
  for (const auto& op : out.ops)
    if (std::holds_alternative<R::Ellipse>(op) || std::holds_alternative<R::Polygon>(op) ||
        std::holds_alternative<R::Polyline>(op) || std::holds_alternative<R::TextOut>(op))
      kinds.push_back(op.index());
  // The numbers are positions in the recorder's list of operation types, so reordering that list
  // changes them without any change in the replay.
  EXPECT_EQ(kinds, (std::vector<std::size_t>{6, 7, 8, 5}));  // ellipse, polygon, line, text
  EXPECT_EQ(out.all<R::SetPen>().size(), 2u);                // the pen in both passes
  EXPECT_EQ(out.all<R::Polyline>()[0].points, (Points{{0, 0}, {1000, 1000}}));
  EXPECT_EQ(out.all<R::TextOut>()[0].at, (Point{500, 500}));
}

// Three limits act on single operations without stopping the replay. A polygon may have 53 points
// but not 54. An ellipse edge at (4276 - 1000) * 10 = 32760 passes and one at 32860 does not. A
// polyline is cut at a point out of reach, here x = 5000, which maps to 40000.
TEST(XYMapTest, ScriptOperationsBeyondTheReplaysReachAreDropped) {
  DISPLAY_OPTIONS d;
  d.iZoom = 10;
  auto polygon = [](int n) {
    Points p;
    for (int i = 0; i < n; ++i) p.push_back({1000 + i, 1000 + i % 2});
    return p;
  };
  ScriptDrawing script;
  script.polygon(polygon(53));
  script.polygon(polygon(54));            // too long a record to replay
  script.ellipse(4266, 1010, 4286, 990);  // right edge at 32860 twips
  script.ellipse(4256, 1010, 4276, 990);  // right edge at 32760 twips
  script.polyline(Points{{1000, 1000}, {1100, 1000}, {5000, 1000}, {1100, 1100}, {1000, 1100}});

  R out;
  PlayScript(out, script, d);
  const auto polygons = out.all<R::Polygon>();
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points.size(), 53u);
  const auto disks = out.all<R::Ellipse>();
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(disks[0].right, 32760);
  // The segments reaching the far point drop out; the others stay.
  const auto lines = out.all<R::Polyline>();
  // Of the four segments the second and third touch the far point. What remains is not joined
  // across the gap but drawn as two separate polylines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (Points{{0, 0}, {1000, 0}}));
  EXPECT_EQ(lines[1].points, (Points{{1000, 1000}, {0, 1000}}));
}

TEST(XYMapTest, TheScriptsReplayPassesOverWhatLiesOutsideTheAreaAndDrawsTheSamePicture) {
  // Qt needs its application object before fonts can be used, and the picture below draws text.
  test::TestApp();
  DISPLAY_OPTIONS d;
  d.iZoom = 10;
  d.xOffset = 1000;
  d.yOffset = 1000;
  // The view ends at x = 1600 and y = 1400. Each kind of operation gets one example that reaches
  // into it and one that does not.
  const Size area{6000, 4000};  // 600 by 400 map units from (1000,1000)
  ScriptDrawing script;
  FontSpec big;
  big.height = -20;
  script.setFont(big);
  script.setPen(PenStyle::Solid, RGB(200, 0, 0));
  script.setBrush(RGB(0, 200, 0));
  script.ellipse(300, 1200, 400, 1100);    // far to the left
  script.ellipse(1580, 1220, 1620, 1180);  // across the right edge
  script.polygon(Points{{1100, 2000}, {1200, 2000}, {1150, 2100}});  // above
  script.polygon(Points{{1100, 1100}, {1200, 1100}, {1150, 1200}});
  script.polyline(Points{{900, 900}, {950, 950}, {1100, 1100}, {2000, 1100}});
  script.polyline(Points{{3000, 3000}, {3100, 3000}});  // far away
  script.setTextAlign(TA_RIGHT | TA_BASELINE);
  // Aligned right, the text runs leftwards from logical x 7000. At 100 twips a character its 11
  // characters reach 5900, inside the area's 6000, so testing the anchor alone would lose it.
  script.textOut({1700, 1300}, "Reaching in");  // anchored outside, its text inside
  script.textOut({3000, 3000}, "Far");

  R culled, whole;
  // The recorder shows what was skipped; the images below show that skipping it made no visible
  // difference.
  PlayScript(culled, script, d, area);
  PlayScript(whole, script, d);
  EXPECT_EQ(culled.all<R::Ellipse>().size(), 1u);
  EXPECT_EQ(culled.all<R::Polygon>().size(), 1u);
  EXPECT_EQ(culled.all<R::Polyline>().size(), 1u);
  EXPECT_EQ(culled.all<R::TextOut>().size(), 1u);
  EXPECT_EQ(whole.all<R::TextOut>().size(), 2u);

  auto picture = [&](std::optional<Size> given) {
    // At 96 / 1440 pixels a twip, 6000 by 4000 twips make 400 by 266.7 pixels, rounded up to 267.
    // The origin is put at the bottom left corner, because logical y grows upwards.
    QImage image(400, 267, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
      // The canvas draws through the painter, so its block closes before the painter is ended, and
      // the image is returned after that.
      QtCanvas canvas(painter, 96.0 / 1440.0, QPointF(0, image.height()));
      PlayScript(canvas, script, d, given);
    }
    painter.end();
    return image;
  };
  const QImage drawn = picture(area);
  EXPECT_EQ(drawn, picture(std::nullopt));
  // Two blank images would be equal too, so the picture must also differ from an empty one.
  EXPECT_NE(drawn, [] { QImage blank(400, 267, QImage::Format_ARGB32_Premultiplied); blank.fill(Qt::white); return blank; }());
}

// Runs the renderer with every flag bit set over a full galaxy. The view is passed separately from
// the map's own DisplayOptions and covers 1500 units each way: x from 1200 to 2700, y from 1100 to
// 2600.
TEST(XYMapTest, EveryPlacedPlanetOfTheDemoGalaxyInViewGetsItsDisk) {
  const demo::DemoGame demo = demo::BuildDemoGame();
  auto owned = std::make_unique<StarMap>();
  StarMap& map = *owned;
  map.game = demo.host;
  OrderPlanetNames(map.game, 7);
  map.iStat = 0xFFFF;
  map.xSheet = 190;
  map.ySheet = 270;
  DISPLAY_OPTIONS view;
  view.iZoom = 9;
  view.xOffset = 1200;
  view.yOffset = 1100;
  const std::uint32_t width = 9 * 1500, height = 9 * 1500;

  R c;
  XYMap(c, map, view, width, height);
  const auto disks = Boxes(c);
  int inView = 0;
  for (const PLANET& p : map.game.hPlanets) {
    const Point at = MapToLogical(view, p.xCoord, p.yCoord);
    // Repeats the renderer's edge rule: left and bottom exclusive, right and top inclusive.
    if (p.bUnplaced || p.xCoord <= view.xOffset || p.yCoord <= view.yOffset ||
        at.x > static_cast<std::int32_t>(width) || at.y > static_cast<std::int32_t>(height))
      continue;
    ++inView;
    // The disk is searched for, not counted, since ships over planets and other features may add
    // ellipses. A ship's disk has the same box, so this proves the place and not the colour.
    EXPECT_TRUE(std::find(disks.begin(), disks.end(), Disk(at)) != disks.end())
        << "planet " << p.ID;
  }
  // Keeps the loop from passing emptily if the demo galaxy or the view should change.
  EXPECT_GT(inView, 20);
  EXPECT_FALSE(c.all<R::Polygon>().empty());  // the charts of the host's planets
}

}  // namespace
}  // namespace vt
