// Game files on a POSIX system: the lookup in any case that a case-sensitive file system
// needs, and safe in-place writes with FIFOs and devices, permissions, symbolic links, a
// backslash in a directory name, the file size limit, read-only files and directories.
#include "platform/game_dir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "file_test_helpers.h"
#include "platform/file_steps.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::listing;
using test::TempDir;

// The whole file is read, so that its tail survives the write; one past the limit, a FIFO
// or a device is not opened at all (a FIFO would wait for a writer).
TEST(InPlaceFile, OpensOnlyARegularFileWithinTheLimit) {
  TempDir tmp;
  tmp.write("SHIP.HST", "0123456789");
  const GameDir dir(tmp.path());
  EXPECT_TRUE(InPlaceFile::open(dir, "SHIP.HST", 10));
  EXPECT_FALSE(InPlaceFile::open(dir, "SHIP.HST", 9));
  ASSERT_EQ(::mkfifo((tmp / "PDATA.HST").c_str(), 0644), 0);
  EXPECT_FALSE(InPlaceFile::open(dir, "PDATA.HST"));
  fs::create_symlink("/dev/zero", tmp / "BDATA.HST");
  EXPECT_FALSE(InPlaceFile::open(dir, "BDATA.HST"));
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
  EXPECT_EQ(tmp.read("real/BDATA.HST"), bytesOf("Base"));
}

TEST(InPlaceFile, WorksInADirectoryWhoseNameHoldsABackslash) {
  TempDir tmp;
  tmp.write("odd\\dir/RACE.NM", "names");
  auto file = InPlaceFile::open(GameDir(tmp / "odd\\dir"), "RACE.NM");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->content(), bytesOf("names"));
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
  FileError error;
  const bool ok = file->commit(&error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(error.code, EFBIG);
  EXPECT_EQ(tmp.read("PDATA.HST"), bytesOf("old content"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"PDATA.HST"});
}

// Opening for writing is refused through the file layer, which also holds for root; for
// another user a read-only file is refused as well.
TEST(InPlaceFile, AFileThatCannotBeWrittenFailsToOpen) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  const GameDir dir(tmp.path());
  {
    const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
      return s == FileStep::OpenForWriting ? EACCES : 0;
    });
    EXPECT_FALSE(InPlaceFile::open(dir, "SHIP.HST"));
  }
  EXPECT_TRUE(InPlaceFile::open(dir, "SHIP.HST"));
  if (::geteuid() != 0) {
    fs::permissions(tmp / "SHIP.HST", fs::perms(0444));
    EXPECT_FALSE(InPlaceFile::open(dir, "SHIP.HST"));
  }
}

// A directory that allows no temporary file: the file is written in place. When the file
// can no longer be written either, the commit fails and the old file stays.
TEST(InPlaceFile, ACommitWhereNoTemporaryCanBeMadeWritesTheFileInPlace) {
  TempDir tmp;
  tmp.write("game/SHIP.HST", "ships");
  const GameDir dir(tmp / "game");
  auto file = InPlaceFile::open(dir, "SHIP.HST");
  ASSERT_TRUE(file);
  file->write(0, bytesOf("SHIPS and more"));
  {
    const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
      return s == FileStep::CreateTemporary ? EACCES : 0;
    });
    ASSERT_TRUE(file->commit());
  }
  EXPECT_EQ(tmp.read("game/SHIP.HST"), bytesOf("SHIPS and more"));

  file->write(0, bytesOf("X"));
  FileError error;
  {
    const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
      return s == FileStep::CreateTemporary || s == FileStep::OpenForWriting ? EACCES : 0;
    });
    EXPECT_FALSE(file->commit(&error));
  }
  EXPECT_EQ(error.text(), std::strerror(EACCES));
  EXPECT_EQ(tmp.read("game/SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"SHIP.HST"});
  if (::geteuid() != 0) {
    fs::permissions(tmp / "game", fs::perms(0555));
    const bool ok = file->commit();
    fs::permissions(tmp / "game", fs::perms(0755));
    EXPECT_TRUE(ok);
    EXPECT_EQ(tmp.read("game/SHIP.HST"), bytesOf("XHIPS and more"));
  }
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
  EXPECT_EQ(dir.read("Pdata3.dat", 100), bytesOf("upper"));
  EXPECT_EQ(dir.read("missing.dat", 100), std::nullopt);
}

TEST(GameDir, FindsEachDirectoryBelowTheBaseInAnyCase) {
  TempDir tmp;
  tmp.write("player1/mdata1.dat", "one");
  tmp.write("Games/Player2/Ship2.dat", "two");
  tmp.write("P3/GEN3.DAT", "exact");
  tmp.write("p3/GEN3.DAT", "folded");
  const GameDir dir(tmp.path());
  const struct {
    std::string name;
    std::optional<fs::path> found;
  } cases[] = {
      {"PLAYER1\\MDATA1.DAT", tmp / "player1" / "mdata1.dat"},
      {"PLAYER1\\\\mdata1.dat", tmp / "player1" / "mdata1.dat"},
      {"games\\PLAYER2\\SHIP2.DAT", tmp / "Games" / "Player2" / "Ship2.dat"},
      {tmp.path().string() + "/GAMES/player2/ship2.dat", tmp / "Games" / "Player2" / "Ship2.dat"},
      {"P3\\gen3.dat", tmp / "P3" / "GEN3.DAT"},
      {"p3/GEN3.DAT", tmp / "p3" / "GEN3.DAT"},
      {"PLAYER1\\..\\games\\player2\\ship2.dat",
       tmp / "player1" / ".." / "Games" / "Player2" / "Ship2.dat"},
      {"PLAYER9\\MDATA9.DAT", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(dir.find(c.name), c.found);
  }
  // The base is taken as given.
  EXPECT_EQ(GameDir(tmp / "PLAYER1").find("MDATA1.DAT"), std::nullopt);
  // Where a new file goes: into the directory found, under the name as given.
  EXPECT_EQ(dir.locate("PLAYER1\\EXPORT.TXT"), tmp / "player1" / "EXPORT.TXT");
  EXPECT_EQ(dir.locate("NEW\\SUB\\EXPORT.TXT"), tmp / "NEW" / "SUB" / "EXPORT.TXT");
  ASSERT_TRUE(dir.create("PLAYER1\\EXPORT.TXT", bytesOf("list")));
  EXPECT_EQ(tmp.read("player1/EXPORT.TXT"), bytesOf("list"));
}

}  // namespace
}  // namespace vt
