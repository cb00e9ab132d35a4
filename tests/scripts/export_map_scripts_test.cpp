// The exported map runs the start-up of the window: the scan writes the temporary script
// and both scripts are drawn, so a player can check a script without opening a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "demo/demo_game.h"
#include "shell/export_map.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

TEST(ExportMapScripts, ThePictureShowsTheScanMarksAndTheScriptsDrawings) {
  test::TestApp();
  test::TempDir dir;
  ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  std::ofstream(dir / "VORTANIS.INI", std::ios::app) << "[Program settings]\nPlayer=1\n";
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const int code = ExportMap("map.svg", "VORTANIS.INI");
  std::filesystem::current_path(cwd);
  ASSERT_EQ(code, 0);

  EXPECT_TRUE(std::filesystem::exists(dir / "player1/TEMP1.DAT"));
  std::ifstream in(dir / "map.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A text of the player's script and one the scan wrote.
  EXPECT_NE(svg.find("Raiders stopped"), std::string::npos);
  EXPECT_NE(svg.find("Meteor"), std::string::npos);
}

}  // namespace
}  // namespace vt
