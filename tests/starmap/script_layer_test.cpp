// The script layer of the kept map: recorded again only when what it draws changes, moved
// with the view otherwise, and standing aside where the view decides what the replay draws.
#include "starmap/script_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace vt {
namespace {

// A map showing nothing but its script, at zoom 10 from (1000, 1000), and a layer for it.
struct LayerFixture {
  LayerFixture() {
    map->iStat = kStatScript;
    d.iZoom = 10;
    d.xOffset = 1000;
    d.yOffset = 1000;
  }
  std::unique_ptr<StarMap> map = std::make_unique<StarMap>();
  DISPLAY_OPTIONS& d = map->DisplayOptions;
  RecordingCanvas device;
  TextMeasure measure{device};
  ScriptLayer layer;
};

TEST(ScriptLayerTest, RecordsOnlyWhenTheScriptFontOrZoomChangeAndMovesWithTheView) {
  LayerFixture f;
  auto& [map, d, device, measure, layer] = f;
  map->script.setBrush(RGB(0, 200, 0));
  map->script.ellipse(1100, 1200, 1200, 1100);
  map->script.textOut({1500, 1500}, "mark");

  struct Step {
    std::string what;
    std::function<void(StarMap&)> change;
    bool serves;
    bool recorded;
    Point shift;  // from the recorded operations to the view, while it serves
  };
  const std::vector<Step> steps = {
      {"first", [](StarMap&) {}, true, true, {0, 0}},
      {"nothing changed", [](StarMap&) {}, true, false, {0, 0}},
      {"scrolled", [](StarMap& m) { m.DisplayOptions.xOffset += 7; m.DisplayOptions.yOffset -= 3; },
       true, false, {-70, 30}},
      {"a line more", [](StarMap& m) { m.script.line({1000, 1000}, {1300, 1400}); }, true, true, {0, 0}},
      {"another map font", [](StarMap& m) { m.mapFont.height = -12; }, true, true, {0, 0}},
      {"zoomed", [](StarMap& m) { m.DisplayOptions.iZoom = 12; }, true, true, {0, 0}},
      {"a point beyond the replay's range", [](StarMap& m) { m.script.line({1000, 1000}, {9000, 1000}); },
       false, false, {}},
      {"zoomed out until it is in range", [](StarMap& m) {
         m.DisplayOptions.iZoom = 4;
         m.DisplayOptions.xOffset = 5000;
       }, true, true, {0, 0}},
      {"the script hidden", [](StarMap& m) { m.iStat = 0; }, false, false, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*map);
    bool recorded = true;
    ASSERT_EQ(layer.update(*map, d, measure, recorded), step.serves);
    EXPECT_EQ(recorded, step.recorded);
    if (step.serves) {
      EXPECT_EQ(layer.shift(), step.shift);
    }
  }
}

TEST(ScriptLayerTest, AScriptComparesUnequalAfterAnyCallAndEqualToTheSameRecording) {
  // The layer records again when the script compares unequal to the one it was made from;
  // a copy compares equal without looking at its contents, so every call must tell.
  auto record = [](ScriptDrawing& s) {
    s.setPen(PenStyle::Solid, RGB(1, 2, 3));
    s.textOut({10, 20}, "mark");
  };
  ScriptDrawing original;
  record(original);
  const Point corners[] = {{1, 2}, {3, 4}, {5, 6}};
  const std::vector<std::pair<std::string, std::function<void(ScriptDrawing&)>>> calls = {
      {"pen", [](ScriptDrawing& s) { s.setPen(PenStyle::Dot, RGB(1, 2, 3)); }},
      {"brush", [](ScriptDrawing& s) { s.setBrush(RGB(4, 5, 6)); }},
      {"hollow brush", [](ScriptDrawing& s) { s.setBrush(std::nullopt); }},
      {"text colour", [](ScriptDrawing& s) { s.setTextColor(RGB(7, 8, 9)); }},
      {"alignment", [](ScriptDrawing& s) { s.setTextAlign(TA_CENTER); }},
      {"font", [](ScriptDrawing& s) { s.setFont(FontSpec{}); }},
      {"text", [](ScriptDrawing& s) { s.textOut({1, 1}, ""); }},
      {"ellipse", [](ScriptDrawing& s) { s.ellipse(1, 2, 3, 4); }},
      {"polygon", [&](ScriptDrawing& s) { s.polygon(corners); }},
      {"polyline", [&](ScriptDrawing& s) { s.polyline(corners); }},
      {"line", [](ScriptDrawing& s) { s.line({1, 1}, {2, 2}); }},
      {"cleared", [](ScriptDrawing& s) { s.clear(); }},
      {"cleared and recorded otherwise", [](ScriptDrawing& s) {
         s.clear();
         s.setPen(PenStyle::Solid, RGB(1, 2, 3));
         s.textOut({10, 20}, "mask");
       }},
  };
  for (const auto& [what, call] : calls) {
    SCOPED_TRACE(what);
    ScriptDrawing changed = original;
    EXPECT_TRUE(changed == original);
    call(changed);
    EXPECT_FALSE(changed == original);
  }
  ScriptDrawing again;
  record(again);
  EXPECT_TRUE(again == original);
  ScriptDrawing moved = original;
  const ScriptDrawing taken = std::move(moved);
  EXPECT_TRUE(taken == original);
  EXPECT_FALSE(moved == taken);  // NOLINT(bugprone-use-after-move): emptied by the move
}

TEST(ScriptLayerTest, FindsTheOperationsNearABoxInDrawingOrderWhereverTheViewMoved) {
  LayerFixture f;
  auto& [map, d, device, measure, layer] = f;
  // Circles along a diagonal, 100 map units apart, and one long line across all of them.
  for (int i = 0; i < 20; ++i) map->script.ellipse(1000 + 100 * i, 1010 + 100 * i, 1010 + 100 * i, 1000 + 100 * i);
  map->script.line({1000, 1000}, {3000, 3000});
  bool recorded = false;
  ASSERT_TRUE(layer.update(*map, d, measure, recorded));

  auto found = [&](LogicalBox box) {
    std::vector<std::uint32_t> ops;
    layer.find(box, ops);
    return ops;
  };
  // The line is drawn in the second pass, after the circles: it is the last operation.
  const std::vector<std::uint32_t> fifth = found({5000, 5000, 5050, 5050});
  ASSERT_FALSE(fifth.empty());
  EXPECT_TRUE(std::is_sorted(fifth.begin(), fifth.end()));
  EXPECT_EQ(fifth.back(), 20u);
  EXPECT_NE(std::find(fifth.begin(), fifth.end(), 5u), fifth.end());

  // Scrolled by 300 map units, the sixth circle from the start stands where the third did.
  d.xOffset += 300;
  d.yOffset += 300;
  ASSERT_TRUE(layer.update(*map, d, measure, recorded));
  EXPECT_FALSE(recorded);
  const std::vector<std::uint32_t> moved = found({2000, 2000, 2050, 2050});
  EXPECT_NE(std::find(moved.begin(), moved.end(), 5u), moved.end());
  EXPECT_EQ(std::find(moved.begin(), moved.end(), 2u), moved.end());
}

TEST(ScriptLayerTest, FindsTheLargeOperationsThatReachIntoABandOfEitherAxis) {
  LayerFixture f;
  auto& [map, d, device, measure, layer] = f;
  // Small circles along a diagonal, 100 map units apart (operations 0 to 19), a wider
  // circle (20) and one long line across all of them (21: lines are drawn after shapes).
  for (int i = 0; i < 20; ++i) map->script.ellipse(1000 + 100 * i, 1010 + 100 * i, 1010 + 100 * i, 1000 + 100 * i);
  map->script.line({1000, 1000}, {3000, 3000});
  map->script.ellipse(1250, 1450, 1450, 1250);
  bool recorded = false;
  ASSERT_TRUE(layer.update(*map, d, measure, recorded));

  struct Case {
    std::string what;
    int scrolled;  // map units up and to the right since the recording
    bool across;
    std::int64_t from, to, extent;
    std::vector<std::uint32_t> found;
  };
  const std::vector<Case> cases = {
      {"a column over the sixth circle", 0, true, 5000, 5050, 0, {5, 21}},
      {"only what is large", 0, true, 5000, 5050, 1000, {21}},
      {"the wider circle and the line", 0, true, 3000, 3010, 1000, {20, 21}},
      {"a row meets the same", 0, false, 3000, 3010, 0, {3, 20, 21}},
      {"beyond every drawing", 0, true, 90000, 90100, 0, {}},
      {"scrolled: the sixth circle where the third was", 300, true, 2000, 2050, 0, {5, 21}},
      {"scrolled: a row", 300, false, 2000, 2050, 0, {5, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.xOffset = 1000 + c.scrolled;
    d.yOffset = 1000 + c.scrolled;
    ASSERT_TRUE(layer.update(*map, d, measure, recorded));
    std::vector<std::uint32_t> found;
    layer.crossing(c.across, c.from, c.to, c.extent, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.found);
  }
}

}  // namespace
}  // namespace vt
