// A run without windows on the demo game: settings, the galaxy, and saving on a change of role.
#include "shell/session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "gamefiles/settings.h"
#include "platform/file_steps.h"
#include "platform/font_attributes.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::TempDir;

// Runs a session against a demo game in a temporary directory, with a fake prompter that supplies
// the answers and records the messages. A start goes in a fixed order: settings, then the galaxy,
// then the tables of the starting role, since each step uses what the one before put into the
// session. Most of the role tests then call ChangeRole and compare the host's files byte for byte,
// to see whether leaving the host wrote them and in which directory. The remaining tests damage a
// file or append settings before the start and look at the resulting state or message.
constexpr const char* kSaveQuestion = "Save ships, starbases & planets?";

class SessionOnDemo : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on a half-written
  // game.
  void SetUp() override { ASSERT_TRUE(demo::WriteDemoGame(dir.path())); }

  // Settings lines appended to the demo's VORTANIS.INI.
  void addSettings(const std::string& lines) {
    // The temporary stream closes at the end of the statement, so the lines are on disk before a
    // session reads them.
    std::ofstream(dir / "VORTANIS.INI", std::ios::app) << lines;
  }

  // The start-up up to the role's tables.
  Session& start() {
    // A second call replaces the session, which leaves references obtained from the earlier one
    // dangling.
    session = std::make_unique<Session>("VORTANIS.INI", dir.path());
    ReadSessionSettings(*session);
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    EXPECT_TRUE(ReadGalaxy(prompter, *session));
    ReadRoleFiles(prompter, *session, ChooseStartingRole(*session));
    return *session;
  }

  // The host's three table files in the directory, by name.
  std::map<std::string, Bytes> hostFiles(const std::string& directory) const {
    std::map<std::string, Bytes> files;
    // The names are joined by plain concatenation, so the directory must end in a slash.
    for (const std::string name : {"PDATA.HST", "BDATA.HST", "SHIP.HST"}) files[name] = dir.read(directory + name);
    return files;
  }

  // An edit of each of the host's three tables.
  static void editHostTables(GameState& g) {
    // One value changes in each table, so that a save alters the bytes of all three files.
    g.hPlanetData[0].wMines = 4321;
    g.hStarbases[0].wDefence = 321;
    g.hShips[0].wDamage = 21;
  }

  bool asked() const {
    // Searches the whole record, because a role change may show other messages as well.
    for (const auto& s : prompter.shown)
      if (s.text == kSaveQuestion) return true;
    return false;
  }

  TempDir dir;
  FakePrompter prompter;
  std::unique_ptr<Session> session;
};

TEST_F(SessionOnDemo, SettingTheHostDirectoryLaterNeverSavesTablesThatWereNotRead) {
  std::filesystem::remove(dir / "VORTANIS.INI");  // the host's files are not found
  const auto before = [&](const char* name) { return dir.read(std::string("host/") + name); };
  const auto pdata = before("PDATA.HST"), bdata = before("BDATA.HST"), ships = before("SHIP.HST");
  Session& s = start();
  GameState& g = s.map.game;
  ASSERT_EQ(g.iPlanetData, 0);
  ASSERT_EQ(g.iNumStarbases, 0);
  ASSERT_EQ(g.iShipCount, 0);

  // Player > Directories: the host directory is set and the host role taken again.
  ASSERT_TRUE(WritePlayerDirectory(s.ini, g, 0, (dir / "host").string()));
  // Messages from the start are dropped, so asked() sees only those of the role change.
  prompter.shown.clear();
  // Yes is held ready so that a question asked by mistake would lead to a save and show up in the
  // files compared below.
  prompter.answers = {Answer::Yes};
  ChangeRole(prompter, s, 0, {});

  EXPECT_FALSE(asked());
  EXPECT_EQ(dir.read("host/PDATA.HST"), pdata);
  EXPECT_EQ(dir.read("host/BDATA.HST"), bdata);
  EXPECT_EQ(dir.read("host/SHIP.HST"), ships);
  EXPECT_GT(g.iNumStarbases, 0);  // now read from the new directory
  EXPECT_GT(g.iShipCount, 0);
}

TEST_F(SessionOnDemo, LeavingTheHostSavesItsTablesWhereTheyWereReadFrom) {
  const auto original = hostFiles("host/");
  Session& s = start();
  GameState& g = s.map.game;
  ASSERT_EQ(g.iPlanetData, 0);
  // The second directory starts with identical files, so a save that followed the changed setting
  // instead of the place of reading would alter them.
  std::filesystem::copy(dir / "host", dir / "other");
  ASSERT_TRUE(WritePlayerDirectory(s.ini, g, 0, "other"));
  editHostTables(g);
  g.edited = {.galaxy = true, .planetData = true, .starbases = true, .ships = true};

  prompter.shown.clear();
  prompter.answers = {Answer::Yes};
  ChangeRole(prompter, s, 1, {});
  // The role's tables are read anew; the galaxy stays in memory as it was.
  EXPECT_EQ(g.edited, (EditedTables{.galaxy = true}));

  EXPECT_TRUE(asked());
  for (const auto& [name, bytes] : original) {
    EXPECT_NE(dir.read("host/" + name), bytes) << name;
    EXPECT_EQ(dir.read("other/" + name), bytes) << name;
  }
  ASSERT_EQ(g.iPlanetData, 1);
  EXPECT_FALSE(g.planetDataSource.readFor(0));

  // Between players, and back to the host, nothing is asked; leaving it again asks.
  prompter.shown.clear();
  ChangeRole(prompter, s, 2, {});
  ChangeRole(prompter, s, 0, {});
  EXPECT_FALSE(asked());
  prompter.answers = {Answer::No};
  // Nothing was edited since the return to the host, yet the question comes: it depends on leaving
  // the host, not on the edited flags.
  ChangeRole(prompter, s, 1, {});
  EXPECT_TRUE(asked());
}

TEST_F(SessionOnDemo, AHostSaveThatCannotWriteOneFileLeavesAllThreeAsTheyWere) {
  const auto original = hostFiles("host/");
  Session& s = start();
  editHostTables(s.map.game);
  // The disk is full when the last of the three files is written.
  const ScopedFileStepHook full([](FileStep step, const std::filesystem::path& file) {
    // A nonzero result makes that step fail with the given error; 0 lets the other files and steps
    // proceed.
    return step == FileStep::Write && file.filename() == "BDATA.HST" ? ENOSPC : 0;
  });
  prompter.shown.clear();
  prompter.answers = {Answer::Yes};
  ChangeRole(prompter, s, 1, {});
  EXPECT_TRUE(asked());
  EXPECT_EQ(hostFiles("host/"), original);
}

TEST_F(SessionOnDemo, AMissingGalaxyFileIsNamedOnTheSecondLine) {
  std::filesystem::remove(dir / "TORPSPEC.DAT");
  // The session is built by hand because start() expects the galaxy to be read successfully.
  Session s("VORTANIS.INI", dir.path());
  ReadSessionSettings(s);
  EXPECT_FALSE(ReadGalaxy(prompter, s));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text,
            "Cannot read Novarch main file(s).\nCannot open " + (dir / "TORPSPEC.DAT").string());
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Stop);
  EXPECT_TRUE(prompter.shown[0].options.systemModal);
}

TEST_F(SessionOnDemo, AnInvertedGalaxyRangeIsReplacedByTheDefaultAndReportedOnce) {
  // Range bytes 3000 to 1000 in x and y.
  Bytes xy = dir.read("XYPLAN.DAT");
  const std::uint8_t range[8] = {0xB8, 0x0B, 0xE8, 0x03, 0xB8, 0x0B, 0xE8, 0x03};
  // Records are 6 bytes long and the range lies in byte 4 of the first eight, low byte first:
  // offsets 4 and 10 hold 0xB8 and 0x0B, which make 0x0BB8 = 3000.
  for (std::size_t n = 0; n < 8; ++n) xy[n * 6 + 4] = range[n];
  dir.write("XYPLAN.DAT", xy);
  Session& s = start();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{szInvertedRange});
  const GameState& g = s.map.game;
  EXPECT_EQ(g.wGalaxyXFrom, 1000);
  EXPECT_EQ(g.wGalaxyXTo, 3000);
  EXPECT_EQ(g.wGalaxyYFrom, 1000);
  EXPECT_EQ(g.wGalaxyYTo, 3000);
}

TEST_F(SessionOnDemo, OffsetsFromTheSettingsAreClampedIntoTheGalaxyRange) {
  const GameState& range = start().map.game;
  // The limits are copied out because the loop calls start() again, which destroys the session
  // that range refers to.
  const std::int32_t xFrom = range.wGalaxyXFrom, xTo = range.wGalaxyXTo;
  const std::int32_t yFrom = range.wGalaxyYFrom, yTo = range.wGalaxyYTo;
  const struct {
    std::string x, y;
    std::int32_t xOffset, yOffset;
  } cases[] = {
      {"-2147483648", "300000000", xFrom, yTo},
      {"300000000", "-2147483648", xTo, yFrom},
      {std::to_string(xFrom + 7), std::to_string(yTo - 7), xFrom + 7, yTo - 7},
  };
  // Values beyond either end land on the nearest limit, while the last case, 7 inside the range,
  // comes back unchanged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x + " " + c.y);
    // The demo is written anew in each pass, before that pass appends its own settings section.
    ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
    addSettings("[Program settings]\nZoom factor=9\nX Offset=" + c.x + "\nY Offset=" + c.y + "\n");
    const DISPLAY_OPTIONS& d = start().map.DisplayOptions;
    EXPECT_EQ(d.xOffset, c.xOffset);
    EXPECT_EQ(d.yOffset, c.yOffset);
  }
}

TEST_F(SessionOnDemo, FontAttributesNotGivenKeepTheDescriptionsInitialValues) {
  struct Case {
    const char* lines;
    FontSpec font;
    Color colour;
  };
  // A short value fills fields from the left: "-9 600" sets two and the rest keep their initial
  // values. An empty value differs from an absent key: the first gives -13 and 500, the second -8,
  // 400 and 34. The last field is a hexadecimal colour with red in the low byte, so FF is RGB(255,
  // 0, 0).
  const Case cases[] = {
      {"Font attributes=-9 600\n", {-9, 600, false, 0, "Helvetica-Narrow"}, 0},
      {"Font attributes=\nFace name=Arial\n", {-13, 500, false, 0, "Arial"}, 0},
      {"", {-8, 400, false, 34, "Helvetica-Narrow"}, 0},  // the key's default value
      {"Font attributes=-10 700 1 18 FF\n", {-10, 700, true, 18, "Helvetica-Narrow"}, RGB(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
    addSettings(std::string("[Program settings]\n") + c.lines);
    Session s("VORTANIS.INI", dir.path());
    // Font and colour are filled by the settings step alone, so no galaxy or role files are read
    // here.
    ReadSessionSettings(s);
    EXPECT_EQ(s.map.mapFont, c.font);
    EXPECT_EQ(s.map.crColor, c.colour);
  }
}

}  // namespace
}  // namespace vt
