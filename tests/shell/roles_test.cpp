// The roles whose planet data can be read, and the role the program starts in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/roles.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::TempDir;

std::array<bool, kNumRoles> only(std::initializer_list<int> roles) {
  std::array<bool, kNumRoles> a{};
  for (int r : roles) a[static_cast<std::size_t>(r)] = true;
  return a;
}

TEST(AvailableRoles, FindsEachRolesPlanetDataInItsDirectory) {
  TempDir dir;
  GameState game;
  game.dir = GameDir(dir.path());
  game.dirs.szZodiDir = "host/";
  for (int p = 1; p <= kNumRaces; ++p) {
    game.dirs.szPlayerDir[static_cast<std::size_t>(p - 1)] = "p" + std::to_string(p) + "/";
  }
  EXPECT_EQ(AvailableRoles(game), only({}));

  dir.write("host/PDATA.HST", std::string("xx"));
  dir.write("p3/PDATA3.DAT", std::string("xx"));
  dir.write("p11/pdata11.dat", std::string("xx"));  // as files arrive from DOS in any case
  dir.write("p4/PDATA3.DAT", std::string("xx"));    // another player's file does not count
  dir.write("p5/SHIP5.DAT", std::string("xx"));
  std::filesystem::create_directories(dir / "p7/PDATA7.DAT");  // a directory is no file
  EXPECT_EQ(AvailableRoles(game), only({0, 3, 11}));
}

TEST(AvailableRoles, TakesAnEmptyDirectoryAsTheMainDirectory) {
  TempDir dir;
  GameState game;
  game.dir = GameDir(dir.path());
  dir.write("PDATA2.DAT", std::string("xx"));
  EXPECT_EQ(AvailableRoles(game), only({2}));
}

TEST(StartingRole, IsTheStoredRoleWhenAnyRoleHasItsFiles) {
  struct Case {
    int stored;
    std::array<bool, kNumRoles> available;
    int role;
  };
  const Case cases[] = {
      {3, only({}), 0},      // no planet data anywhere: the host
      {-1, only({}), 0},
      {3, only({3}), 3},     // the stored player with files
      {0, only({3}), 0},
      {11, only({0, 11}), 11},
      {5, only({3}), 5},     // any available role keeps the stored one
      {12, only({0, 3}), 0},  // outside 0 to 11 counts as the host
      {-1, only({3}), 0},
      {1000, only({1}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StartingRole(c.stored, c.available), c.role) << c.stored;
}

}  // namespace
}  // namespace vt
