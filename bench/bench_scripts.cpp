// The message scanner with 20 definitions over a 65,535-message incoming file, GetScript on
// a 100,000-line script, a repaint of the demo map at zoom 9 and 36 with that script's
// drawing under it, and the whole galaxy drawn as a picture with 20,000 labels in many
// fonts, each against a floor measured in the same run.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "bench_render.h"
#include "demo/demo_game.h"
#include "messages/message_files.h"
#include "platform/qt_canvas.h"
#include "platform/qt_picture.h"
#include "scripts/message_scanner.h"
#include "scripts/script_renderer.h"
#include "starmap/xymap.h"

namespace {

namespace fs = std::filesystem;

class SilentPrompter final : public vt::Prompter {
 public:
  vt::Answer messageBox(std::string_view, const vt::PromptOptions&) override { return vt::Answer::Ok; }
  void beep() override {}
};

const fs::path& BenchDir() {
  static const fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "vt-bench-scripts-XXXXXX").string();
    return fs::path(::mkdtemp(tmpl.data()));
  }();
  return dir;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reports of every kind the built-in definitions read, ordinary messages, and one message
// of 60 KB without a parenthesis among them.
const std::string& IncomingFile() {
  static const std::string path = [] {
    std::vector<std::string> stored;
    for (int i = 0; i < 65535; ++i) {
      const std::string at = "(" + std::to_string(1000 + i % 2000) + "," + std::to_string(1000 + i % 1999) + ")";
      std::string text;
      switch (i % 8) {
        case 0: text = "<<< Mine Scan >>>\r\rScanning our mines\rat " + at + ":\rthe field contains 400 mines."; break;
        case 1: text = "<<< Mines laid >>>\r\rWe have converted our torpedoes\rinto a mine field at " + at +
                       ".\rThe field now contains 120 mine units."; break;
        case 2: text = "<<< Mine Warning >>>\r\rEnemy mine field detected\rat " + at +
                       "\rThey are Velmiran style mines.\rAbout 300 mines remain."; break;
        case 3: text = "<<< Distress Call >>>\r\rDistress call from the SWIFT\rposition " + at; break;
        case 4: text = "<<< Sensor Sweep >>>\r\rOur sensor sweep found planet\rID# " + std::to_string(1 + i % 500) +
                       "\r>>> Velmiran style <<<\rwith factories."; break;
        case 5: text = "I have a feeling that\rthere are Velmiran colonists\ron the planet " +
                       std::to_string(1 + i % 500) + ".\rThey have a starbase."; break;
        case 6: text = "<<< Meteor >>>\r\rMassive meteor impact\ron the planet with\rID number " +
                       std::to_string(1 + i % 500) + "."; break;
        default: text = "<<< Sub Space Message >>>\rFROM: the Pemmites\r\rOur patrols keep to their side."; break;
      }
      if (i == 30000) {
        text.clear();
        while (text.size() < 60000) text += "A LONG REPORT WITHOUT PLACES OR NUMBERS ";
      }
      stored.push_back(vt::EncodeMessageText(text));
    }
    const auto file = vt::IncomingMessageFile(stored);
    const fs::path p = BenchDir() / "MDATA1.DAT";
    WriteFile(p, {reinterpret_cast<const char*>(file.data()), file.size()});
    return p.string();
  }();
  return path;
}

// The eight built-in definitions and twelve more of the kind a player adds.
const std::vector<vt::ScanDefinition>& TwentyDefinitions() {
  static const std::vector<vt::ScanDefinition> definitions = [] {
    const fs::path ini = BenchDir() / "SCAN.INI";
    WriteFile(ini, "");
    vt::Profile profile(ini);
    const char* extra[] = {"/ion storm /at c",         "/wormhole /at c",
                           "/ship ID# x /at c",        "/planet p /was attacked",
                           "/our patrols /keep s",     "/colonists /on the planet p",
                           "/minefield /at x /y",      "/starbase /at planet p",
                           "/captured /planet p",      "/sub space message /from s",
                           "/freighter /at c",         "/enemy ship /near planet p"};
    for (int n = 9; n <= 20; ++n) {
      profile.writeString("Message scanner", vt::ScanKey(n), extra[n - 9]);
      profile.writeString("Message scanner", vt::ActionKey(n), "Pen(0,0,0) Text (%d,%d) \"%s\"");
    }
    return vt::LoadScanDefinitions(profile, "Message scanner");
  }();
  return definitions;
}

// The floor of the scan: the file read and every message decoded.
void BM_ReadAndDecodeMessages(benchmark::State& state) {
  std::vector<char> buffer;
  for (auto _ : state) {
    vt::bench::ReadFileBytes(IncomingFile().c_str(), buffer);
    const vt::MessageFileView view({reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()}, false);
    std::size_t bytes = 0;
    for (std::size_t j = view.entries(); j-- > 0;) bytes += vt::DecodeMessageText(view.text(view.entry(j))).size();
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_ScanMessages20Definitions(benchmark::State& state) {
  std::vector<char> buffer;
  const auto& definitions = TwentyDefinitions();
  const vt::GameState game = vt::demo::BuildDemoGame().host;
  std::string temp;
  for (auto _ : state) {
    vt::bench::ReadFileBytes(IncomingFile().c_str(), buffer);
    std::uint16_t count = 0;
    temp = vt::ScanMessageFile({reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()},
                               definitions, game, count);
    benchmark::DoNotOptimize(temp.data());
  }
  // The lines of the last scan are counted outside the time measured.
  state.counters["lines"] = static_cast<double>(std::count(temp.begin(), temp.end(), '\n'));
}

// The scan's first stage alone: the file read, and every message put in the form for
// matching, with its words, their hashes and its parentheses, and looked up in the index
// of the definitions' key words. A scan that looks for its definitions' words wherever
// they stand in a message cannot do less, so this shows what is left of any goal for the
// matching and the lines.
void BM_FindCandidateDefinitions(benchmark::State& state) {
  std::vector<char> buffer;
  std::vector<vt::ScanPattern> patterns;
  for (const vt::ScanDefinition& d : TwentyDefinitions()) patterns.emplace_back(d.pattern);
  const vt::DefinitionIndex index(patterns);
  vt::ScanText message;
  std::size_t withCandidates = 0;  // messages that may match a definition
  for (auto _ : state) {
    vt::bench::ReadFileBytes(IncomingFile().c_str(), buffer);
    const vt::MessageFileView view({reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()}, false);
    withCandidates = 0;
    for (std::size_t j = view.entries(); j-- > 0;) {
      message.assignStored(view.text(view.entry(j)));
      withCandidates += index.candidates(message) != 0;
    }
    benchmark::DoNotOptimize(withCandidates);
  }
  state.counters["messages"] = static_cast<double>(withCandidates);
}

// The 100,000-line map script, written once into the benchmark directory.
const std::string& ScriptFile() {
  static const std::string path = [] {
    const std::string text = vt::bench::HundredThousandLineScript();
    const fs::path p = BenchDir() / "SCRIPT1.DAT";
    WriteFile(p, text);
    return p.string();
  }();
  return path;
}

// The floor of GetScript: the file read and taken apart into its lines.
void BM_ReadScriptLines(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(ScriptFile(), std::ios::binary);
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) lines += !line.empty();
    benchmark::DoNotOptimize(lines);
  }
}

void BM_GetScript100000Lines(benchmark::State& state) {
  (void)ScriptFile();
  SilentPrompter prompter;
  const vt::GameDir dir(BenchDir());
  vt::ScriptDrawing script;
  vt::LogicalPalette hpal;
  for (auto _ : state) {
    vt::GetScript(prompter, dir, "SCRIPT1.DAT", "TEMP1.DAT", vt::FontSpec{}, script, hpal);
    benchmark::DoNotOptimize(script.ops().data());
  }
  state.counters["ops"] = static_cast<double>(script.ops().size());
}

// The demo galaxy as player 1 sees it, with or without the 100,000-line script under it.
vt::StarMap& DemoMap(bool withScript) {
  static vt::StarMap with, without;
  static const bool made = [] {
    without.game = vt::demo::BuildDemoGame().host;
    without.game.iPlanetData = 0;
    without.iStat = 0x7FFF;  // everything but the printer sheets
    with = without;
    SilentPrompter prompter;
    vt::LogicalPalette hpal;
    vt::GetScript(prompter, vt::GameDir(BenchDir()), "SCRIPT1.DAT", "TEMP1.DAT", vt::FontSpec{},
                  with.script, hpal);
    return true;
  }();
  (void)made;
  return withScript ? with : without;
}

void Repaint(benchmark::State& state, int zoom, bool withScript) {
  (void)ScriptFile();
  vt::StarMap& map = DemoMap(withScript);
  constexpr int kWidth = 1920, kHeight = 1080;
  map.DisplayOptions.iZoom = zoom;
  map.DisplayOptions.xOffset = map.game.wGalaxyXFrom + 400;
  map.DisplayOptions.yOffset = map.game.wGalaxyYFrom + 400;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) vt::bench::RenderMapView(image, map, 96.0);
}

void BM_RepaintZoom9(benchmark::State& s) { Repaint(s, 9, false); }
void BM_RepaintZoom9WithScript(benchmark::State& s) { Repaint(s, 9, true); }
void BM_RepaintZoom36(benchmark::State& s) { Repaint(s, 36, false); }
void BM_RepaintZoom36WithScript(benchmark::State& s) { Repaint(s, 36, true); }

// 20,000 labels over the galaxy. With manyFonts each label has a font of its own choosing
// among 48 large ones (14 to 37 points, regular and bold) and a font command on every line,
// as a script written by a program has; else every line names the same 24-point font.
const std::string& LabelScript(bool manyFonts) {
  static const std::array<std::string, 2> paths = [] {
    std::array<std::string, 2> result;
    for (const bool many : {false, true}) {
      std::string text;
      for (int i = 0; i < 20000; ++i) {
        const int x = 1000 + (i * 37) % 2000, y = 1000 + (i * 53) % 2000;
        const int points = many ? 14 + i % 24 : 24;
        const int weight = many && (i / 24) % 2 ? 700 : 400;
        text += "Font " + std::to_string(points) + " " + std::to_string(weight) + " 0 34 \"Helvetica\" Text (" +
                std::to_string(x) + "," + std::to_string(y) + ") |_\"Label " + std::to_string(i) + "\"\r\n";
      }
      const std::string name = many ? "LABELS2.DAT" : "LABELS1.DAT";
      WriteFile(BenchDir() / name, text);
      result[many] = name;
    }
    return result;
  }();
  return paths[manyFonts];
}

// The whole galaxy drawn onto an image with a label script under it, as the map is
// exported as a picture.
void DrawGalaxyWithLabels(benchmark::State& state, bool manyFonts) {
  vt::StarMap map;
  map.game = vt::demo::BuildDemoGame().host;
  map.game.iPlanetData = 0;
  map.iStat = 0x7FFF;
  SilentPrompter prompter;
  vt::LogicalPalette hpal;
  vt::GetScript(prompter, vt::GameDir(BenchDir()), LabelScript(manyFonts), "TEMP1.DAT", vt::FontSpec{}, map.script,
                hpal);
  const vt::GalaxyPicture whole = vt::WholeGalaxyPicture(map);
  for (auto _ : state) {
    const QImage image = vt::RenderImage(whole.cx, whole.cy, 0, [&](vt::Canvas& canvas, std::uint32_t w, std::uint32_t h) {
      vt::XYMap(canvas, map, whole.view, w, h);
    });
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_DrawLabelsInOneFont(benchmark::State& s) { DrawGalaxyWithLabels(s, false); }
void BM_DrawLabelsInManyFonts(benchmark::State& s) { DrawGalaxyWithLabels(s, true); }

}  // namespace

BENCHMARK(BM_ReadAndDecodeMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanMessages20Definitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCandidateDefinitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScriptLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetScript100000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom9WithScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom36)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom36WithScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLabelsInOneFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLabelsInManyFonts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int rc = vt::bench::RunWithRatios(
      argc, argv,
      {{"BM_ScanMessages20Definitions", "BM_ReadAndDecodeMessages"},
       {"BM_FindCandidateDefinitions", "BM_ReadAndDecodeMessages"},
       {"BM_GetScript100000Lines", "BM_ReadScriptLines"},
       {"BM_RepaintZoom9WithScript", "BM_RepaintZoom9"},
       {"BM_RepaintZoom36WithScript", "BM_RepaintZoom36"},
       {"BM_DrawLabelsInManyFonts", "BM_DrawLabelsInOneFont"}});
  std::error_code ec;
  fs::remove_all(BenchDir(), ec);
  return rc;
}
