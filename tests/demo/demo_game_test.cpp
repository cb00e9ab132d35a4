// The demo game: deterministic, consistent, and read back whole by the game file readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "demo/demo_game.h"
#include "demo/demo_messages.h"
#include "support/fake_prompter.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/ship_files.h"
#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"
#include "messages/message_files.h"
#include "messages/packed_data.h"
#include "support/temp_dir.h"

namespace vt::demo {
namespace {

// The demo written to a fresh directory and loaded as the readers load a game.
class WrittenDemo : public ::testing::Test {
 protected:
  // Writes the demo with its default options, points the game at the host's and the three players'
  // directories and reads the galaxy. The roles' own files are left to LoadRole, as the tests need
  // different ones.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(WriteDemoGame(dir.path(), {}, &error)) << error;
    game.dir = GameDir(dir.path());
    for (int p = 1; p <= 3; ++p) game.dirs.szPlayerDir[p - 1] = PlayerDir(p);
    game.dirs.szZodiDir = kHostDir;
    ASSERT_EQ(ReadPlanets(game), 0);
  }

  // Loads the files of one role, 0 for the host or a player's number. These readers return 1 on
  // success, whereas ReadPlanets returns 0. A failed ASSERT leaves only this function, so the
  // calling test still runs on.
  void LoadRole(int role) {
    game.iPlanetData = role;
    ASSERT_EQ(ReadPlanetData(prompter, game, role), 1);
    ASSERT_EQ(ReadStarbaseData(prompter, game, role), 1);
    ASSERT_EQ(ReadTurn(prompter, game, role), 1);
    ASSERT_EQ(ReadShipData(prompter, game, role), 1);
  }

  test::TempDir dir;
  GameState game;
  test::FakePrompter prompter;
};

TEST(DemoGame, IsTheSameOnEveryBuild) {
  const DemoGame a = BuildDemoGame();
  const DemoGame b = BuildDemoGame();
  EXPECT_EQ(a.files, b.files);
  // Another seed has to give other files; otherwise a generator that ignored its seed would pass
  // the comparison above.
  EXPECT_NE(a.files, BuildDemoGame({.seed = 7}).files);
}

TEST_F(WrittenDemo, GalaxyCarriesItsRangeAndNameAndConsistentSpecifications) {
  EXPECT_EQ(GetHullCheckSum(game), kSpecCheckSum);
  EXPECT_EQ(game.wGalaxyXFrom, 800);
  EXPECT_EQ(game.wGalaxyXTo, 3200);
  EXPECT_EQ(game.wGalaxyYFrom, 900);
  EXPECT_EQ(game.wGalaxyYTo, 3100);
  EXPECT_EQ(GetGalaxyName(game), "The Vortanis demo nebula (synthetic)");
  // Six planets are unplaced. The loop below skips their coordinates but still collects their
  // names.
  EXPECT_EQ(GetNumPlan(game), "Placed 494 of 500");
  EXPECT_GT(game.iNumHull, 66);
  std::set<std::string> names;
  for (const PLANET& p : game.hPlanets) {
    names.insert(cString(p.szPlanetName));
    if (!p.bUnplaced) {
      EXPECT_GE(p.xCoord, game.wGalaxyXFrom);
      EXPECT_LE(p.yCoord, game.wGalaxyYTo);
    }
  }
  // The set drops duplicates, so a size of 500 means that no two planets share a name.
  EXPECT_EQ(names.size(), 500u);
  EXPECT_EQ(game.szRaceNames[2][1], "Quorrans");
}

TEST_F(WrittenDemo, HostFilesLoadWithMoreStarbasesThanTheOldTableHeld) {
  LoadRole(0);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(game.iNumPlanetData, 500);
  EXPECT_GT(game.iNumStarbases, 79);
  // More than 219, so at least 220 ships: 20 for each of 11 races.
  EXPECT_GT(game.iShipCount, 11 * 20 - 1);
  EXPECT_EQ(game.iTurn, 0);
}

TEST_F(WrittenDemo, PlayerFilesGiveOwnSeenAndPositionOnlyShips) {
  LoadRole(1);
  EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;
  EXPECT_EQ(game.iTurn, 12);
  // The table holds the own ships, then the targets, then the ships known by position.
  const auto targets = dir.read("player1/TARGET1.DAT");
  // The file starts with its ship count, low byte first. The shift binds tighter than the or, so
  // bytes 5 and 1 would give 5 + 256 = 261.
  const int seen = targets[0] | targets[1] << 8;
  int own = 0;
  while (own < game.iShipCount && game.hShips[own].wRace == 1) ++own;
  int named = 0;
  // Skipping the own ships and then the targets leaves those known by position alone. Their code
  // reads " ? ", and a hull type other than 0 marks one for which more was found.
  for (int s = own + seen; s < game.iShipCount; ++s) {
    EXPECT_EQ(fieldBytes(game.hShips[s].sCode), " ? ");
    named += game.hShips[s].wShipType != 0;  // completed from the captain's log
  }
  EXPECT_GE(own, 20);
  EXPECT_GT(seen, 0);
  EXPECT_GT(game.iShipCount - own - seen, 0);
  EXPECT_GT(named, 0);
  for (int p = 0; p < game.iNumPlanetData; ++p) EXPECT_EQ(game.hPlanetData[p].wOwner, 1);
}

TEST_F(WrittenDemo, WritersGivenWhatTheReadersReadReproduceEveryFile) {
  LoadRole(0);
  // Building again gives the bytes SetUp wrote, because the same default seed gives the same
  // files.
  const DemoGame built = BuildDemoGame();
  // Selects every save step, so that the galaxy, planet and ship files are all written again from
  // memory before the comparison.
  game.fSave = 0xFFFF;
  ASSERT_EQ(WritePlanets(prompter, game), 0);
  ASSERT_EQ(WriteStarbaseData(prompter, game, 0), 1);
  EXPECT_TRUE(prompter.shown.empty());
  for (const auto& [name, bytes] : built.files) EXPECT_EQ(dir.read(name), bytes) << name;
}

TEST_F(WrittenDemo, IncomingMessagesCarryReportsAndAPackedFile) {
  const auto file = dir.read("player2/MDATA2.DAT");
  EXPECT_FALSE(IsOutgoingLayout(file));
  const auto messages = ReadMessageFile(file);
  std::string all;
  std::vector<std::uint8_t> unpacked;
  for (const auto& m : messages) {
    all += DecodeMessageText(m.stored);
    if (const auto header = FindPackedHeader(m.stored)) {
      EXPECT_EQ(header->name, kPackedFileName);
      // The header holds the size of the whole packed file. Subtracting what is already unpacked
      // limits the last part to the bytes still due, and it needs the parts to come in order.
      const auto part = UnpackPart(m.stored, *header, header->bytes - unpacked.size());
      unpacked.insert(unpacked.end(), part.begin(), part.end());
    }
  }
  for (const char* report : {"Scanning our mines", "converted our torpedoes", "Enemy mine field detected",
                             "Distress call", "sensor sweep", "I have a feeling that", "Massive meteor impact"}) {
    EXPECT_NE(all.find(report), std::string::npos) << report;
  }
  const std::string content = PackedFileContent();
  EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), content);
  // Content larger than two parts needs at least three messages, so the joining above is really
  // exercised.
  EXPECT_GT(content.size(), 2 * kBytesPerPart);

  const auto outgoing = ReadMessageFile(dir.read("player2/MESS2.DAT"));
  ASSERT_EQ(outgoing.size(), 3u);
  EXPECT_EQ(outgoing[0].entry.lOffset, kOutgoingFirstOffset);
  EXPECT_EQ(outgoing[0].entry.iFrom, 2);
  // Holds each stored outgoing message to at most 615 bytes.
  for (const auto& m : outgoing) EXPECT_LE(m.stored.size(), 615u);
}

}  // namespace
}  // namespace vt::demo
