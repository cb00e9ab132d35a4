// Game file lookup and the safe in-place writes.
#include "platform/game_dir.h"

#include <gtest/gtest.h>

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

// The tests set up a TempDir, act on it through GameDir, ReadFile or InPlaceFile, and compare the
// bytes and the directory listing that result. The listings matter as much as the contents, since
// they reveal a leftover temporary file or a second file whose name differs only in case. An
// InPlaceFile goes through open, write and commit in that order. Failures come from removing the
// file, from a path through a file, or from a hook that gives an errno for one file step.
std::vector<unsigned char> vecOf(const std::string& s) { return {s.begin(), s.end()}; }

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
    // The k / 251 term keeps one chunk from looking like the next: k * 7 alone repeats every 256
    // bytes, so byte 65536 would equal byte 0. With it they are 5 and 0, and a chunk read twice or
    // out of place shows.
    for (std::size_t k = 0; k < c.size; ++k) content[k] = static_cast<char>(k * 7 + k / 251);
    tmp.write("FILE.DAT", content);
    // Starts as another reason, so that the TooLarge expected below can only have been set by
    // ReadFile.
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
  // The new content is shorter than the 22 bytes before it, so writing without truncating would
  // leave an old tail behind.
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

TEST(InPlaceFile, KeepsBytesBeyondTheWrittenRangesAndGrows) {
  TempDir tmp;
  tmp.write("SHIP.HST", "0123456789");
  auto file = InPlaceFile::open(GameDir(tmp.path()), "ship.hst");
  ASSERT_TRUE(file);
  file->write(2, bytesOf("ab"));
  EXPECT_EQ(tmp.read("SHIP.HST"), vecOf("0123456789")) << "nothing reaches the disk before commit";
  file->write(8, bytesOf("XYZW"));
  // Bytes 8 to 11 already run past the 10 byte file; this write at 14 leaves a gap at 12 and 13,
  // which commit fills with zeros, for 15 bytes in all.
  file->write(14, bytesOf("!"));
  ASSERT_TRUE(file->commit());
  // The length is given because the literal holds zero bytes, at which a plain conversion to a
  // string would stop.
  EXPECT_EQ(tmp.read("SHIP.HST"), vecOf(std::string("01ab4567XYZW\0\0!", 15)));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"}) << "no temporary file left";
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

TEST(InPlaceFile, AFileThatCannotBeReadFailsToOpen) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  // An errno fails the step, 0 lets it go on. The hook holds until the end of the scope.
  const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
    return s == FileStep::Read ? EIO : 0;
  });
  EXPECT_FALSE(InPlaceFile::open(GameDir(tmp.path()), "SHIP.HST"));
}

}  // namespace
}  // namespace vt
