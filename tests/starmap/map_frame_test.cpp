// The kept map frame: after every scroll, zoom, edit and change of display flags it shows
// exactly what one full XYMap call draws, and it draws nothing that did not change.
#include "starmap/qt_map_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// The demo galaxy as the host sees it, with every element switched on.
std::unique_ptr<StarMap> DemoMap() {
  auto map = std::make_unique<StarMap>();
  map->game = demo::BuildDemoGame().host;
  map->game.iPlanetData = 0;
  OrderPlanetNames(map->game, 1);
  // Sets all 16 flag bits, so each display element starts switched on and a step can clear a
  // single one.
  map->iStat = 0xFFFF;
  map->xSheet = 190;
  map->ySheet = 270;
  // At zoom 9 a map unit is 9 twips. At 96 dpi a pixel is 1440 / 96 = 15 twips, so 10 units make
  // 90 twips or 6 whole pixels, and 7 units make 4.2 pixels.
  map->DisplayOptions.iZoom = 9;
  map->DisplayOptions.xOffset = 1400;
  map->DisplayOptions.yOffset = 1500;
  return map;
}

struct Screen {
  QSize size;
  double dpi;
  // Converts pixels to twips, 1440 to the inch, and drops the fraction: 640 pixels at 96 dpi are
  // 9600 twips.
  std::uint32_t maxX() const { return static_cast<std::uint32_t>(size.width() * 1440 / dpi); }
  std::uint32_t maxY() const { return static_cast<std::uint32_t>(size.height() * 1440 / dpi); }
};

// One change made in place on the shared map. Changes add up, so a step starts from whatever the
// steps before it left behind.
struct Step {
  std::string what;
  std::function<void(StarMap&)> change;
};

void ExpectEveryFrameAsAFullRepaint(const Screen& screen, const std::vector<Step>& steps) {
  test::TestApp();
  auto map = DemoMap();
  // One frame object lives through all the steps, so each picture is built on the pixels kept from
  // the one before. A new frame per step would draw everything afresh and prove nothing about
  // reuse.
  MapFrame frame;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*map);
    const QImage& kept = frame.render(*map, map->DisplayOptions, screen.size, screen.dpi,
                                      screen.maxX(), screen.maxY());
    // The reference picture is drawn from nothing with the same arguments; anything passed to only
    // one of the two calls would make them differ for no real reason.
    const QImage full = FullMapImage(*map, map->DisplayOptions, screen.size, screen.dpi,
                                     screen.maxX(), screen.maxY());
    // Pictures of different sizes can never be equal, so the size is checked first and ends the
    // run with the two sizes in the message.
    ASSERT_EQ(kept.size(), full.size());
    // One assertion per frame: the images are compared whole, pixel for pixel.
    EXPECT_TRUE(kept == full);
  }
}

TEST(MapFrameTest, ScrollsZoomsEditsAndFlagChangesShowWhatAFullRepaintShows) {
  auto scroll = [](int dx, int dy) {
    return [dx, dy](StarMap& m) {
      m.DisplayOptions.xOffset += dx;
      m.DisplayOptions.yOffset += dy;
    };
  };
  const std::vector<Step> steps = {
      {"first frame", [](StarMap&) {}},
      {"nothing changed", [](StarMap&) {}},
      {"a line to the right (6 pixels)", scroll(10, 0)},
      {"a line up", scroll(0, 10)},
      {"a line up and to the right", scroll(10, 10)},
      {"a line down and to the left", scroll(-10, -10)},
      {"a line down and to the right, dots a whole period apart", scroll(5, -10)},
      {"a page down and to the left", scroll(-200, -200)},
      {"a part of a pixel", scroll(7, 3)},
      {"back onto whole pixels", scroll(-7, -3)},
      {"a planet moved", [](StarMap& m) { m.game.hPlanets[0].xCoord = m.game.hPlanets[0].xCoord + 30; }},
      {"a planet renamed", [](StarMap& m) { m.game.hPlanets[1].szPlanetName[0] = 'Q'; }},
      {"a ship turned", [](StarMap& m) { m.game.hShips[0].xDis = -m.game.hShips[0].xDis + 5; }},
      {"ships hidden", [](StarMap& m) { m.iStat &= static_cast<std::uint16_t>(~kStatShips); }},
      {"ships shown and a line left", [](StarMap& m) {
         m.iStat |= kStatShips;
         m.DisplayOptions.xOffset -= 10;
       }},
      {"a script circle", [](StarMap& m) { m.script.ellipse(1500, 1700, 1700, 1500); }},
      {"label colour", [](StarMap& m) { m.crColor = RGB(200, 0, 0); }},
      {"another font", [](StarMap& m) { m.mapFont.height = -10; }},
      {"zoomed in", [](StarMap& m) { m.DisplayOptions.iZoom = 20; }},
      {"a line at zoom 20 (a part of a pixel)", scroll(10, 0)},
      {"three pixels at zoom 20", scroll(9, -9)},
      {"grid numbers off", [](StarMap& m) { m.DisplayOptions.bXNumbers = 0; }},
  };
  ExpectEveryFrameAsAFullRepaint({QSize(640, 400), 96}, steps);
}

// A script of every kind of drawing, in the view and over its edges.
void DrawScript(StarMap& m) {
  ScriptDrawing& s = m.script;
  s.clear();
  for (int i = 0; i < 300; ++i) {
    const int x = 1300 + (i * 37) % 1300, y = 1400 + (i * 53) % 900;
    switch (i % 5) {
      case 0:
        s.setBrush(RGB(200, 255, 200));
        s.ellipse(x - 20, y + 20, x + 20, y - 20);
        break;
      case 1:
        s.setPen(PenStyle::Solid, RGB(128, 0, 0));
        s.line({x, y}, {x + 10, y + 10});
        break;
      case 2: {
        s.setPen(PenStyle::Dot, RGB(0, 0, 160));
        s.setBrush(RGB(200, 210, 255));
        const Point corners[] = {{x, y}, {x + 20, y + 15}, {x, y + 30}};
        s.polygon(corners);
        break;
      }
      case 3:
        s.setTextColor(RGB(255, 0, 0));
        s.textOut({x, y}, "Mark " + std::to_string(i));
        break;
      default: {
        FontSpec font;
        font.height = 8 + i % 7;
        s.setFont(font);
        s.textOut({x, y}, "note");
      }
    }
  }
}

TEST(MapFrameTest, TheScriptKeptInItsLayerShowsWhatAFullRepaintShows) {
  auto scroll = [](int dx, int dy) {
    return [dx, dy](StarMap& m) {
      m.DisplayOptions.xOffset += dx;
      m.DisplayOptions.yOffset += dy;
    };
  };
  ExpectEveryFrameAsAFullRepaint(
      {QSize(640, 400), 96},
      {{"the script under the map", DrawScript},
       {"nothing changed", [](StarMap&) {}},
       {"a line to the right", scroll(10, 0)},
       {"a line down and to the left", scroll(-10, -10)},
       {"a page up", scroll(0, 200)},
       {"a part of a pixel", scroll(3, 1)},
       {"a planet moved over the script", [](StarMap& m) { m.game.hPlanets[5].yCoord = m.game.hPlanets[5].yCoord + 40; }},
       {"a circle more", [](StarMap& m) { m.script.ellipse(1500, 1700, 1700, 1500); }},
       {"another map font", [](StarMap& m) { m.mapFont.height = -11; }},
       {"zoomed in", [](StarMap& m) { m.DisplayOptions.iZoom = 12; }},
       {"a line up at zoom 12", scroll(0, 10)},
       {"a line to a point beyond the replay's range", [](StarMap& m) { m.script.line({2000, 2000}, {9000, 2000}); }},
       {"a line to the left with it", scroll(-10, 0)},
       {"without that line", DrawScript},
       {"the script hidden", [](StarMap& m) { m.iStat &= static_cast<std::uint16_t>(~kStatScript); }},
       {"the script shown and a line up", [](StarMap& m) {
          m.iStat |= kStatScript;
          m.DisplayOptions.yOffset += 10;
        }}});
}

TEST(MapFrameTest, TextsOverTheEdgesMoveAsAFullRepaintDrawsThem) {
  // Texts of every alignment in fonts upright and slanted, many over the frame's edges,
  // scrolled a line at a time each way.
  std::vector<Step> steps = {{"the texts", [](StarMap& m) {
                                m.iStat = kStatScript;
                                for (int i = 0; i < 1500; ++i) {
                                  const unsigned aligns[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_BOTTOM,
                                                             TA_RIGHT | TA_BASELINE};
                                  m.script.setTextAlign(aligns[i % 3]);
                                  FontSpec font;
                                  font.height = 9 + i % 7;
                                  font.italic = i % 2 != 0;
                                  font.face = i % 4 != 0 ? "Times" : "Arial";
                                  m.script.setFont(font);
                                  m.script.textOut({1300 + (i * 37) % 1300, 1400 + (i * 53) % 900},
                                                   "Mark " + std::to_string(i));
                                }
                              }}};
  const Point moves[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 10}, {-10, 10}};
  for (int round = 0; round < 2; ++round)
    for (const Point move : moves)
      steps.push_back({"a line by " + std::to_string(move.x) + "," + std::to_string(move.y), [move](StarMap& m) {
                         m.DisplayOptions.xOffset += move.x;
                         m.DisplayOptions.yOffset += move.y;
                       }});
  ExpectEveryFrameAsAFullRepaint({QSize(640, 400), 96}, steps);
}

TEST(MapFrameTest, LargeDrawingsOverTheDevicesEdgesMoveAsAFullRepaintDrawsThem) {
  // Long texts in large fonts, wide circles, long slanted lines and large polygons, many of
  // them reaching from beyond the device's edges into the frame, a few across all of it:
  // scrolled a line and a page at a time, in a row each way, and after a zoom.
  auto scroll = [](int dx, int dy) {
    return [dx, dy](StarMap& m) {
      m.DisplayOptions.xOffset += dx;
      m.DisplayOptions.yOffset += dy;
    };
  };
  std::vector<Step> steps = {{"the drawings", [](StarMap& m) {
                                m.iStat = kStatScript;
                                ScriptDrawing& s = m.script;
                                for (int i = 0; i < 240; ++i) {
                                  const int x = 700 + (i * 149) % 2500, y = 800 + (i * 211) % 1700;
                                  switch (i % 4) {
                                    case 0: {
                                      const unsigned aligns[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_BOTTOM,
                                                                 TA_RIGHT | TA_BASELINE};
                                      s.setTextAlign(aligns[i / 4 % 3]);
                                      FontSpec font;
                                      font.height = -(20 + i % 30);
                                      font.italic = i % 8 == 0;
                                      s.setFont(font);
                                      s.setTextColor(RGB(0, 0, 200));
                                      s.textOut({x, y}, "A long mark reaching far over the edge " + std::to_string(i));
                                      break;
                                    }
                                    case 1:
                                      s.setBrush(i % 3 == 0 ? std::optional<Color>() : RGB(255, 220, 200));
                                      s.setPen(PenStyle::Solid, RGB(0, 120, 0));
                                      s.ellipse(x - 300 - i, y + 300 + i, x + 300 + i, y - 300 - i);
                                      break;
                                    case 2:
                                      s.setPen(i % 3 == 0 ? PenStyle::Dot : PenStyle::Solid, RGB(160, 0, 0));
                                      s.line({x - 2000, y - 700}, {x + 1500, y + 900});
                                      break;
                                    default: {
                                      s.setPen(PenStyle::Solid, RGB(0, 0, 0));
                                      s.setBrush(RGB(230, 230, 255));
                                      const Point corners[] = {{x, y}, {x + 900, y + 200}, {x + 300, y + 800}};
                                      s.polygon(corners);
                                    }
                                  }
                                }
                                // Centred texts from beyond the device's left and top edges.
                                s.setTextAlign(TA_CENTER | TA_BASELINE);
                                for (int i = 0; i < 60; ++i) {
                                  FontSpec font;
                                  font.height = -(24 + i % 9);
                                  s.setFont(font);
                                  const std::string text = "A centred mark of some length " + std::to_string(i);
                                  s.textOut({700 + 17 * i, 1550 + 11 * i}, text);
                                  s.textOut({1450 + 19 * i, 2500 - 3 * i}, text);
                                }
                              }}};
  const Point moves[] = {{10, 0}, {10, 0}, {-10, 0}, {-10, 0}, {-10, 0}, {0, 10}, {0, -10},
                         {0, -10}, {10, 10}, {-10, -10}, {-200, 0}, {0, 200}};
  for (const Point move : moves)
    steps.push_back({"by " + std::to_string(move.x) + "," + std::to_string(move.y), scroll(move.x, move.y)});
  steps.push_back({"zoomed in", [](StarMap& m) { m.DisplayOptions.iZoom = 12; }});
  steps.push_back({"a line to the right at zoom 12", scroll(10, 0)});
  steps.push_back({"a line down and to the left at zoom 12", scroll(-10, -10)});
  ExpectEveryFrameAsAFullRepaint({QSize(640, 400), 96}, steps);
}

TEST(MapFrameTest, AtAHigherResolutionToo) {
  // At 120 dpi a pixel is 12 twips, so 10 units at zoom 9 are 90 / 12 = 7.5 pixels and kept pixels
  // cannot simply be shifted; 20 units are 15 whole pixels.
  ExpectEveryFrameAsAFullRepaint(
      {QSize(500, 300), 120},
      {{"first frame", [](StarMap&) {}},
       {"a line to the right (7.5 pixels: drawn whole)", [](StarMap& m) { m.DisplayOptions.xOffset += 10; }},
       {"a line up (7.5 pixels)", [](StarMap& m) { m.DisplayOptions.yOffset += 10; }},
       {"two lines up (15 pixels)", [](StarMap& m) { m.DisplayOptions.yOffset += 20; }}});
}

TEST(MapFrameTest, DrawsNothingWhenNothingChangedAndLittleForAnEdit) {
  test::TestApp();
  auto map = DemoMap();
  // A screen of a common size: the edges, whose drawings a scroll draws again, take a
  // smaller share of it than of the small frames above.
  const Screen screen{QSize(1280, 800), 96};
  const std::int64_t all = 1280 * 800;
  MapFrame frame;
  auto render = [&] {
    frame.render(*map, map->DisplayOptions, screen.size, screen.dpi, screen.maxX(), screen.maxY());
    return frame.lastDrawnPixels();
  };
  EXPECT_EQ(render(), all);
  EXPECT_EQ(render(), 0);
  map->BarInfo.bOK = 1;  // a selection draws nothing on the map
  map->BarInfo.planet = map->game.hPlanets[3];
  EXPECT_EQ(render(), 0);

  map->game.hPlanets[2].yCoord = map->game.hPlanets[2].yCoord + 5;
  EXPECT_LT(render(), all / 10);

  // A line up and to the right is drawn in pieces, not whole: the strips it exposes, the
  // ends of the grid lines, what moves against the picture (the grid numbers) and the
  // planets it takes out of sight at the edges, whose charts reach into the view.
  map->DisplayOptions.xOffset += 10;
  map->DisplayOptions.yOffset += 10;
  EXPECT_LT(render(), all / 3);

  frame.invalidate();
  EXPECT_EQ(render(), all);
}

TEST(MapFrameTest, AScrollDrawsOnlyWhatItExposesOfSmallDrawingsOverTheEdges) {
  // A script of small circles, crosses and texts over the whole view and beyond its
  // edges: scrolled a line, the frame draws the strip it exposes and shows what a full
  // repaint shows.
  test::TestApp();
  auto map = DemoMap();
  map->iStat = kStatScript;
  for (int x = 1300; x < 2500; x += 23)
    for (int y = 1400; y < 2200; y += 29) {
      map->script.setBrush(RGB(200, 255, 200));
      map->script.ellipse(x, y + 8, x + 8, y);
      map->script.line({x, y}, {x + 11, y + 7});
      map->script.textOut({x, y}, "m" + std::to_string(x % 100));
    }
  const Screen screen{QSize(640, 400), 96};
  MapFrame frame;
  frame.render(*map, map->DisplayOptions, screen.size, screen.dpi, screen.maxX(), screen.maxY());
  const std::int64_t strip = 6 * 400;  // a line is 6 pixels at zoom 9
  for (const int dx : {10, -10}) {
    SCOPED_TRACE(dx);
    map->DisplayOptions.xOffset += dx;
    const QImage& kept = frame.render(*map, map->DisplayOptions, screen.size, screen.dpi, screen.maxX(),
                                      screen.maxY());
    EXPECT_LE(frame.lastDrawnPixels(), 2 * strip);
    EXPECT_TRUE(kept == FullMapImage(*map, map->DisplayOptions, screen.size, screen.dpi, screen.maxX(),
                                     screen.maxY()));
  }
}

}  // namespace
}  // namespace vt
