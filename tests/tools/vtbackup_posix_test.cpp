// vtbackup on a POSIX system: the modes of its copies, the holes of a sparse source, and a
// copy onto its own source (renamed over while open, which Windows refuses).
#include "tools/vtbackup/vtbackup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/file_steps.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "vtbackup_fixture.h"

namespace vt {
namespace {

using test::run;
using test::turnFile;

TEST(Vtbackup, AnOverwrittenBackupKeepsItsModeAndANewOneGetsTheUsualPermissions) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(4));
  dir.write("MESS1.DAT", "messages");
  dir.write("OUT1_4.OLD", "old");
  std::filesystem::permissions(dir / "OUT1_4.OLD", std::filesystem::perms(0600));
  const mode_t saved = ::umask(022);
  const test::ToolResult kept = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                                     (dir / "OUT1_?.OLD").string()});
  const test::ToolResult made = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                                     (dir / "NEW_?.OLD").string()});
  ::umask(saved);
  EXPECT_EQ(kept.code, 0);
  EXPECT_EQ(made.code, 0);
  EXPECT_EQ(std::filesystem::status(dir / "OUT1_4.OLD").permissions(), std::filesystem::perms(0600));
  EXPECT_EQ(std::filesystem::status(dir / "NEW_4.OLD").permissions(), std::filesystem::perms(0644));
  EXPECT_EQ(dir.read("NEW_4.OLD"), dir.read("MESS1.DAT"));
}

// Names as a DOS user types them: backslashes, and directories in another case.
// The copy is made a chunk at a time: a sparse source comes out byte for byte, its holes
// still holes, whatever its size.
TEST(Vtbackup, CopiesASparseSourceWholeWithItsHoles) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(5));
  constexpr off_t kSize = off_t{48} << 20;
  const struct {
    off_t at;
    std::string text;
  } pieces[] = {{0, "head"}, {off_t{20} << 20, "middle"}, {kSize - 4, "tail"}};
  {
    std::ofstream out(dir / "SHIP1.DAT", std::ios::binary);
    for (const auto& p : pieces) out.seekp(p.at).write(p.text.data(), static_cast<std::streamsize>(p.text.size()));
  }
  ASSERT_EQ(std::filesystem::file_size(dir / "SHIP1.DAT"), std::uintmax_t(kSize));
  const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "SHIP1.DAT").string(),
                                  (dir / "SHIP1_?.OLD").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream copy(dir / "SHIP1_5.OLD", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), std::size_t(kSize));
  std::string expected(std::size_t(kSize), '\0');
  for (const auto& p : pieces) expected.replace(std::size_t(p.at), p.text.size(), p.text);
  EXPECT_TRUE(bytes == expected);
  struct stat st{};
  ASSERT_EQ(::stat((dir / "SHIP1_5.OLD").c_str(), &st), 0);
  EXPECT_LT(st.st_blocks * 512, kSize / 8) << "the holes were written out";
}

TEST(Vtbackup, LeavesTheSourceWholeWhenItIsTheDestination) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(3));
  dir.write("KEEP.DAT", "precious");
  const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "KEEP.DAT").string(),
                        (dir / "KEEP.DAT").string()});
  EXPECT_EQ(r.code, 0);
  const std::string kept = "precious";
  EXPECT_EQ(dir.read("KEEP.DAT"), std::vector<unsigned char>(kept.begin(), kept.end()));
}

}  // namespace
}  // namespace vt
