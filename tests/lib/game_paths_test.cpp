// Paths of role files and copies of name fields.
#include "lib/game_paths.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "lib/names.h"

namespace vt {
namespace {

// Compares role file paths and names copied from fixed-size fields with literals. Role 0 takes the
// host directory and the suffix .HST; roles 1 to 11 take the player directory at index role - 1
// and put their number before .DAT.
TEST(GetFileName, BuildsTheRoleDirectoryBaseNameAndSuffix) {
  RoleDirs dirs;
  dirs.szZodiDir = "HOST\\";
  // Index 0 serves role 1, so the last case joins "p1", "SCRIPT" and "1.DAT" to "p1SCRIPT1.DAT".
  dirs.szPlayerDir[0] = "p1";  // typed without a trailing separator
  dirs.szPlayerDir[2] = "GAME\\P3\\";
  dirs.szPlayerDir[9] = "P10/";
  RoleDirs empty;
  const struct {
    const char* name;
    // A reference, so both RoleDirs objects must outlive the table.
    const RoleDirs& dirs;
    int role;
    const char* base;
    const char* path;
  } cases[] = {
      {"host", dirs, 0, "PDATA", "HOST\\PDATA.HST"},
      {"host with an empty directory", empty, 0, "PDATA", "PDATA.HST"},
      {"player 3", dirs, 3, "SHIP", "GAME\\P3\\SHIP3.DAT"},
      {"player 10", dirs, 10, "TARGET", "P10/TARGET10.DAT"},
      {"player 11 with an empty directory", dirs, 11, "MDATA", "MDATA11.DAT"},
      {"directory without separator joined as it is", dirs, 1, "SCRIPT", "p1SCRIPT1.DAT"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileName(c.dirs, c.role, c.base), c.path) << c.name;
}

TEST(GetFileName, RefusesARoleOutsideHostAndElevenPlayers) {
  const RoleDirs dirs;
  // -1 and 12 are the nearest values outside the valid range 0 to 11.
  EXPECT_THROW(GetFileName(dirs, -1, "PDATA"), std::out_of_range);
  EXPECT_THROW(GetFileName(dirs, 12, "PDATA"), std::out_of_range);
}

TEST(GetName, CopiesAtMostTwentyCharactersUpToANul) {
  const struct {
    const char* name;
    // 23 letters and the closing NUL fill the field, yet the copy ends at T, the 20th.
    const char field[24];
    const char* expected;
  } cases[] = {
      {"terminated early", "Vega\0xxxxxxxxxxxxxxxx", "Vega"},
      {"full field runs on", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRST"},
      {"trailing blanks stay", "Star Cruiser        ZZ", "Star Cruiser        "},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetName(c.field), c.expected) << c.name;
}

}  // namespace
}  // namespace vt
