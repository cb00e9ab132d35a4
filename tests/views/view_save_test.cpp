// The views' Save: a role's starbases and planet data written as one.
#include <gtest/gtest.h>

#include <cerrno>

#include "demo/demo_game.h"
#include "gamefiles/planet_files.h"
#include "platform/file_steps.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

TEST(ViewSave, BothFilesAreReplacedOrNeitherIs) {
  test::TempDir dir;
  ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  test::FakePrompter prompter;
  GameState game;
  game.dir = GameDir(dir.path());
  game.dirs.szZodiDir = "host/";
  ASSERT_EQ(ReadPlanetData(prompter, game, 0), 1);
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  const auto bases = dir.read("host/BDATA.HST"), planets = dir.read("host/PDATA.HST");
  game.hPlanetData[0].wMines = 4321;
  game.hStarbases[0].wDefence = 321;
  game.edited = {.planetData = true, .starbases = true};
  {
    // The disk is full when the second file is written: the first stays as it was too.
    const ScopedFileStepHook full([](FileStep step, const std::filesystem::path& file) {
      return step == FileStep::Write && file.filename() == "PDATA.HST" ? ENOSPC : 0;
    });
    WriteStarbasesAndPlanetData(prompter, game, true, true);
  }
  EXPECT_EQ(dir.read("host/BDATA.HST"), bases);
  EXPECT_EQ(dir.read("host/PDATA.HST"), planets);
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(game.edited, (EditedTables{.planetData = true, .starbases = true}));

  WriteStarbasesAndPlanetData(prompter, game, true, true);
  EXPECT_NE(dir.read("host/BDATA.HST"), bases);
  EXPECT_NE(dir.read("host/PDATA.HST"), planets);
  EXPECT_EQ(game.edited, EditedTables{});
}

}  // namespace
}  // namespace vt
