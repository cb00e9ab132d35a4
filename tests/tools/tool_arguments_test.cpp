// Every program's command line, tried on the built programs as a user would, without a
// display: --help and --version answer on stdout, a wrong command line is told on stderr,
// and "-" reads the standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "lib/app_names.h"
#include "platform/game_dir.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Any exit status but 0, where the program's own number is not fixed.
constexpr int kAnyFailure = -2;

struct Row {
  std::string program;
  std::vector<std::string> args;
  int code;             // the exit status, or kAnyFailure
  std::string out;      // what stdout starts with (in any case); "" when it must be empty
  std::string errHas;   // what stderr holds; "" when it must be empty
};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string programPath(const std::string& name) {
  if (name == "vtmail") return VT_VTMAIL_PROGRAM;
  if (name == "vtbackup") return VT_VTBACKUP_PROGRAM;
  if (name == "vtfleet") return VT_VTFLEET_PROGRAM;
  if (name == "vtexport") return VT_VTEXPORT_PROGRAM;
  if (name == "vtclipview") return VT_VTCLIPVIEW_PROGRAM;
  return VT_VORTANIS_PROGRAM;
}

test::ToolResult runWithoutDisplay(const std::string& program,
                                   const std::vector<std::string>& args,
                                   const std::filesystem::path& dir, const std::string& input = {}) {
  return test::RunProgramIn(test::EnvironmentWithoutDisplay(), programPath(program), args, dir,
                            input);
}

// The rows every program has: --help, --version and an option it does not know.
std::vector<Row> commonRows(const std::string& program, const std::string& helpStart,
                            int misuse) {
  return {{program, {"--help"}, 0, helpStart, ""},
          {program, {"--version"}, 0, VersionLine(program), ""},
          {program, {"--bogus"}, misuse, "", "--bogus"}};
}

void checkRows(const std::vector<Row>& rows) {
  test::TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.program + (row.args.empty() ? "" : " " + row.args.front()));
    const test::ToolResult r = runWithoutDisplay(row.program, row.args, dir.path());
    if (row.code == kAnyFailure) {
      EXPECT_NE(r.code, 0);
      EXPECT_NE(r.code, -1) << "it did not end by itself";
    } else {
      EXPECT_EQ(r.code, row.code);
    }
    if (row.out.empty() && row.code != 0) {
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_TRUE(lower(r.out).starts_with(lower(row.out))) << r.out;
    }
    if (row.errHas.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(row.errHas), std::string::npos) << r.err;
    }
  }
}

TEST(ToolArguments, EveryToolAnswersHelpAndVersionAndTellsAWrongCommandLineOnStderr) {
  std::vector<Row> rows;
  const struct {
    const char* name;
    const char* helpStart;
  } tools[] = {
      {"vtmail", "VTMAIL - "},     {"vtbackup", "VTBACKUP - "},     {"vtfleet", "VTFLEET - "},
      {"vtexport", "VTEXPORT - "}, {"vtclipview", "vtclipview - "},
  };
  for (const auto& t : tools) {
    const std::vector<Row> common = commonRows(t.name, t.helpStart, 1);
    rows.insert(rows.end(), common.begin(), common.end());
  }
  const std::vector<Row> wrong = {
      // A word too many: the first one not taken is named.
      {"vtmail", {"MDATA1.DAT", "EXTRA"}, 1, "", "'EXTRA'"},
      {"vtfleet", {"SHIP.HST", "EXTRA"}, 1, "", "'EXTRA'"},
      {"vtbackup", {"GEN1.DAT", "MESS1.DAT", "OUT1_?.OLD", "EXTRA"}, 1, "", "'EXTRA'"},
      {"vtexport", {"A.INI", "B.INI"}, 1, "", "'B.INI'"},
      // An option's value it does not take, or no value at all.
      {"vtexport", {"--role", "12", "--what", "ships"}, 1, "", "'12'"},
      {"vtexport", {"--what", "fleets"}, 1, "", "'fleets'"},
      {"vtexport", {"--format"}, 1, "", "'--format'"},
      // Qt's own options pass; what is left is the viewer's to refuse.
      {"vtclipview", {"-platform", "offscreen", "EXTRA"}, 1, "", "'EXTRA'"},
      // After "--" an option's name is a file name.
      {"vtfleet", {"--", "--help"}, 1, "", "Cannot open --HELP for reading."},
      // Without the file the usage text goes to stdout, as it always has.
      {"vtmail", {}, 1, "VTMAIL - Write Novarch 3.0 messages.", ""},
      {"vtfleet", {}, 1, "VTFLEET - Lists the ships", ""},
      {"vtbackup", {"GEN1.DAT", "MESS1.DAT"}, 1, "VTBACKUP - Backup", ""},
  };
  rows.insert(rows.end(), wrong.begin(), wrong.end());
  checkRows(rows);
}

// The window program answers the same without opening its window.
TEST(ToolArguments, VortanisAnswersHelpAndVersionWithoutADisplay) {
  checkRows(commonRows("vortanis", "", kAnyFailure));
  test::TempDir dir;
  EXPECT_NE(lower(runWithoutDisplay("vortanis", {"--help"}, dir.path()).out).find("usage"),
            std::string::npos);
}

TEST(ToolArguments, ADashReadsTheFileFromTheStandardInput) {
  test::TempDir dir;
  ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  const struct {
    const char* program;
    const char* file;
  } cases[] = {
      {"vtmail", "player1/MDATA1.DAT"},
      {"vtmail", "player1/MESS1.DAT"},  // outgoing, told by its content alone
      {"vtfleet", "host/SHIP.HST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const test::ToolResult named = runWithoutDisplay(c.program, {c.file}, dir.path());
    ASSERT_EQ(named.code, 0) << named.err;
    const auto bytes = dir.read(c.file);
    const test::ToolResult piped =
        runWithoutDisplay(c.program, {"-"}, dir.path(), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(piped.code, 0);
    EXPECT_EQ(piped.out, named.out);
    EXPECT_EQ(piped.err, "");
  }
}

TEST(ToolArguments, VtmailRefusesAStandardInputLargerThanAMessageFile) {
  test::TempDir dir;
  ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  const test::ToolResult r =
      runWithoutDisplay("vtmail", {"-"}, dir.path(), std::string(kReadLimit + 1, '\0'));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Cannot read the standard input: it holds more than 64 MiB.\n");
}

}  // namespace
}  // namespace vt
