// The commands without a window, run as a user runs them on the demo game: their command
// lines and the failures of their writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "support/program_run.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Runs the built program as a process of its own on a demo game in a temporary directory, and
// checks its exit code, its two output streams and the files it leaves. Relative file names in the
// arguments end up in that directory, which is where wrote() looks. Across the tests, code 0 means
// success, 1 a failed write and 2 a refused command line.
class HeadlessCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    // A fatal failure in SetUp keeps the test body from running, so no test works on a
    // half-written game.
    ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  }
  test::ToolResult run(const std::vector<std::string>& args) const {
    return test::RunProgram(VT_VORTANIS_PROGRAM, args, dir.path());
  }
  // As from a terminal without any display: the window program could not start there.
  test::ToolResult runWithoutDisplay(const std::vector<std::string>& args) const {
    return test::RunProgramIn(test::EnvironmentWithoutDisplay(), VT_VORTANIS_PROGRAM, args, dir.path(), {});
  }
  bool wrote(const std::string& name) const { return std::filesystem::exists(dir / name); }

  test::TempDir dir;
};

TEST_F(HeadlessCommands, RefuseABadCommandLineAndWriteNothing) {
  // Each case pairs a command line with text expected on the error stream. 99999999999 is a number
  // but doesn't fit in 32 bits, and it is quoted back as typed. A path that exists without being a
  // file gets a different message from one that doesn't exist.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--print-map", "map.pdf", "11", "99999999999"}, "the pages are two page numbers, not 11 99999999999"},
      {{"--print-map", "map.pdf", "1a", "2"}, "the pages are two page numbers, not 1a 2"},
      {{"--print-map", "map.pdf", "--pages", "11"}, "unknown option --pages"},
      {{"--export-map", "map.png", "-r"}, "unknown option -r"},
      {{"--export-map", "map.png", "nosuch.ini"}, "The settings file nosuch.ini does not exist."},
      {{"--print-map", "map.pdf", "11", "12", "nosuch.ini"}, "The settings file nosuch.ini does not exist."},
      {{"--export-map", "map.png", "host"}, "The settings file host is not a file."},
      {{"--export-map", "map.png", "VORTANIS.INI", "x"}, "too many arguments"},
      {{"--print-map"}, "usage: vortanis --print-map FILE.pdf [FROM TO] [INI file]"},
      {{"--map", "VORTANIS.INI"}, "vortanis: unknown option --map\nusage: vortanis [INI file]"},
      {{"--game"}, "vortanis: --game needs a directory\nusage: vortanis --game DIR [INI file]"},
      {{"--game", "nosuch"}, "vortanis: nosuch: no such directory"},
      {{"--version", "x"}, "vortanis: --version takes no arguments"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const test::ToolResult r = runWithoutDisplay(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    // A search rather than a comparison, since the program may print more around the message.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(wrote("map.pdf") || wrote("map.png"));
  }
}

TEST_F(HeadlessCommands, AnswerHelpAndVersionWithoutADisplay) {
  // Help that was asked for goes to standard output with code 0, unlike the usage text after an
  // error.
  const test::ToolResult help = runWithoutDisplay({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  for (const char* form : {"usage: vortanis [INI file]\n", "vortanis --game DIR [INI file]\n",
                           "vortanis --export-map FILE [INI file]\n",
                           "vortanis --print-map FILE.pdf [FROM TO] [INI file]\n", "vortanis --help | --version\n"}) {
    // The forms are looked up one by one, so their order and indentation are free, but each must
    // end its line.
    EXPECT_NE(help.out.find(form), std::string::npos) << form;
  }
  const test::ToolResult version = runWithoutDisplay({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "vortanis (Vortanis) 2.02\n");
  EXPECT_EQ(version.err, "");
}

TEST_F(HeadlessCommands, TakeAPageRangeAndASettingsFileNamedInAnyCase) {
  // The range includes both ends: 11 to 12 is 2 pages. The settings file is given in lower case
  // although the other tests call it VORTANIS.INI, so a case-sensitive file system needs a lookup
  // that ignores case.
  const test::ToolResult print = run({"--print-map", "map.pdf", "11", "12", "vortanis.ini"});
  EXPECT_EQ(print.code, 0) << print.err;
  EXPECT_EQ(print.out, "2 pages of the map written to map.pdf\n");
  const test::ToolResult picture = run({"--export-map", "map.svg", "vortanis.ini"});
  EXPECT_EQ(picture.code, 0) << picture.err;
  EXPECT_TRUE(wrote("map.svg"));
}

// A full disk, through a link to the device that is always full.
TEST_F(HeadlessCommands, ReportAFailedWriteWithTheSystemsReason) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // The std::string copy makes the == below compare text; with const char* it would compare
  // addresses.
  for (const std::string command : {"--print-map", "--export-map"}) {
    SCOPED_TRACE(command);
    const std::string name = command == "--print-map" ? "full.pdf" : "full.png";
    std::filesystem::create_symlink("/dev/full", dir / name);
    const test::ToolResult r = run({command, name});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    // The expected reason comes from strerror, so the test doesn't depend on one C library's
    // wording.
    EXPECT_NE(r.err.find("vortanis: Cannot write " + name + ": " + std::strerror(ENOSPC) + "\n"),
              std::string::npos)
        << r.err;
    // The failed write must leave the output name as it was, neither deleting the link nor putting
    // a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
  }
}

}  // namespace
}  // namespace vt
