// One generator run and the repaint of the map that follows it, against the plain repaint
// of the galaxy that generator makes, measured in the same run.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench_ratio.h"
#include "bench_render.h"
#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "generators/ellipse.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "platform/qt_canvas.h"
#include "starmap/xymap.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kDpi = 96.0;

// The demo galaxy as the host sees it at zoom 9, from the galaxy's corner.
vt::StarMap& DemoMap() {
  static vt::StarMap map = [] {
    vt::StarMap m;
    m.game = vt::demo::BuildDemoGame().host;
    OrderPlanetNames(m.game, 1);
    m.iStat = 0x7FFF;
    m.DisplayOptions.iZoom = 9;
    m.DisplayOptions.xOffset = m.game.wGalaxyXFrom;
    m.DisplayOptions.yOffset = m.game.wGalaxyYFrom;
    return m;
  }();
  return map;
}

void Repaint(QImage& image, vt::StarMap& map) { vt::bench::RenderMapView(image, map, kDpi); }

// Each shape is measured twice on a galaxy it generated: the plain repaint (the floor),
// and a new run of the generator followed by the repaint, as the command does it.
template <typename Generate>
void RepaintOnly(benchmark::State& state, Generate generate) {
  vt::StarMap& map = DemoMap();
  const auto planets = map.game.hPlanets;
  vt::RandomDraws draws(77);
  generate(map, draws);
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) Repaint(image, map);
  map.game.hPlanets = planets;
}

template <typename Generate>
void GenerateAndRepaint(benchmark::State& state, Generate generate) {
  vt::StarMap& map = DemoMap();
  const auto planets = map.game.hPlanets;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  vt::RandomDraws draws(77);
  for (auto _ : state) {
    generate(map, draws);
    Repaint(image, map);
  }
  map.game.hPlanets = planets;
}

void Spiral(vt::StarMap& m, vt::DrawSource& d) { vt::GenerateSpiral(m.game, m.BarInfo.dx, vt::SpiralParams{}, d); }
void Ellipses(vt::StarMap& m, vt::DrawSource& d) {
  vt::GenerateEllipses(m.game, m.BarInfo.dx, vt::EllipseParams{}, d);
}
void Rectangle(vt::StarMap& m, vt::DrawSource& d) {
  vt::GenerateRectangle(m.game, m.BarInfo.dx, vt::RectParams{}, d);
}

void BM_RepaintSpiral(benchmark::State& state) { RepaintOnly(state, Spiral); }
void BM_SpiralAndRepaint(benchmark::State& state) { GenerateAndRepaint(state, Spiral); }
void BM_RepaintEllipses(benchmark::State& state) { RepaintOnly(state, Ellipses); }
void BM_EllipsesAndRepaint(benchmark::State& state) { GenerateAndRepaint(state, Ellipses); }
void BM_RepaintRectangle(benchmark::State& state) { RepaintOnly(state, Rectangle); }
void BM_RectangleAndRepaint(benchmark::State& state) { GenerateAndRepaint(state, Rectangle); }

}  // namespace

BENCHMARK(BM_RepaintSpiral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpiralAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintEllipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EllipsesAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleAndRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  return vt::bench::RunWithRatios(argc, argv,
                                  {{"BM_SpiralAndRepaint", "BM_RepaintSpiral"},
                                   {"BM_EllipsesAndRepaint", "BM_RepaintEllipses"},
                                   {"BM_RectangleAndRepaint", "BM_RepaintRectangle"}});
}
