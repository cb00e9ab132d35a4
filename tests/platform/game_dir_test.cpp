// Game file lookup and the safe in-place writes.
#include "platform/game_dir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::vector<unsigned char> vecOf(const std::string& s) { return {s.begin(), s.end()}; }

// Names in the directory, to see that nothing was created or left behind.
std::vector<std::string> listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GameDir, FindsANameExactlyFirstThenInAnyCase) {
  TempDir tmp;
  tmp.write("PDATA3.DAT", "upper");
  tmp.write("ship1.dat", "lower");
  tmp.write("SHIP1.DAT", "upper");
  tmp.write("p3/Target3.Dat", "mixed");
  const GameDir dir(tmp.path());

  EXPECT_EQ(dir.find("pdata3.dat"), tmp / "PDATA3.DAT");
  EXPECT_EQ(dir.find("ship1.dat"), tmp / "ship1.dat");
  EXPECT_EQ(dir.find("SHIP1.DAT"), tmp / "SHIP1.DAT");
  EXPECT_EQ(dir.find("p3\\TARGET3.DAT"), tmp / "p3" / "Target3.Dat");
  EXPECT_EQ(dir.find("GEN3.DAT"), std::nullopt);
  EXPECT_EQ(dir.read("Pdata3.dat"), bytesOf("upper"));
  EXPECT_EQ(dir.read("missing.dat"), std::nullopt);
}

TEST(GameDir, ADirectoryOfTheNameReadsAsNoFile) {
  TempDir tmp;
  fs::create_directories(tmp / "mdata1.dat");
  const GameDir dir(tmp.path());
  EXPECT_EQ(dir.read("MDATA1.DAT"), std::nullopt);
  EXPECT_FALSE(InPlaceFile::open(dir, "MDATA1.DAT"));
}

TEST(GameDir, CreateTruncatesTheFileOfTheNameInAnyCaseOrMakesIt) {
  TempDir tmp;
  tmp.write("SHIPS3.DAT", "old and longer content");
  const GameDir dir(tmp.path());
  ASSERT_TRUE(dir.create("ships3.dat", bytesOf("new")));
  ASSERT_TRUE(dir.create("EXPORT.TXT", bytesOf("list")));
  EXPECT_EQ(tmp.read("SHIPS3.DAT"), vecOf("new"));
  EXPECT_EQ(tmp.read("EXPORT.TXT"), vecOf("list"));
  EXPECT_EQ(listing(tmp.path()), (std::vector<std::string>{"EXPORT.TXT", "SHIPS3.DAT"}));
}

TEST(InPlaceFile, AMissingFileFailsToOpenAndNothingIsCreated) {
  TempDir tmp;
  EXPECT_FALSE(InPlaceFile::open(GameDir(tmp.path()), "PDATA.HST"));
  EXPECT_TRUE(listing(tmp.path()).empty());
}

TEST(InPlaceFile, KeepsBytesBeyondTheWrittenRangesAndGrows) {
  TempDir tmp;
  tmp.write("SHIP.HST", "0123456789");
  auto file = InPlaceFile::open(GameDir(tmp.path()), "ship.hst");
  ASSERT_TRUE(file);
  file->write(2, bytesOf("ab"));
  EXPECT_EQ(tmp.read("SHIP.HST"), vecOf("0123456789")) << "nothing reaches the disk before commit";
  file->write(8, bytesOf("XYZW"));
  file->write(14, bytesOf("!"));
  ASSERT_TRUE(file->commit());
  EXPECT_EQ(tmp.read("SHIP.HST"), vecOf(std::string("01ab4567XYZW\0\0!", 15)));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"}) << "no temporary file left";
}

TEST(InPlaceFile, CommitKeepsThePermissions) {
  TempDir tmp;
  tmp.write("GEN.HST", "turn");
  fs::permissions(tmp / "GEN.HST", fs::perms(0640));
  auto file = InPlaceFile::open(GameDir(tmp.path()), "GEN.HST");
  ASSERT_TRUE(file);
  file->write(0, bytesOf("T"));
  ASSERT_TRUE(file->commit());
  EXPECT_EQ(fs::status(tmp / "GEN.HST").permissions(), fs::perms(0640));
}

TEST(InPlaceFile, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
  TempDir tmp;
  tmp.write("real/BDATA.HST", "base");
  fs::create_symlink(tmp / "real" / "BDATA.HST", tmp / "BDATA.HST");
  auto file = InPlaceFile::open(GameDir(tmp.path()), "BDATA.HST");
  ASSERT_TRUE(file);
  file->write(0, bytesOf("B"));
  ASSERT_TRUE(file->commit());
  EXPECT_TRUE(fs::is_symlink(tmp / "BDATA.HST"));
  EXPECT_EQ(tmp.read("real/BDATA.HST"), vecOf("Base"));
}

TEST(InPlaceFile, WorksInADirectoryWhoseNameHoldsABackslash) {
  TempDir tmp;
  tmp.write("odd\\dir/RACE.NM", "names");
  auto file = InPlaceFile::open(GameDir(tmp / "odd\\dir"), "RACE.NM");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->content(), bytesOf("names"));
}

TEST(InPlaceFile, AFileRemovedBeforeCommitIsNotCreatedAgain) {
  TempDir tmp;
  tmp.write("XYPLAN.HST", "coords");
  auto file = InPlaceFile::open(GameDir(tmp.path()), "XYPLAN.HST");
  ASSERT_TRUE(file);
  fs::remove(tmp / "XYPLAN.HST");
  std::string error;
  EXPECT_FALSE(file->commit(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(listing(tmp.path()).empty());
}

// The file size limit makes the write of the temporary file fail, for root as well.
TEST(InPlaceFile, AFailedWriteLeavesTheOldFileWhole) {
  TempDir tmp;
  tmp.write("PDATA.HST", "old content");
  auto file = InPlaceFile::open(GameDir(tmp.path()), "PDATA.HST");
  ASSERT_TRUE(file);
  file->write(0, Bytes(256 * 1024, 'x'));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok = file->commit(&error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(tmp.read("PDATA.HST"), vecOf("old content"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"PDATA.HST"});
}

// Permission checks do not hold for root.
class InPlaceFilePermissions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  }
};

TEST_F(InPlaceFilePermissions, AReadOnlyFileFailsToOpen) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  fs::permissions(tmp / "SHIP.HST", fs::perms(0444));
  EXPECT_FALSE(InPlaceFile::open(GameDir(tmp.path()), "SHIP.HST"));
}

TEST_F(InPlaceFilePermissions, ACommitIntoADirectoryTurnedReadOnlyFailsAndKeepsTheOldFile) {
  TempDir tmp;
  tmp.write("game/SHIP.HST", "ships");
  auto file = InPlaceFile::open(GameDir(tmp / "game"), "SHIP.HST");
  ASSERT_TRUE(file);
  file->write(0, bytesOf("SHIPS and more"));
  fs::permissions(tmp / "game", fs::perms(0555));
  const bool ok = file->commit();
  fs::permissions(tmp / "game", fs::perms(0755));
  EXPECT_FALSE(ok);
  EXPECT_EQ(tmp.read("game/SHIP.HST"), vecOf("ships"));
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"SHIP.HST"});
}

}  // namespace
}  // namespace vt
