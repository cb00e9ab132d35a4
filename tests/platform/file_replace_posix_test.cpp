// Safe replacement of a file on a POSIX system: owner and mode, a directory made read-only,
// FIFOs, and the locked leftovers of killed saves.
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "support/state_home.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::failing;
using test::listing;
using test::TempDir;

// Saves files with ReplaceFile in temporary directories of a real POSIX file system and compares
// owner, mode, inode, content and directory listing before and after. The inode tells which route
// a save took: it stays the same when the file is written in place and changes when a temporary is
// renamed over it. Hooks make chosen steps fail for as long as they are in scope, so the fallback
// routes can be reached even by root. Other cases need real permissions, a FIFO or a lock.
struct stat statOf(const fs::path& p) {
  struct stat st{};
  // lstat describes a link itself, not its target. A failed call is recorded and the zeroed struct
  // is returned, so the calling test carries on.
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

TEST(ReplaceFile, KeepsTheModeAndGivesANewFileTheUsualPermissions) {
  TempDir tmp;
  tmp.write("GEN.HST", "turn");
  // The set-group-ID bit is included because a save that carried over only the rwx bits would lose
  // it.
  fs::permissions(tmp / "GEN.HST", fs::perms(02640));
  // The umask belongs to the whole process, so it is put back before the first ASSERT, which could
  // leave the test early. A new file gets 0666 & ~027 = 0640.
  const mode_t saved = ::umask(027);
  const bool replaced = ReplaceFile(tmp / "GEN.HST", bytesOf("TURN"));
  const bool created = ReplaceFile(tmp / "NEW.TXT", bytesOf("list"));
  ::umask(saved);
  ASSERT_TRUE(replaced);
  ASSERT_TRUE(created);
  EXPECT_EQ(statOf(tmp / "GEN.HST").st_mode & 07777, 02640u);
  EXPECT_EQ(statOf(tmp / "NEW.TXT").st_mode & 07777, 0640u);
  EXPECT_EQ(tmp.read("NEW.TXT"), bytesOf("list"));
}

// Giving a file away takes root, which is how the game files of a user end up saved by
// root; a user's own save never needs to change the owner.
class ReplaceFileOwner : public ::testing::Test {
 protected:
  // chown takes plain numbers, so no such account has to exist. User and group differ so that a
  // mix-up of the two would show.
  static constexpr uid_t kUser = 4321;
  static constexpr gid_t kGroup = 8765;
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another owner";
    tmp.write("SHIP.HST", "ships");
    ASSERT_EQ(::chown((tmp / "SHIP.HST").c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chmod((tmp / "SHIP.HST").c_str(), 0640), 0);
  }
  // Each test gets its own fixture object, and with it a fresh directory and SHIP.HST.
  TempDir tmp;
};

TEST_F(ReplaceFileOwner, ASaveByRootKeepsTheOwnerGroupAndMode) {
  ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS")));
  const auto st = statOf(tmp / "SHIP.HST");
  EXPECT_EQ(st.st_uid, kUser);
  EXPECT_EQ(st.st_gid, kGroup);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS"));
}

TEST_F(ReplaceFileOwner, AnOwnerThatCannotBeGivenIsKeptByWritingInPlace) {
  const auto before = statOf(tmp / "SHIP.HST");
  {
    // EPERM means the owner may not be given away, so the save turns to the existing file, which
    // has the right owner already.
    const auto hook = failing(FileStep::ChangeOwner, EPERM);
    ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more")));
  }
  const auto st = statOf(tmp / "SHIP.HST");
  EXPECT_EQ(st.st_ino, before.st_ino);
  EXPECT_EQ(st.st_uid, kUser);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});

  // Any other failure to set the owner is a failed save.
  FileError error;
  {
    const auto hook = failing(FileStep::ChangeOwner, EIO);
    EXPECT_FALSE(ReplaceFile(tmp / "SHIP.HST", bytesOf("x"), &error));
  }
  // EIO gets no such fallback: the step is reported and the content of the save above stays.
  EXPECT_EQ(error.step, FileStep::ChangeOwner);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});
}

TEST(ReplaceFile, ADirectoryThatAllowsNoNewFileGetsTheFileWrittenInPlace) {
  TempDir tmp;
  const test::StateHome state(tmp / "state");
  tmp.write("SHIP.HST", "ships");
  const auto before = statOf(tmp / "SHIP.HST");
  {
    const auto hook = failing(FileStep::CreateTemporary, EACCES);
    ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more")));
  }
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(statOf(tmp / "SHIP.HST").st_ino, before.st_ino);
  if (::geteuid() != 0) {
    // The same through a directory really made read-only (root writes into any).
    fs::create_directories(tmp / "state");
    fs::permissions(tmp.path(), fs::perms(0555));
    // The bytes are those of the save above, so the final content check holds whether or not this
    // branch runs. The result is checked only once the directory is writable again, which removing
    // the state directory needs too.
    const bool ok = ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more"));
    fs::permissions(tmp.path(), fs::perms(0755));
    EXPECT_TRUE(ok);
    fs::remove_all(tmp / "state");
  }

  // Neither a temporary nor the file itself: nothing changes, and a new file is not made.
  const ScopedFileStepHook hook([](FileStep s, const fs::path&) {
    return s == FileStep::CreateTemporary || s == FileStep::OpenForWriting ? EACCES : 0;
  });
  FileError error;
  EXPECT_FALSE(ReplaceFile(tmp / "SHIP.HST", bytesOf("x"), &error));
  // With no temporary possible, the save tries the file itself, so the second refusal is the one
  // reported. NEW.HST has no file to fall back on and reports CreateTemporary.
  EXPECT_EQ(error.step, FileStep::OpenForWriting);
  EXPECT_FALSE(ReplaceFile(tmp / "NEW.HST", bytesOf("x"), &error));
  EXPECT_EQ(error.step, FileStep::CreateTemporary);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});
}

TEST(ReplaceFile, OnlyARegularFileIsReplaced) {
  TempDir tmp;
  fs::create_directories(tmp / "dir.hst");
  // Opening a FIFO for writing normally waits for a reader, so a save that did not refuse it could
  // hang here.
  ASSERT_EQ(::mkfifo((tmp / "pipe.hst").c_str(), 0600), 0);
  for (const char* name : {"dir.hst", "pipe.hst"}) {
    SCOPED_TRACE(name);
    FileError error;
    EXPECT_FALSE(ReplaceFile(tmp / name, bytesOf("x"), &error));
    EXPECT_EQ(error.step, FileStep::OpenForWriting);
  }
  EXPECT_TRUE(fs::is_directory(tmp / "dir.hst"));
  EXPECT_TRUE(fs::is_fifo(tmp / "pipe.hst"));
  EXPECT_EQ(listing(tmp.path()), (std::vector<std::string>{"dir.hst", "pipe.hst"}));
  // A path through a regular file cannot be written either.
  tmp.write("file", "f");
  EXPECT_FALSE(ReplaceFile(tmp / "file" / "x", bytesOf("x")));
}

TEST(ReplaceFile, RemovesOnlyTheUnlockedLeftoversOfEarlierSavesOfTheFile) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Only the first row meets every condition: the file's own name between dots, exactly six
  // letters or digits, old and unlocked. For example, a1B2c has five characters, a1B2c3d seven,
  // and a1-2c3 a hyphen.
  const struct {
    const char* name;
    bool old;
    bool removed;
  } leftovers[] = {
      {".SHIP.HST.a1B2c3", true, true},
      {".SHIP.HST.Zz9Yy8", false, false},  // written after this process started
      {".SHIP.HST.LOCKED", true, false},   // its writer is still at work
      {".SHIP.HST.a1B2c", true, false},
      {".SHIP.HST.a1B2c3d", true, false},
      {".SHIP.HST.a1-2c3", true, false},
      {".PDATA.HST.a1B2c3", true, false},
      {"SHIP.HST.a1B2c3", true, false},
  };
  for (const auto& l : leftovers) {
    tmp.write(l.name, "partial");
    if (l.old) fs::last_write_time(tmp / l.name, old);
  }
  fs::create_directories(tmp / ".SHIP.HST.dir123");
  // The directory has a matching name and age, so only its type can be what spares it.
  fs::last_write_time(tmp / ".SHIP.HST.dir123", old);
  const int lock = ::open((tmp / ".SHIP.HST.LOCKED").c_str(), O_RDONLY);
  ASSERT_GE(lock, 0);
  // A flock lock belongs to the open file description, so it also holds against another open in
  // this same process. That lets the test play the other writer; the lock must last until the save
  // has returned.
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);

  ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS")));
  ::close(lock);

  for (const auto& l : leftovers) EXPECT_EQ(fs::exists(tmp / l.name), !l.removed) << l.name;
  EXPECT_TRUE(fs::is_directory(tmp / ".SHIP.HST.dir123"));
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS"));
}

}  // namespace
}  // namespace vt
