// One repaint of the full demo galaxy on a 1920x1080 image at zoom 9 and 36 (drawn whole,
// and kept between repaints as the window does), one-step scrolls, a zoom step and a
// selection change of the kept map, with and without a large map script, and start-up to
// the first painted map, against floors measured in the same run.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_ratio.h"
#include "bench_render.h"
#include "demo/demo_game.h"
#include "gamefiles/galaxy_files.h"
#include "platform/qt_canvas.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_file_dialogs.h"
#include "platform/sound.h"
#include "platform/prompter.h"
#include "scripts/script_renderer.h"
#include "shell/main_window.h"
#include "starmap/qt_map_frame.h"
#include "starmap/selection.h"
#include "starmap/xymap.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kDpi = 96.0;

const fs::path& DemoDir() {
  static const fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "vt-bench-XXXXXX").string();
    fs::path d = ::mkdtemp(tmpl.data());
    vt::demo::WriteDemoGame(d);
    // A stored zoom keeps the first-run help away.
    std::ofstream(d / "VORTANIS.INI", std::ios::app) << "[Program settings]\nZoom factor=9\nPlayer=1\n";
    return d;
  }();
  return dir;
}

// The demo galaxy as the host sees it: names, IDs, all ten chart bars, ships and grid;
// with or without the 100,000-line map script under it.
vt::StarMap& DemoMap(bool withScript = false) {
  static vt::StarMap without = [] {
    vt::StarMap m;
    m.game = vt::demo::BuildDemoGame().host;
    m.game.iPlanetData = 0;
    OrderPlanetNames(m.game, 1);
    m.iStat = 0x7FFF;  // everything but the printer sheets
    return m;
  }();
  static vt::StarMap with = [] {
    vt::StarMap m = without;
    std::ofstream(DemoDir() / "SCRIPT1.DAT", std::ios::binary) << vt::bench::HundredThousandLineScript();
    vt::StderrPrompter prompter;
    vt::LogicalPalette hpal;
    vt::GetScript(prompter, vt::GameDir(DemoDir()), "SCRIPT1.DAT", "TEMP1.DAT", vt::FontSpec{}, m.script, hpal);
    return m;
  }();
  return withScript ? with : without;
}

void Repaint(benchmark::State& state, int zoom) {
  vt::StarMap& map = DemoMap();
  map.DisplayOptions.iZoom = zoom;
  map.DisplayOptions.xOffset = map.game.wGalaxyXFrom;
  map.DisplayOptions.yOffset = map.game.wGalaxyYFrom;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) vt::bench::RenderMapView(image, map, kDpi);
}

// The floor of a repaint: the same image filled and 1000 bare disks drawn.
void BM_ImageFillWith1000Disks(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    for (int i = 0; i < 1000; ++i) painter.drawEllipse(QPointF((i * 37) % kWidth, (i * 53) % kHeight), 3, 3);
  }
}

void BM_RepaintZoom9(benchmark::State& s) { Repaint(s, 9); }
void BM_RepaintZoom36(benchmark::State& s) { Repaint(s, 36); }

// The window's view of the map at a zoom, 400 map units into the galaxy, and the frame it
// keeps, its first repaint drawn.
struct KeptView {
  KeptView(vt::StarMap& shown, int zoom) : map(shown) {
    map.DisplayOptions.iZoom = zoom;
    map.DisplayOptions.xOffset = map.game.wGalaxyXFrom + 400;
    map.DisplayOptions.yOffset = map.game.wGalaxyYFrom + 400;
    repaint();
  }
  const uchar* repaint() {
    return frame.render(map, map.DisplayOptions, QSize(kWidth, kHeight), kDpi, maxX, maxY).constBits();
  }

  vt::StarMap& map;
  const std::uint32_t maxX = static_cast<std::uint32_t>(kWidth * 1440 / kDpi);
  const std::uint32_t maxY = static_cast<std::uint32_t>(kHeight * 1440 / kDpi);
  vt::MapFrame frame;
};

// The window's repaint: the kept frame, recorded and compared with the last one.
void KeptRepaint(benchmark::State& state, int zoom, int xStep, int yStep, bool withScript = false) {
  vt::StarMap& map = DemoMap(withScript);
  vt::DISPLAY_OPTIONS& d = map.DisplayOptions;
  KeptView view(map, zoom);
  int direction = 1;
  std::int64_t drawn = 0;
  for (auto _ : state) {
    // Back and forth over the galaxy, one scroll bar line (10 map units) at a time.
    if (d.xOffset + xStep * direction > map.game.wGalaxyXTo ||
        d.xOffset + xStep * direction < map.game.wGalaxyXFrom)
      direction = -direction;
    d.xOffset += xStep * direction;
    d.yOffset += yStep * direction;
    benchmark::DoNotOptimize(view.repaint());
    drawn += view.frame.lastDrawnPixels();
  }
  // The share of the frame drawn again per repaint.
  state.counters["drawn"] = static_cast<double>(drawn) /
                            (static_cast<double>(state.iterations()) * kWidth * kHeight);
}

void BM_KeptRepaintZoom9(benchmark::State& s) { KeptRepaint(s, 9, 0, 0); }
// The scrolls go once there and back over the galaxy, a line at a time: every scroll
// benchmark covers the same path, with the script and without, however fast it is.
benchmark::IterationCount RoundTrip() {
  const vt::GameState& game = DemoMap().game;
  return 2 * (game.wGalaxyXTo - game.wGalaxyXFrom) / 10;
}

void BM_OneStepScrollZoom9(benchmark::State& s) { KeptRepaint(s, 9, 10, 0); }
void BM_OneStepDiagonalScrollZoom9(benchmark::State& s) { KeptRepaint(s, 9, 10, 10); }
void BM_KeptRepaintZoom9WithScript(benchmark::State& s) { KeptRepaint(s, 9, 0, 0, true); }
void BM_OneStepScrollZoom9WithScript(benchmark::State& s) { KeptRepaint(s, 9, 10, 0, true); }

// A zoom step in and back out, as the + and - keys make it: each is a new scale, drawn whole.
void BM_ZoomStepZoom9(benchmark::State& state) {
  KeptView view(DemoMap(), 9);
  int& zoom = view.map.DisplayOptions.iZoom;
  for (auto _ : state) {
    zoom = zoom == 9 ? 10 : 9;
    benchmark::DoNotOptimize(view.repaint());
  }
}

// A click that selects another planet, and the repaint of the map under the refreshed info
// bar: the map draws no selection, so nothing is drawn again.
void BM_SelectionChangeZoom9(benchmark::State& state) {
  KeptView view(DemoMap(), 9);
  const std::uint32_t maxX = view.maxX, maxY = view.maxY;
  class Window final : public vt::MapWindow {
   public:
    explicit Window(vt::Size area) : area_(area) {}
    vt::Size mapAreaTwips() const override { return area_; }
    void moveCursorTo(vt::Point) override {}
    void updateScrollBars() override {}
    void repaintMap() override {}
    void postCommand(int) override {}

   private:
    vt::Size area_;
  } window({static_cast<std::int32_t>(maxX), static_cast<std::int32_t>(maxY)});
  // Two points a third and two thirds across the middle of the view.
  const vt::Point clicks[] = {{static_cast<std::int32_t>(maxX / 3), static_cast<std::int32_t>(maxY / 2)},
                              {static_cast<std::int32_t>(2 * maxX / 3), static_cast<std::int32_t>(maxY / 2)}};
  int counter = 0;
  std::size_t n = 0;
  for (auto _ : state) {
    vt::MoveToPlanet(window, view.map, clicks[n++ % 2], counter);
    benchmark::DoNotOptimize(view.repaint());
  }
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  const fs::path cwd = fs::current_path();
  fs::current_path(DemoDir());
  for (auto _ : state) {
    vt::Session session;
    vt::StderrPrompter prompter;
    class NoHelp final : public vt::Help {
      void showIndex() override {}
      void showContext(int) override {}
    } help;
    vt::NullSound sound;
    vt::QtClipboard clipboard;
    vt::QtFileDialogs fileDialogs(prompter);
    vt::MainWindow window(session, prompter, help, sound, clipboard, fileDialogs);
    window.load();
    window.resize(kWidth, kHeight);
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
  fs::current_path(cwd);
}

// The floor of start-up: an empty window shown and painted.
void BM_EmptyWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(kWidth, kHeight);
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}

BENCHMARK(BM_ImageFillWith1000Disks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom36)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptRepaintZoom9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptRepaintZoom9WithScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepZoom9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionChangeZoom9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } scrolls[] = {{"BM_OneStepScrollZoom9", BM_OneStepScrollZoom9},
                 {"BM_OneStepDiagonalScrollZoom9", BM_OneStepDiagonalScrollZoom9},
                 {"BM_OneStepScrollZoom9WithScript", BM_OneStepScrollZoom9WithScript}};
  for (const auto& scroll : scrolls)
    benchmark::RegisterBenchmark(scroll.name, scroll.run)->Iterations(RoundTrip())->Unit(benchmark::kMillisecond);
  const int rc = vt::bench::RunWithRatios(argc, argv,
                                          {{"BM_RepaintZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_RepaintZoom36", "BM_ImageFillWith1000Disks"},
                                           {"BM_KeptRepaintZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_OneStepScrollZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_OneStepDiagonalScrollZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_ZoomStepZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_SelectionChangeZoom9", "BM_ImageFillWith1000Disks"},
                                           {"BM_KeptRepaintZoom9WithScript", "BM_KeptRepaintZoom9"},
                                           {"BM_OneStepScrollZoom9WithScript", "BM_OneStepScrollZoom9"},
                                           {"BM_StartupToFirstPaint", "BM_EmptyWindowShown"}});
  fs::remove_all(DemoDir());
  return rc;
}
