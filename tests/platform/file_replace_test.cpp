// Safe replacement of a file: failures at each step, links, writing in place, files saved
// together.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_dir.h"
#include "platform/own_writes.h"
#include "file_test_helpers.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::failing;
using test::listing;
using test::TempDir;

// Runs single and grouped saves under hooks that record the file steps or make one fail, then
// checks content, inodes and what is left in the directory. A hook receives each step with a path
// and returns 0 to let it go on or an errno value to fail it. Files with one link are replaced by
// renaming a temporary, while a second hard link forces writing in place, where a failure has to
// be undone. The braces around a hook decide which saves it affects, so the checks after them run
// undisturbed.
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
    // Taken before the save: the same inode afterwards shows that the old file itself is still
    // there, not a copy with equal content.
    const auto before = StampOf(tmp / "PDATA.HST");
    FileError error;
    {
      const auto hook = failing(c.step, c.code);
      EXPECT_FALSE(ReplaceFile(tmp / "PDATA.HST", bytesOf("new and longer content"), &error));
    }
    EXPECT_EQ(error.step, c.step);
    EXPECT_EQ(error.code, c.code);
    // The target was never opened for new content on this route, so the error must not warn of a
    // damaged file, and its text is the plain errno message.
    EXPECT_FALSE(error.inPlace);
    EXPECT_EQ(error.text(), std::strerror(c.code));
    EXPECT_EQ(tmp.read("PDATA.HST"), bytesOf("old content"));
    EXPECT_EQ(StampOf(tmp / "PDATA.HST").inode, before.inode);
    EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"PDATA.HST"});
  }
}

TEST(ReplaceFile, RenamesAFlushedTemporaryAndFlushesTheDirectory) {
  TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  // Declared outside the hook's block because the hook writes to it by reference and the checks
  // read it after the hook is gone.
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
  // Content, mode and flush come before the rename, so the name never leads to unfinished data.
  // The hook is given the target's path, not the temporary's, and the directory's path for the
  // last step. The comparison is exact, so an extra or missing step fails it too.
  const std::vector<std::pair<FileStep, fs::path>> expected = {
      {FileStep::CreateTemporary, tmp / "SHIP.HST"}, {FileStep::Write, tmp / "SHIP.HST"},
      {FileStep::ChangeMode, tmp / "SHIP.HST"},      {FileStep::Sync, tmp / "SHIP.HST"},
      {FileStep::Rename, tmp / "SHIP.HST"},          {FileStep::SyncDirectory, tmp.path()},
  };
  EXPECT_EQ(steps, expected);
}

TEST(ReplaceFile, AFileWithSeveralLinksIsWrittenInPlaceForAllOfThem) {
  TempDir tmp;
  // The old content has 20 bytes and the new one 5, so without a truncation the old tail would
  // remain.
  tmp.write("game/PDATA.HST", "a longer old content");
  // Renaming over one name would leave the other on the old inode with the old content, so both
  // names are read back below.
  fs::create_hard_link(tmp / "game" / "PDATA.HST", tmp / "copy.hst");
  ASSERT_TRUE(ReplaceFile(tmp / "game" / "PDATA.HST", bytesOf("short")));
  EXPECT_EQ(tmp.read("game/PDATA.HST"), bytesOf("short"));
  EXPECT_EQ(tmp.read("copy.hst"), bytesOf("short"));
  EXPECT_EQ(StampOf(tmp / "copy.hst").inode, StampOf(tmp / "game" / "PDATA.HST").inode) << "no longer linked";
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"PDATA.HST"});

  // A bare name in the working directory, as the tools are given one.
  const fs::path cwd = fs::current_path();
  // The working directory belongs to the whole process, so it is restored before the result is
  // checked. A bare name has an empty parent path, yet the save still has to work in the right
  // directory.
  fs::current_path(tmp / "game");
  const bool relative = ReplaceFile("PDATA.HST", bytesOf("relative"));
  fs::current_path(cwd);
  EXPECT_TRUE(relative);
  EXPECT_EQ(tmp.read("copy.hst"), bytesOf("relative"));
  EXPECT_EQ(listing(tmp / "game"), std::vector<std::string>{"PDATA.HST"});
}

TEST(ReplaceFile, AFailureWhileWritingInPlaceGivesTheFileItsOldBytesBack) {
  // Each of these steps of a write in place is made to fail in turn, on a fresh file with a second
  // link.
  for (const FileStep step : {FileStep::Write, FileStep::Truncate, FileStep::Sync}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempDir tmp;
    tmp.write("SHIP.HST", "ships");
    fs::create_hard_link(tmp / "SHIP.HST", tmp / "other");
    FileError error;
    {
      // Only the write of the new content fails: the old bytes go back at once.
      int calls = 0;
      // The counter moves only when the step matches, so the first matching call fails and later
      // ones pass, including those of the rollback.
      const ScopedFileStepHook hook([&](FileStep s, const fs::path&) { return s == step && calls++ == 0 ? EIO : 0; });
      EXPECT_FALSE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more"), &error));
    }
    EXPECT_EQ(error.step, step);
    // With the old bytes back in place, the file is whole and the flag stays false even though the
    // save failed.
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
    // Read through ReadWholeFile, since this is the read that rolls the journal back, and only
    // after the hook has gone, as the rollback needs the same steps to succeed.
    EXPECT_EQ(ReadWholeFile(tmp / "SHIP.HST", kReadLimit), bytesOf("ships"));
    EXPECT_EQ(listing(tmp.path()), (std::vector<std::string>{"SHIP.HST", "other"}));
  }
}

// Three files saved together; PDATA.HST has a second link, so it is written in place.
struct SavedTogether {
  // Each file starts as "old " plus its name, so a leftover old content also shows which file it
  // belongs to.
  SavedTogether() {
    for (const char* name : names) tmp.write(name, std::string("old ") + name);
    fs::create_hard_link(tmp / "PDATA.HST", tmp / "pdata.link");
  }
  // The order here fixes the index given back in failed: 0 for PLANET.NM, 1 for PDATA.HST, 2 for
  // XYPLAN.DAT. The file written in place sits between the two that are renamed.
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
  // base() of a reverse iterator points one past the element found, hence the 1 taken off: a match
  // at index 4 gives 5 - 1 = 4.
  const auto last = [&](FileStep step, const std::string& name) {
    return std::find(steps.rbegin(), steps.rend(), std::pair(step, name)).base() - steps.begin() - 1;
  };
  const auto firstRename = first(FileStep::Rename);
  // If a rename came before another file's flush, a failure of that flush would leave the group
  // half old and half new.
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
    // A value outside 0 to 2, so an index that was never set cannot pass for a right one.
    std::size_t failed = 99;
    {
      // The step fails once: what undoes the save runs.
      bool hit = false;
      const ScopedFileStepHook hook([&](FileStep s, const fs::path& p) {
        // The name is searched for inside the file name because a journal's name only contains it.
        // Once hit is set, every later step passes, so the undo is not disturbed.
        if (hit || s != c.step || p.filename().string().find(c.file) == std::string::npos) return 0;
        hit = true;
        return ENOSPC;
      });
      EXPECT_FALSE(files.save(&error, &failed));
    }
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(error.step, c.step);
    EXPECT_FALSE(error.inPlace);
    // All three files are compared, not just the failing one, since a group must stay old as a
    // whole.
    for (const char* name : SavedTogether::names) EXPECT_EQ(files.content(name), std::string("old ") + name);
    EXPECT_EQ(listing(files.tmp.path()),
              (std::vector<std::string>{"PDATA.HST", "PLANET.NM", "XYPLAN.DAT", "pdata.link"}));
  }
}

}  // namespace
}  // namespace vt
