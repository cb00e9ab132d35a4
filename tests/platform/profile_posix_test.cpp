// Profiles on a POSIX system: permissions and symbolic links kept, unreadable files left alone.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "platform/file_steps.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(Profile, WritingKeepsPermissionsAndALinkedFile) {
  TempDir tmp;
  tmp.write("real/VORTANIS.INI", "[A]\nx=1\n");
  fs::permissions(tmp / "real" / "VORTANIS.INI", fs::perms(0640));
  fs::create_symlink(tmp / "real" / "VORTANIS.INI", tmp / "VORTANIS.INI");
  Profile ini(tmp / "VORTANIS.INI");
  ASSERT_TRUE(ini.writeString("A", "x", "2"));
  EXPECT_TRUE(fs::is_symlink(tmp / "VORTANIS.INI"));
  EXPECT_EQ(tmp.text("real/VORTANIS.INI"), "[A]\nx=2\n");
  EXPECT_EQ(fs::status(tmp / "real" / "VORTANIS.INI").permissions(), fs::perms(0640));
}

// The read is failed through the file layer, which also holds for root; for another user
// a file without read permission is the same case.
TEST(Profile, AFileThatCannotBeReadIsNeverOverwritten) {
  TempDir tmp;
  tmp.write("t.ini", "[A]\nx=1\n");
  Profile ini(tmp / "t.ini");
  {
    const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
      return s == FileStep::Read ? EIO : 0;
    });
    EXPECT_EQ(ini.getString("A", "x", "(default)"), "(default)");
    EXPECT_FALSE(ini.writeString("A", "y", "2"));
  }
  EXPECT_EQ(tmp.text("t.ini"), "[A]\nx=1\n");
  if (::geteuid() != 0) {
    fs::permissions(tmp / "t.ini", fs::perms(0200));
    EXPECT_EQ(ini.getString("A", "x", "(default)"), "(default)");
    EXPECT_FALSE(ini.writeString("A", "y", "2"));
    fs::permissions(tmp / "t.ini", fs::perms(0600));
    EXPECT_EQ(tmp.text("t.ini"), "[A]\nx=1\n");
  }
}

}  // namespace
}  // namespace vt
