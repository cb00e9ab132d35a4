// VTBACKUP: usage, the turn-stamped destination name, the copy and its failures.
#include "tools/vtbackup/vtbackup.h"

#include <gtest/gtest.h>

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

// The text is compared whole, so its spelling and trailing spaces here have to match what the
// program prints, "execpt" included.
TEST(Vtbackup, PrintsTheUsageForFewerThanThreeArguments) {
  const std::string usage =
      "VTBACKUP - Backup Novarch 3.0 files. Version 1.0.\n\n"
      "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
      "Syntax      VTBACKUP <GEN??.DAT> <source> <destination>\n\n"
      "Description VTBACKUP performs a normal DOS-copy execpt that question marks\n"
      "            in the destination file are substituted by the turn number\n"
      "            obtained from GEN??.DAT. Wildcards are not allowed.\n\n"
      "Examples    The following example makes a copy of the outgoing messages:\n"
      "            VTBACKUP GEN1.DAT MESS1.DAT OUT1_?.OLD \n\n";
  // No argument at all, and two, the largest count that is still too few. "A" and "B" must not be
  // tried as files: stderr has to stay empty, and the usage goes to stdout although the exit
  // status is 1.
  for (const auto& args : {std::vector<std::string>{}, {"A", "B"}}) {
    const test::ToolResult r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, usage);
    EXPECT_EQ(r.err, "");
  }
}

TEST(Vtbackup, StampsEveryQuestionMarkWithTheTurnNumber) {
  const struct {
    const char* name;
    std::vector<unsigned char> turn;
    std::string pattern;
    std::string expected;
  } cases[] = {
      {"one mark", turnFile(12), "OUT1_?.OLD", "OUT1_12.OLD"},
      {"two marks", turnFile(12), "T??.BAK", "T1212.BAK"},
      {"no mark", turnFile(12), "PLAIN.BAK", "PLAIN.BAK"},
      {"signed word", turnFile(0xFFFF), "N?.BAK", "N-1.BAK"},
      {"word cut short", turnFile(12, 154), "S?.BAK", "S0.BAK"},
      {"no word at all", turnFile(12, 20), "E?.BAK", "E0.BAK"},
      {"name past 127 characters", turnFile(345), std::string(150, 'L') + "?",
       std::string(150, 'L') + "345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory for each case, since the count of entries at the end relies on nothing being
    // left from the case before.
    test::TempDir dir;
    dir.write("GEN1.DAT", c.turn);
    // The length is given because a plain literal would end at the zero byte: 8 + 1 + 5 + 1 = 15.
    // Neither that byte nor 0x1A, the end-of-file mark of DOS text files, may stop the copy.
    dir.write("MESS1.DAT", std::string("outgoing\0bytes\x1A", 15));
    const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                          (dir / c.pattern).string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read(c.expected), dir.read("MESS1.DAT"));
    // The turn file, the source and the copy. A fourth entry would be a leftover of the copying or
    // a second destination.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
  }
}

TEST(Vtbackup, OverwritesAnExistingDestinationWhole) {
  test::TempDir dir;
  dir.write("GEN2.DAT", turnFile(7));
  dir.write("MESS2.DAT", "new");
  // Far longer than the 3 new bytes, so a copy that failed to cut the old file would leave a tail
  // of 'o' behind.
  dir.write("OUT2_7.OLD", std::string(5000, 'o'));
  const test::ToolResult r = run({(dir / "GEN2.DAT").string(), (dir / "MESS2.DAT").string(),
                        (dir / "OUT2_?.OLD").string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(dir.read("OUT2_7.OLD"), dir.read("MESS2.DAT"));
}

TEST(Vtbackup, CopiesLargeFilesAndFindsInputsInAnyCase) {
  test::TempDir dir;
  std::vector<unsigned char> big(300000);
  for (std::size_t i = 0; i < big.size(); ++i) {
    // i * 31 alone repeats every 256 bytes, which would hide blocks that were swapped or written
    // twice. The slow term i / 977 shifts the pattern: byte 0 is 0, while byte 4096 is 4.
    big[i] = static_cast<unsigned char>(i * 31 + i / 977);
  }
  dir.write("GEN3.DAT", turnFile(40));
  dir.write("SHIP3.DAT", big);
  // Both inputs are named in lower case while the files on disk are in upper case.
  const test::ToolResult r = run({(dir / "gen3.dat").string(), (dir / "ship3.dat").string(),
                        (dir / "SHIP3_?.OLD").string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(dir.read("SHIP3_40.OLD"), big);
}

TEST(Vtbackup, ReportsEachFailureOnStandardError) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(9));
  dir.write("MESS1.DAT", "m");
  const std::string gen = (dir / "GEN1.DAT").string();
  const std::string mess = (dir / "MESS1.DAT").string();
  const std::string missing = (dir / "NONE.DAT").string();
  const std::string noDir = (dir / "nodir" / "OUT_?.OLD").string();
  // With turn 9 the pattern "DIR?" becomes the name of this directory, which cannot be replaced by
  // a file.
  std::filesystem::create_directories(dir / "DIR9");
  // The messages name the destination after the marks are filled in, OUT_9.OLD and not OUT_?.OLD.
  // "X" fills the third place where the turn file or the source is already at fault, so it must
  // not appear in the message.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"turn file", {missing, mess, "X"}, "Cannot open " + missing + " for reading.\n"},
      {"turn file is a directory", {dir.path().string(), mess, "X"},
       "Cannot open " + dir.path().string() + " for reading.\n"},
      {"source", {gen, missing, "X"}, "Cannot open " + missing + " for reading.\n"},
      {"destination", {gen, mess, noDir},
       "Cannot open " + (dir / "nodir" / "OUT_9.OLD").string() + " for writing.\n"},
      {"destination is a directory", {gen, mess, (dir / "DIR?").string()},
       "Cannot open " + (dir / "DIR9").string() + " for writing.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::ToolResult r = run(c.args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// A backup that another program holds open cannot be replaced (Windows refuses the rename):
// that is a destination that cannot be opened, and the backup stays whole.
TEST(Vtbackup, ABackupHeldByAnotherProgramCannotBeOpened) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(9));
  dir.write("MESS1.DAT", "messages");
  dir.write("OUT1_9.OLD", "the earlier backup");
  // Only the rename fails. The error number matters: EACCES here is reported as a destination that
  // cannot be opened, whereas ENOSPC at the same step, in the next test, is reported as an error
  // in copying.
  const ScopedFileStepHook hook([](FileStep s, const std::filesystem::path&) {
    return s == FileStep::Rename ? EACCES : 0;
  });
  const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                                  (dir / "OUT1_?.OLD").string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Cannot open " + (dir / "OUT1_9.OLD").string() + " for writing.\n");
  EXPECT_EQ(dir.text("OUT1_9.OLD"), "the earlier backup");
}

// A copy that fails part way (a full disk) or at its end is reported, and the backup of
// that name from before stays whole.
TEST(Vtbackup, ACopyThatFailsLeavesTheExistingBackupWhole) {
  // Each step fails in its own pass, with a new directory and a hook that ends with the pass. All
  // three must give the same message, even the rename, which comes once the data is written.
  for (const FileStep step : {FileStep::Write, FileStep::Sync, FileStep::Rename}) {
    test::TempDir dir;
    dir.write("GEN1.DAT", turnFile(9));
    dir.write("MESS1.DAT", std::string(100000, 'm'));
    dir.write("OUT1_9.OLD", "the earlier backup");
    const ScopedFileStepHook hook([step](FileStep s, const std::filesystem::path&) {
      return s == step ? ENOSPC : 0;
    });
    const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                                    (dir / "OUT1_?.OLD").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Error copying " + (dir / "MESS1.DAT").string() + " to " +
                         (dir / "OUT1_9.OLD").string() + ".\n");
    const std::string earlier = "the earlier backup";
    EXPECT_EQ(dir.read("OUT1_9.OLD"), std::vector<unsigned char>(earlier.begin(), earlier.end()));
    // The turn file, the source and the earlier backup: the unfinished copy must not stay beside
    // them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
  }
}

// A backup with a second link is written in place, so that both names see the copy.
TEST(Vtbackup, ABackupWithASecondLinkGetsTheCopyUnderBothNames) {
  test::TempDir dir;
  dir.write("GEN1.DAT", turnFile(6));
  dir.write("MESS1.DAT", "the new messages");
  // At 38 characters it is longer than the 16 of the new text, so writing in place must also
  // shorten the file.
  dir.write("OUT1_6.OLD", "an older copy, longer than the new one");
  // Renaming a new file over OUT1_6.OLD would part the two names and leave LINKED.OLD with the old
  // text; the last check would then fail.
  std::filesystem::create_hard_link(dir / "OUT1_6.OLD", dir / "LINKED.OLD");
  const test::ToolResult r = run({(dir / "GEN1.DAT").string(), (dir / "MESS1.DAT").string(),
                                  (dir / "OUT1_?.OLD").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(dir.read("OUT1_6.OLD"), dir.read("MESS1.DAT"));
  EXPECT_EQ(dir.read("LINKED.OLD"), dir.read("MESS1.DAT"));
}

TEST(Vtbackup, FindsDirectoriesAndFilesOfEveryArgumentInAnyCase) {
  test::TempDir dir;
  dir.write("player1/gen1.dat", turnFile(21));
  dir.write("player1/mess1.dat", "outgoing");
  // Already there in lower case: the upper-case pattern, filled in with 21, has to find this file
  // and replace its content.
  dir.write("player1/out1_21.old", "older copy");
  // The temporary directory keeps its true spelling; only the part after it differs in case and
  // separator.
  const std::string base = dir.path().string() + "/";
  const test::ToolResult r = run({base + "PLAYER1\\GEN1.DAT", base + "PLAYER1\\MESS1.DAT",
                                  base + "PLAYER1\\OUT1_?.OLD"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read("player1/out1_21.old"), dir.read("player1/mess1.dat"));
  // Still three files, so no OUT1_21.OLD was made beside the lower-case one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "player1"), {}), 3);
}

}  // namespace
}  // namespace vt
