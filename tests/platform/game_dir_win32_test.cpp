// Game file lookup on Windows, whose file names are case-insensitive already.
#include "platform/game_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vt {
namespace {

// Finds and reads one nested file through names that differ from the stored one in case and
// separator; a wrong directory inside the path must find nothing.
TEST(GameDir, FindsAFileInAnyCaseWithEitherSeparator) {
  test::TempDir tmp;
  tmp.write("Games/Player2/Ship2.dat", "ships");
  const GameDir dir(tmp.path());
  for (const char* name : {"games\\PLAYER2\\SHIP2.DAT", "GAMES/player2/ship2.dat", "Games\\player2/Ship2.DAT"}) {
    SCOPED_TRACE(name);
    const auto found = dir.find(name);
    ASSERT_TRUE(found);
    // Compares the files the paths lead to, so the spelling of the found path does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(*found, tmp / "Games" / "Player2" / "Ship2.dat"));
    EXPECT_EQ(dir.read(name, 100), (Bytes{'s', 'h', 'i', 'p', 's'}));
  }
  EXPECT_FALSE(dir.find("games\\PLAYER3\\SHIP2.DAT"));
}

}  // namespace
}  // namespace vt
