// Game file lookup and the safe in-place writes.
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

#include "platform/file_steps.h"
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
  EXPECT_EQ(tmp.read("player1/EXPORT.TXT"), vecOf("list"));
}

TEST(GameDir, ADirectoryOfTheNameReadsAsNoFile) {
  TempDir tmp;
  fs::create_directories(tmp / "mdata1.dat");
  const GameDir dir(tmp.path());
  EXPECT_EQ(dir.read("MDATA1.DAT", 100), std::nullopt);
  EXPECT_FALSE(InPlaceFile::open(dir, "MDATA1.DAT"));
}

// A file is read up to the limit, across the reads of a chunk each that the first read
// of its size and a byte more leaves: cut there for a head, refused when wanted whole.
TEST(ReadFile, ReadsUpToTheLimitAndTellsAFileThatGoesOn) {
  constexpr std::size_t kChunk = 65536;
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  constexpr auto kHead = ReadExtent::Head;
  constexpr auto kWhole = ReadExtent::Whole;
  struct Case {
    std::size_t size, limit;
    ReadExtent extent;
    std::optional<std::size_t> got;  // the bytes read, nothing for a refused file
  } cases[] = {
      {0, 10, kWhole, 0},
      {kChunk + 5, kMax, kWhole, kChunk + 5},
      {3 * kChunk + 1, kMax, kWhole, 3 * kChunk + 1},
      {5 * kChunk, kChunk + 1, kHead, kChunk + 1},
      {100, 100, kWhole, 100},
      {101, 100, kWhole, std::nullopt},
      {101, 100, kHead, 100},
  };
  TempDir tmp;
  for (const Case& c : cases) {
    std::string content(c.size, '\0');
    for (std::size_t k = 0; k < c.size; ++k) content[k] = static_cast<char>(k * 7 + k / 251);
    tmp.write("FILE.DAT", content);
    ReadFailure failure = ReadFailure::CannotOpen;
    const std::optional<Bytes> got = ReadFile(tmp / "FILE.DAT", c.limit, c.extent, &failure);
    if (!c.got) {
      EXPECT_EQ(got, std::nullopt) << c.size;
      EXPECT_EQ(failure, ReadFailure::TooLarge) << c.size;
      continue;
    }
    ASSERT_TRUE(got) << c.size;
    EXPECT_EQ(*got, bytesOf(content.substr(0, *c.got))) << c.size << " limit " << c.limit;
  }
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
  tmp.write("file", "f");
  EXPECT_FALSE(InPlaceFile::open(GameDir(tmp / "file"), "PDATA.HST")) << "a path through a file";
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"file"});
}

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
  FileError error;
  EXPECT_FALSE(file->commit(&error));
  EXPECT_EQ(error.code, ENOENT);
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
  FileError error;
  const bool ok = file->commit(&error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(error.code, EFBIG);
  EXPECT_EQ(tmp.read("PDATA.HST"), vecOf("old content"));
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

TEST(InPlaceFile, AFileThatCannotBeReadFailsToOpen) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
    return s == FileStep::Read ? EIO : 0;
  });
  EXPECT_FALSE(InPlaceFile::open(GameDir(tmp.path()), "SHIP.HST"));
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
  EXPECT_EQ(tmp.read("game/SHIP.HST"), vecOf("SHIPS and more"));

  file->write(0, bytesOf("X"));
  FileError error;
  {
    const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
      return s == FileStep::CreateTemporary || s == FileStep::OpenForWriting ? EACCES : 0;
    });
    EXPECT_FALSE(file->commit(&error));
  }
  EXPECT_EQ(error.text(), std::strerror(EACCES));
  EXPECT_EQ(tmp.read("game/SHIP.HST"), vecOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"SHIP.HST"});
  if (::geteuid() != 0) {
    fs::permissions(tmp / "game", fs::perms(0555));
    const bool ok = file->commit();
    fs::permissions(tmp / "game", fs::perms(0755));
    EXPECT_TRUE(ok);
    EXPECT_EQ(tmp.read("game/SHIP.HST"), vecOf("XHIPS and more"));
  }
}

}  // namespace
}  // namespace vt
