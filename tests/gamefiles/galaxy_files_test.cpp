// The galaxy files: reading, the galaxy range and name, saving, label alignment and names.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "gamefiles/galaxy_files.h"
#include "galaxy_fixture.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::GalaxyFiles;
using test::SampleGalaxy;
using test::TempDir;

struct GalaxyDir {
  TempDir dir;
  GameState game;
  explicit GalaxyDir(const GalaxyFiles& files = SampleGalaxy()) {
    test::WriteFiles(dir, files);
    game.dir = GameDir(dir.path());
  }
};

std::string name(const GameState& game, int n) { return cString(game.hPlanets[static_cast<std::size_t>(n)].szPlanetName); }

TEST(ReadPlanets, ReadsNamesCoordinatesAndIdsOfEveryPlanet) {
  GalaxyDir g;
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(name(g.game, 0), "ABCDEFGHIJKLMNOPQRST");  // 20 characters fill the record
  EXPECT_EQ(name(g.game, 1), "");                      // 20 blanks
  EXPECT_EQ(name(g.game, 2), "Inner  blank name");     // inner blanks stay
  EXPECT_EQ(name(g.game, 499), "Star 500");
  for (int n = 0; n < kNumPlanets; ++n) {
    const PLANET& p = g.game.hPlanets[static_cast<std::size_t>(n)];
    ASSERT_EQ(p.ID, n + 1);
    ASSERT_EQ(p.xCoord, test::SampleX(n));
    ASSERT_EQ(p.yCoord, test::SampleY(n));
  }
}

TEST(ReadPlanets, LeavesRecordsThatShortFilesDoNotHoldEmpty) {
  GalaxyFiles files = SampleGalaxy();
  test::putText(files[szNamesFile], 20, 20, "Ve ga");
  files[szNamesFile].resize(23);  // one whole name and "Ve " of the next
  files[szCoordsFile].resize(9);  // one whole record and half of the next
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(name(g.game, 0), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(name(g.game, 1), "Ve");
  EXPECT_EQ(g.game.hPlanets[1].xCoord, test::SampleX(1));
  EXPECT_EQ(g.game.hPlanets[1].yCoord, 0xE8);  // only the low byte was there
  EXPECT_EQ(name(g.game, 2), "");
  EXPECT_EQ(g.game.hPlanets[2].xCoord, 0);
  EXPECT_EQ(g.game.hPlanets[2].ID, 3);
}

TEST(ReadPlanets, StandardGalaxyKeepsTheDefaultRangeAndName) {
  GalaxyDir g;
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(g.game.wGalaxyXFrom, 1000);
  EXPECT_EQ(g.game.wGalaxyXTo, 3000);
  EXPECT_EQ(g.game.wGalaxyYFrom, 1000);
  EXPECT_EQ(g.game.wGalaxyYTo, 3000);
  EXPECT_EQ(GetGalaxyName(g.game), "Standard galaxy created by ZODI.EXE.");
}

TEST(ReadPlanets, TakesTheRangeFromTheSpareBytesOfRecordsWithANonZeroDummyWord) {
  GalaxyFiles files = SampleGalaxy();
  Bytes& xy = files[szCoordsFile];
  const auto dummy = [&](int record, std::uint8_t char1, std::uint8_t unplaced) {
    xy[static_cast<std::size_t>(record - 1) * 6 + 4] = char1;
    xy[static_cast<std::size_t>(record - 1) * 6 + 5] = unplaced;
  };
  dummy(1, 0xF4, 0);  // x from 500
  dummy(2, 0x01, 0);
  dummy(3, 0x88, 0);  // x to 5000
  dummy(4, 0x13, 0);
  dummy(5, 0x00, 0);  // whole word 0: y from stays 1000, then + 512
  dummy(6, 0x02, 0);
  dummy(7, 0x00, 1);  // a removed planet: its 0 replaces y to, then + 4096
  dummy(8, 0x10, 0);
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(g.game.wGalaxyXFrom, 500);
  EXPECT_EQ(g.game.wGalaxyXTo, 5000);
  EXPECT_EQ(g.game.wGalaxyYFrom, 1512);
  EXPECT_EQ(g.game.wGalaxyYTo, 4096);
  EXPECT_EQ(g.game.hPlanets[6].bUnplaced, 1);
}

TEST(ReadPlanets, ReturnsOneWhenAnyOfTheEightFilesIsMissing) {
  for (const char* missing : {szTHullFile, szNamesFile, szCoordsFile, szHullFile, szBeamFile, szTorpFile,
                              szEngineFile, szRaceFile}) {
    GalaxyFiles files = SampleGalaxy();
    files.erase(missing);
    GalaxyDir g(files);
    EXPECT_EQ(ReadPlanets(g.game), 1) << missing;
  }
}

TEST(ReadPlanets, FindsFilesWhateverTheirCase) {
  GalaxyFiles files;
  for (auto& [file, bytes] : SampleGalaxy()) {
    std::string lower = file;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    files[lower] = bytes;
  }
  GalaxyDir g(files);
  EXPECT_EQ(ReadPlanets(g.game), 0);
}

TEST(GalaxyName, TravelsInTheSpareBytesWithTheRange) {
  GameState game = test::GridGalaxy();
  game.wGalaxyXFrom = 0x0102;
  game.wGalaxyXTo = 0x0304;
  game.wGalaxyYFrom = 0x0506;
  game.wGalaxyYTo = 0x0708;
  for (auto& p : game.hPlanets) p.Char1 = 0x77;
  SetGalaxyRangeAndName(game, "Spiral of Tor");
  const std::vector<int> range = {0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x08, 0x07};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(game.hPlanets[i].Char1, range[i]) << i;
  EXPECT_EQ(GetGalaxyName(game), "Spiral of Tor");
  EXPECT_EQ(game.hPlanets[8 + 13].Char1, 0);     // the NUL
  EXPECT_EQ(game.hPlanets[8 + 14].Char1, 0x77);  // behind it: as it was

  SetGalaxyRangeAndName(game, "");
  EXPECT_EQ(game.hPlanets[8].Char1, 0);
  EXPECT_EQ(GetGalaxyName(game), szDefaultGalaxyName);
}

TEST(GalaxyName, IsStoredUpTo198CharactersAndReadUpTo192) {
  GameState game = test::GridGalaxy();
  for (auto& p : game.hPlanets) p.Char1 = 'z';
  SetGalaxyRangeAndName(game, std::string(250, 'n'));
  EXPECT_EQ(game.hPlanets[8 + 197].Char1, 'n');
  EXPECT_EQ(game.hPlanets[8 + 198].Char1, 0);
  EXPECT_EQ(game.hPlanets[8 + 199].Char1, 'z');
  EXPECT_EQ(GetGalaxyName(game), std::string(192, 'n'));
}

// A player role makes the planet data and ship steps write nothing.
void saveAll(GameState& game, FakePrompter& prompter, int expected = 0) {
  game.iPlanetData = 3;
  game.fSave = 0xFFFF;
  EXPECT_EQ(WritePlanets(prompter, game), expected);
}

TEST(WritePlanets, WritesEveryFileBackByteForByte) {
  GalaxyFiles files = SampleGalaxy();
  Bytes& xy = files[szCoordsFile];
  for (std::size_t n = 0; n < 500; ++n) {
    xy[n * 6 + 4] = static_cast<std::uint8_t>(n * 7);             // range and name bytes
    xy[n * 6 + 5] = static_cast<std::uint8_t>(n % 5 ? 0 : n % 256);  // any non-zero removal flag
  }
  files[szHullFile].push_back(0xAB);  // a trailing partial record stays on disk
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  FakePrompter prompter;
  saveAll(g.game, prompter);
  EXPECT_TRUE(prompter.shown.empty());
  for (const auto& [file, bytes] : files) EXPECT_EQ(g.dir.read(file), bytes) << file;
}

TEST(WritePlanets, StoresChangedPlanetsSoThatTheyReadBack) {
  GalaxyDir g;
  ASSERT_EQ(ReadPlanets(g.game), 0);
  PLANET& p = g.game.hPlanets[41];
  setCString(p.szPlanetName, "Twenty characters ok");
  p.xCoord = 9990;
  p.yCoord = 10;
  p.Char1 = 0x5A;
  p.bUnplaced = 0x80;
  FakePrompter prompter;
  saveAll(g.game, prompter);

  GameState again;
  again.dir = g.game.dir;
  ASSERT_EQ(ReadPlanets(again), 0);
  const PLANET& q = again.hPlanets[41];
  EXPECT_EQ(cString(q.szPlanetName), "Twenty characters ok");
  EXPECT_EQ(q.xCoord, 9990);
  EXPECT_EQ(q.yCoord, 10);
  EXPECT_EQ(q.Char1, 0x5A);
  EXPECT_EQ(q.bUnplaced, 0x80);
}

TEST(WritePlanets, ReportsAMissingFileAndLeavesTheLaterStepsUndone) {
  struct Case {
    const char* missing;
    std::vector<const char*> written;    // changed in memory and written
    std::vector<const char*> untouched;  // changed in memory, not written
  };
  const std::vector<Case> cases = {
      {szCoordsFile, {}, {szNamesFile, szRaceFile, szHullFile}},
      {szRaceFile, {szNamesFile, szCoordsFile}, {szHullFile, szEngineFile}},
      {szBeamFile, {szNamesFile, szRaceFile, szHullFile}, {szTorpFile, szEngineFile}},
  };
  for (const Case& c : cases) {
    GalaxyFiles files = SampleGalaxy();
    GalaxyDir g(files);
    ASSERT_EQ(ReadPlanets(g.game), 0);
    std::filesystem::remove(g.dir / c.missing);
    g.game.hPlanets[0].xCoord = 1234;
    g.game.hPlanets[3].szPlanetName[0] = 'X';
    g.game.szRaceNames[0][0] = "Changed";
    g.game.hHullSpec[0].wMass = 999;
    g.game.Torp[0].wKill = 77;
    g.game.Engine[0].wCost = 55;
    FakePrompter prompter;
    saveAll(g.game, prompter, 1);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open " + std::string(c.missing) + " for writing."});
    for (const char* file : c.written) EXPECT_NE(g.dir.read(file), files[file]) << c.missing << ": " << file;
    for (const char* file : c.untouched) EXPECT_EQ(g.dir.read(file), files[file]) << c.missing << ": " << file;
  }
}

TEST(WritePlanets, WritesOnlyWhatTheSaveFlagsSelect) {
  GalaxyFiles files = SampleGalaxy();
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  g.game.hPlanets[0].xCoord = 1234;
  g.game.szRaceNames[0][0] = "Changed";
  g.game.Beam[0].wCost = 5;
  g.game.iPlanetData = 3;
  g.game.fSave = kSaveRaces;
  FakePrompter prompter;
  EXPECT_EQ(WritePlanets(prompter, g.game), 0);
  EXPECT_NE(g.dir.read(szRaceFile), files[szRaceFile]);
  EXPECT_EQ(g.dir.read(szCoordsFile), files[szCoordsFile]);
  EXPECT_EQ(g.dir.read(szBeamFile), files[szBeamFile]);
}

TEST(OrderPlanetNames, SetsTheLabelAwayFromTheNeighbour) {
  struct Case {
    const char* where;
    bool neighbour;
    int dx, dy;  // the neighbour's offset
    int align;
  };
  const Case cases[] = {
      {"none within 60", false, 0, 0, 8},     {"right and below", true, 30, -30, 10},
      {"right and above", true, 30, 30, 2},   {"left and below", true, -30, -30, 8},
      {"left and above", true, -30, 30, 0},   {"same x, below", true, 0, -40, 10},
  };
  for (const Case& c : cases) {
    GameState game = test::GridGalaxy();
    const PLANET& p = game.hPlanets[260];  // inside the grid, 80 units from its neighbours
    if (c.neighbour) {
      game.hPlanets[261].xCoord = static_cast<std::uint16_t>(p.xCoord + c.dx);
      game.hPlanets[261].yCoord = static_cast<std::uint16_t>(p.yCoord + c.dy);
    }
    OrderPlanetNames(game, 7);
    EXPECT_EQ(game.hPlanets[260].uiAlign, c.align) << c.where;
  }
}

TEST(OrderPlanetNames, MarksEqualNamesAsTheyAreMet) {
  GameState game = test::GridGalaxy();
  for (std::size_t n : {3, 10, 400}) setCString(game.hPlanets[n].szPlanetName, "Nova");
  OrderPlanetNames(game, 1);
  EXPECT_EQ(name(game, 3), "Nova");
  EXPECT_EQ(name(game, 10), "Nova I");
  EXPECT_EQ(name(game, 400), "Nova I I");
}

TEST(OrderPlanetNames, KeepsLongEqualNamesWithinTwentyCharactersAndDistinct) {
  struct Case {
    const char* what;
    std::vector<std::string> names;  // given to the first planets
  };
  const std::string n18(18, 'e'), n19(19, 'n'), n20(20, 't');
  const std::vector<Case> cases = {
      {"two of 19", {n19, n19}},
      {"three of 18", {n18, n18, n18}},
      {"three of 20", {n20, n20, n20}},
      {"a name its mark would take", {n20, n20, n20.substr(0, 18) + " I", n20.substr(0, 17) + " I2"}},
      {"fifty of 20", std::vector<std::string>(50, n20)},
      {"all 500 equal", std::vector<std::string>(500, n19)},
  };
  for (const Case& c : cases) {
    GameState game = test::GridGalaxy();
    for (std::size_t n = 0; n < c.names.size(); ++n) setCString(game.hPlanets[n].szPlanetName, c.names[n]);
    OrderPlanetNames(game, 1);
    std::set<std::string> seen;
    for (int n = 0; n < kNumPlanets; ++n) {
      EXPECT_LE(name(game, n).size(), 20u) << c.what;
      EXPECT_TRUE(seen.insert(name(game, n)).second) << c.what << ": " << name(game, n);
    }
    EXPECT_EQ(name(game, 0), c.names[0]) << c.what;
    EXPECT_EQ(name(game, 1).substr(0, 18), c.names[1].substr(0, 18)) << c.what;
  }
}

TEST(OrderPlanetNames, MovesCoincidentPlanetsByAtMostFiftyWithoutWrapping) {
  struct Case {
    std::uint16_t x, y;
  };
  for (const Case c : {Case{2000, 2000}, Case{20, 65530}}) {
    std::set<int> offsets;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
      GameState game = test::GridGalaxy();
      for (std::size_t n : {100, 300}) {
        game.hPlanets[n].xCoord = c.x;
        game.hPlanets[n].yCoord = c.y;
      }
      const GameState before = game;
      OrderPlanetNames(game, seed);
      EXPECT_EQ(game.hPlanets[100].xCoord, c.x);
      EXPECT_EQ(game.hPlanets[100].yCoord, c.y);
      const int dx = game.hPlanets[300].xCoord - c.x;
      const int dy = game.hPlanets[300].yCoord - c.y;
      EXPECT_GE(dx, std::max(-50, -c.x));
      EXPECT_LE(dx, 49);
      EXPECT_GE(dy, -50);
      EXPECT_LE(dy, std::min(49, 0xFFFF - c.y));
      offsets.insert(dx);
      for (std::size_t n = 0; n < 500; ++n) {
        if (n != 300) {
          ASSERT_EQ(game.hPlanets[n].xCoord, before.hPlanets[n].xCoord);
        }
      }
    }
    EXPECT_GT(offsets.size(), 8u);
  }
}

TEST(OrderPlanetNames, GivesTheSameResultForTheSameSeed) {
  GameState a = test::GridGalaxy();
  for (std::size_t n = 0; n < 40; ++n) {
    a.hPlanets[n].xCoord = 1500;
    a.hPlanets[n].yCoord = 1500;
  }
  GameState b = a;
  OrderPlanetNames(a, 99);
  OrderPlanetNames(b, 99);
  for (std::size_t n = 0; n < 40; ++n) {
    EXPECT_EQ(a.hPlanets[n].xCoord, b.hPlanets[n].xCoord);
    EXPECT_EQ(a.hPlanets[n].yCoord, b.hPlanets[n].yCoord);
  }
}

TEST(GetNumPlan, CountsThePlacedPlanets) {
  GameState game = test::GridGalaxy();
  EXPECT_EQ(GetNumPlan(game), "Placed 500 of 500");
  game.hPlanets[0].bUnplaced = 1;
  game.hPlanets[499].bUnplaced = 0xFF;
  EXPECT_EQ(GetNumPlan(game), "Placed 498 of 500");
}

}  // namespace
}  // namespace vt
