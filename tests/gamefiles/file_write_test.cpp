// Writing a game file in place: what the user is told when it fails.
#include "gamefiles/file_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/file_steps.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Makes WriteInPlace fail at a chosen step and checks the single message shown and what is left on
// disk. kFill is the callback that puts the three bytes "new" at offset 0, and a scoped hook
// supplies the error for one file step. The wording has to follow the state of the file:
// untouched, possibly half written, or not there at all.
const auto kFill = [](InPlaceFile& file) {
  const std::string text = "new";
  file.write(0, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
};

std::string text(const test::TempDir& dir, const std::string& name) {
  const auto bytes = dir.read(name);
  return std::string(bytes.begin(), bytes.end());
}

TEST(WriteInPlace, AFailedReplacementSaysTheFileWasLeftAsItWas) {
  test::TempDir dir;
  dir.write("PDATA.HST", "old");
  test::FakePrompter prompter;
  // The new content is complete by the time of the rename, and only this last step fails. The old
  // file has not been touched, so the message may say so.
  const ScopedFileStepHook hook([](FileStep s, const fs::path&) { return s == FileStep::Rename ? EIO : 0; });
  EXPECT_FALSE(WriteInPlace(prompter, GameDir(dir.path()), "PDATA.HST", "Cannot open %s.", kFill));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text,
            std::string("Cannot write PDATA.HST (") + std::strerror(EIO) + ").\nThe file was left as it was.");
  EXPECT_EQ(text(dir, "PDATA.HST"), "old");
}

TEST(WriteInPlace, AFailureWhileWritingInPlaceDoesNotClaimTheFileIsWhole) {
  test::TempDir dir;
  dir.write("SHIP.HST", "old");
  // A second link makes the write go to the file itself.
  fs::create_hard_link(dir / "SHIP.HST", dir / "SHIP.LNK");
  test::FakePrompter prompter;
  // With the hard link in place the failing write hits the original, so the message must not
  // promise that the old content is still there.
  const ScopedFileStepHook hook([](FileStep s, const fs::path&) { return s == FileStep::Write ? ENOSPC : 0; });
  EXPECT_FALSE(WriteInPlace(prompter, GameDir(dir.path()), "SHIP.HST", "Cannot open %s.", kFill));
  ASSERT_EQ(prompter.shown.size(), 1u);
  const std::string& shown = prompter.shown[0].text;
  EXPECT_NE(shown.find("may be incomplete"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("left as it was"), std::string::npos) << shown;
}

TEST(WriteInPlace, AMissingFileIsReportedWithItsNameAndNotCreated) {
  test::TempDir dir;
  test::FakePrompter prompter;
  // The file name takes the place of %s in the caller's text.
  EXPECT_FALSE(WriteInPlace(prompter, GameDir(dir.path()), "BDATA.HST", "Cannot open %s for writing.", kFill));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Cannot open BDATA.HST for writing.");
  EXPECT_FALSE(fs::exists(dir / "BDATA.HST"));
}

}  // namespace
}  // namespace vt
