// The demo game's map scripts: the scan of its messages against the golden temporary
// script, every built-in definition met, and both scripts rendered without an error.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "demo/demo_game.h"
#include "platform/recording_canvas.h"
#include "scripts/map_scripts.h"
#include "scripts/message_scanner.h"
#include "scripts/script_renderer.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

constexpr const char* kSection = "Message scanner";

class DemoScripts : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow. The
  // directory and player are set after the game is assigned, because the assignment replaces the
  // whole state; player 1 selects MDATA1.DAT and TEMP1.DAT.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(demo::WriteDemoGame(dir.path(), {}, &error)) << error;
    map.game = demo::BuildDemoGame().host;
    map.game.dir = GameDir(dir.path());
    map.game.iPlanetData = 1;
  }
  std::string read(const std::string& name) const {
    const auto bytes = dir.read(name);
    return {bytes.begin(), bytes.end()};
  }

  test::TempDir dir;
  StarMap map;
  // Built from dir, so it has to stay declared after it.
  Profile ini{dir / "VORTANIS.INI"};
  test::FakePrompter prompter;
};

TEST_F(DemoScripts, TheScanOfThePlayersMessagesGivesTheGoldenTemporaryScript) {
  EXPECT_GT(ScanMessages(prompter, map.game, ini, kSection), 0);
  // A message file that cannot be read or a script that cannot be written would show up here as a
  // prompt.
  EXPECT_TRUE(prompter.shown.empty());
  // Binary mode keeps the line ends as stored, so the comparison is byte for byte.
  std::ifstream golden(std::string(VT_SCRIPTS_GOLDEN_DIR) + "/TEMP1.DAT", std::ios::binary);
  ASSERT_TRUE(golden) << "golden file missing";
  EXPECT_EQ(read("player1/TEMP1.DAT"),
            std::string(std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()));
}

TEST_F(DemoScripts, EveryBuiltInDefinitionFindsAReportInTheDemoMessages) {
  const auto file = dir.read("player1/MDATA1.DAT");
  const auto all = LoadScanDefinitions(ini, kSection);
  ASSERT_EQ(all.size(), 8u);
  for (std::size_t n = 0; n < all.size(); ++n) {
    std::uint16_t count = 0;
    // Each definition scans alone, so a duplicate list shared with another one cannot hide its
    // report. The framing lines hold two line ends, so more than two means at least one mark was
    // written.
    const std::string out = ScanMessageFile(file, {all[n]}, map.game, count);
    EXPECT_GT(std::count(out.begin(), out.end(), '\n'), 2) << "definition " << n + 1;
  }
}

TEST_F(DemoScripts, BothScriptsRenderWithoutErrorsAndUseEveryCommand) {
  // The scan has to come first: it writes the temporary script that is loaded along with the
  // player's own.
  ScanMessages(prompter, map.game, ini, kSection);
  LoadMapScript(prompter, map);
  // The text after << is evaluated only when the check fails, and then the list has a front
  // element.
  EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;
  using R = RecordingCanvas;
  RecordingCanvas s;
  map.script.replay(s);
  EXPECT_FALSE(s.all<R::Ellipse>().empty());
  EXPECT_FALSE(s.all<R::Polygon>().empty());
  // One polyline for the route and eight for each explosion, 17 at least.
  EXPECT_GE(s.all<R::Polyline>().size(), 1u + 8u * 2u);  // the route, two explosions
  EXPECT_FALSE(s.all<R::TextOut>().empty());
  const auto fonts = s.all<R::SetFont>();
  // One match is enough, as other texts may use a plain font.
  EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const auto& f) { return f.font.italic; }));
  EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const auto& f) { return f.font.underline; }));
  const auto brushes = s.all<R::SetBrush>();
  EXPECT_TRUE(std::any_of(brushes.begin(), brushes.end(), [](const auto& b) { return b.fill.has_value(); }));
}

}  // namespace
}  // namespace vt
