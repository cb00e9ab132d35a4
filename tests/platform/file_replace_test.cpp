// Safe replacement of a file: failures at each step, owner and mode, links, writing in
// place, leftovers of killed saves.
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_dir.h"
#include "support/state_home.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat statOf(const fs::path& p) {
  struct stat st{};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

// A hook that fails one step with one errno value.
ScopedFileStepHook failing(FileStep step, int code) {
  return ScopedFileStepHook([step, code](FileStep s, const fs::path&) { return s == step ? code : 0; });
}

TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporary) {
  const struct {
    const char* name;
    FileStep step;
    int code;
  } cases[] = {
      {"temporary file cannot be made", FileStep::CreateTemporary, ENOSPC},
      {"disk full while writing", FileStep::Write, ENOSPC},
      {"mode cannot be set", FileStep::ChangeMode, EIO},
      {"flush fails", FileStep::Sync, EIO},
      {"rename fails", FileStep::Rename, EXDEV},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    tmp.write("PDATA.HST", "old content");
    const auto before = statOf(tmp / "PDATA.HST");
    FileError error;
    {
      const auto hook = failing(c.step, c.code);
      EXPECT_FALSE(ReplaceFile(tmp / "PDATA.HST", bytesOf("new and longer content"), &error));
    }
    EXPECT_EQ(error.step, c.step);
    EXPECT_EQ(error.code, c.code);
    EXPECT_FALSE(error.inPlace);
    EXPECT_EQ(error.text(), std::strerror(c.code));
    EXPECT_EQ(tmp.read("PDATA.HST"), bytesOf("old content"));
    EXPECT_EQ(statOf(tmp / "PDATA.HST").st_ino, before.st_ino);
    EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"PDATA.HST"});
  }
}

TEST(ReplaceFile, RenamesAFlushedTemporaryAndFlushesTheDirectory) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  std::vector<std::pair<FileStep, fs::path>> steps;
  {
    const ScopedFileStepHook hook([&](FileStep s, const fs::path& p) {
      steps.emplace_back(s, p);
      return s == FileStep::SyncDirectory ? EIO : 0;
    });
    // The file holds its new content once renamed: a directory that cannot be flushed
    // does not turn the save into a failure.
    ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS")));
  }
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS"));
  const std::vector<std::pair<FileStep, fs::path>> expected = {
      {FileStep::CreateTemporary, tmp / "SHIP.HST"}, {FileStep::Write, tmp / "SHIP.HST"},
      {FileStep::ChangeMode, tmp / "SHIP.HST"},      {FileStep::Sync, tmp / "SHIP.HST"},
      {FileStep::Rename, tmp / "SHIP.HST"},          {FileStep::SyncDirectory, tmp.path()},
  };
  EXPECT_EQ(steps, expected);
}

TEST(ReplaceFile, KeepsTheModeAndGivesANewFileTheUsualPermissions) {
  TempDir tmp;
  tmp.write("GEN.HST", "turn");
  fs::permissions(tmp / "GEN.HST", fs::perms(02640));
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
  static constexpr uid_t kUser = 4321;
  static constexpr gid_t kGroup = 8765;
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another owner";
    tmp.write("SHIP.HST", "ships");
    ASSERT_EQ(::chown((tmp / "SHIP.HST").c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chmod((tmp / "SHIP.HST").c_str(), 0640), 0);
  }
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
  EXPECT_EQ(error.step, FileStep::ChangeOwner);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});
}

TEST(ReplaceFile, AFileWithSeveralLinksIsWrittenInPlaceForAllOfThem) {
  TempDir tmp;
  tmp.write("game/PDATA.HST", "a longer old content");
  fs::create_hard_link(tmp / "game" / "PDATA.HST", tmp / "copy.hst");
  ASSERT_TRUE(ReplaceFile(tmp / "game" / "PDATA.HST", bytesOf("short")));
  EXPECT_EQ(tmp.read("game/PDATA.HST"), bytesOf("short"));
  EXPECT_EQ(tmp.read("copy.hst"), bytesOf("short"));
  EXPECT_EQ(fs::hard_link_count(tmp / "copy.hst"), 2u);
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"PDATA.HST"});

  // A bare name in the working directory, as the tools are given one.
  const fs::path cwd = fs::current_path();
  fs::current_path(tmp / "game");
  const bool relative = ReplaceFile("PDATA.HST", bytesOf("relative"));
  fs::current_path(cwd);
  EXPECT_TRUE(relative);
  EXPECT_EQ(tmp.read("copy.hst"), bytesOf("relative"));
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"PDATA.HST"});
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
  EXPECT_EQ(error.step, FileStep::OpenForWriting);
  EXPECT_FALSE(ReplaceFile(tmp / "NEW.HST", bytesOf("x"), &error));
  EXPECT_EQ(error.step, FileStep::CreateTemporary);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});
}

TEST(ReplaceFile, AFailureWhileWritingInPlaceGivesTheFileItsOldBytesBack) {
  for (const FileStep step : {FileStep::Write, FileStep::Truncate, FileStep::Sync}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempDir tmp;
    tmp.write("SHIP.HST", "ships");
    fs::create_hard_link(tmp / "SHIP.HST", tmp / "other");
    FileError error;
    {
      // Only the write of the new content fails: the old bytes go back at once.
      int calls = 0;
      const ScopedFileStepHook hook([&](FileStep s, const fs::path&) { return s == step && calls++ == 0 ? EIO : 0; });
      EXPECT_FALSE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more"), &error));
    }
    EXPECT_EQ(error.step, step);
    EXPECT_FALSE(error.inPlace);
    EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("ships"));
    {
      // Every such step fails, the rollback's too: the file may be incomplete until the
      // journal is rolled back by the next read.
      const auto hook = failing(step, EIO);
      EXPECT_FALSE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more"), &error));
    }
    EXPECT_EQ(error.step, step);
    EXPECT_TRUE(error.inPlace);
    EXPECT_NE(error.text().find("may be incomplete"), std::string::npos) << error.text();
    EXPECT_EQ(ReadWholeFile(tmp / "SHIP.HST", kReadLimit), bytesOf("ships"));
    EXPECT_EQ(listing(tmp.path()), (std::vector<std::string>{"SHIP.HST", "other"}));
  }
}

TEST(ReplaceFile, OnlyARegularFileIsReplaced) {
  TempDir tmp;
  fs::create_directories(tmp / "dir.hst");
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
  fs::last_write_time(tmp / ".SHIP.HST.dir123", old);
  const int lock = ::open((tmp / ".SHIP.HST.LOCKED").c_str(), O_RDONLY);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);

  ASSERT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS")));
  ::close(lock);

  for (const auto& l : leftovers) EXPECT_EQ(fs::exists(tmp / l.name), !l.removed) << l.name;
  EXPECT_TRUE(fs::is_directory(tmp / ".SHIP.HST.dir123"));
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS"));
}

// Three files saved together; PDATA.HST has a second link, so it is written in place.
struct SavedTogether {
  SavedTogether() {
    for (const char* name : names) tmp.write(name, std::string("old ") + name);
    fs::create_hard_link(tmp / "PDATA.HST", tmp / "pdata.link");
  }
  bool save(FileError* error = nullptr, std::size_t* failed = nullptr) {
    const std::vector<FileContent> files = {{tmp / "PLANET.NM", names_},
                                            {tmp / "PDATA.HST", planets_},
                                            {tmp / "XYPLAN.DAT", coords_}};
    return ReplaceFiles(files, error, failed);
  }
  std::string content(const char* name) const {
    const auto bytes = tmp.read(name);
    return {bytes.begin(), bytes.end()};
  }

  static constexpr const char* names[] = {"PLANET.NM", "PDATA.HST", "XYPLAN.DAT"};
  TempDir tmp;
  std::vector<std::uint8_t> names_ = bytesOf("new names");
  std::vector<std::uint8_t> planets_ = bytesOf("new planet data");
  std::vector<std::uint8_t> coords_ = bytesOf("new coordinates");
};

TEST(ReplaceFiles, WritesAndFlushesEveryFileBeforeTheFirstRename) {
  SavedTogether files;
  std::vector<std::pair<FileStep, std::string>> steps;
  {
    const ScopedFileStepHook hook([&](FileStep s, const fs::path& p) {
      steps.emplace_back(s, p.filename().string());
      return 0;
    });
    ASSERT_TRUE(files.save());
  }
  const auto first = [&](FileStep step) {
    return std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.first == step; }) - steps.begin();
  };
  const auto last = [&](FileStep step, const std::string& name) {
    return std::find(steps.rbegin(), steps.rend(), std::pair(step, name)).base() - steps.begin() - 1;
  };
  const auto firstRename = first(FileStep::Rename);
  EXPECT_LT(last(FileStep::Sync, "PLANET.NM"), firstRename);
  EXPECT_LT(last(FileStep::Sync, "XYPLAN.DAT"), firstRename);
  EXPECT_LT(last(FileStep::Sync, "PDATA.HST"), firstRename);  // written in place
  EXPECT_EQ(files.content("PLANET.NM"), "new names");
  EXPECT_EQ(files.content("pdata.link"), "new planet data");
  EXPECT_EQ(files.content("XYPLAN.DAT"), "new coordinates");
  EXPECT_EQ(listing(files.tmp.path()),
            (std::vector<std::string>{"PDATA.HST", "PLANET.NM", "XYPLAN.DAT", "pdata.link"}));
}

TEST(ReplaceFiles, AFailureBeforeTheRenamesLeavesEveryFileAsItWasAndNoTemporary) {
  const struct {
    const char* file;  // whose step fails (a journal is named after its file)
    FileStep step;
    std::size_t failed;
  } cases[] = {
      {"PLANET.NM", FileStep::Write, 0},
      {"PDATA.HST", FileStep::CreateJournal, 1},
      {"PDATA.HST", FileStep::Write, 1},
      {"XYPLAN.DAT", FileStep::CreateTemporary, 2},
      {"XYPLAN.DAT", FileStep::Write, 2},
      {"XYPLAN.DAT", FileStep::Sync, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " step " + std::to_string(static_cast<int>(c.step)));
    SavedTogether files;
    FileError error;
    std::size_t failed = 99;
    {
      // The step fails once: what undoes the save runs.
      bool hit = false;
      const ScopedFileStepHook hook([&](FileStep s, const fs::path& p) {
        if (hit || s != c.step || p.filename().string().find(c.file) == std::string::npos) return 0;
        hit = true;
        return ENOSPC;
      });
      EXPECT_FALSE(files.save(&error, &failed));
    }
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(error.step, c.step);
    EXPECT_FALSE(error.inPlace);
    for (const char* name : SavedTogether::names) EXPECT_EQ(files.content(name), std::string("old ") + name);
    EXPECT_EQ(listing(files.tmp.path()),
              (std::vector<std::string>{"PDATA.HST", "PLANET.NM", "XYPLAN.DAT", "pdata.link"}));
  }
}

}  // namespace
}  // namespace vt
