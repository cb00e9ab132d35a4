// The save sequence: the checksum question, the galaxy name in the planet records, the write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/race_names.h"
#include "lib/fixed_text.h"
#include "shell/save_sequence.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::TempDir;

// A host game whose galaxy, planet data and race name files lie in a temporary directory;
// every planet stands apart, so ordering the names changes nothing but the label sides.
struct SavedGame {
  // Members are destroyed in reverse order, so the directory, declared first, outlives the map and
  // prompter that work with it.
  TempDir dir;
  StarMap map;
  FakePrompter prompter;
  // The bytes as first written, kept so that a test can tell whether a file was rewritten, or put
  // a removed file back.
  Bytes names, coords, pdata, races;

  SavedGame() {
    GameState& game = map.game;
    game.dir = GameDir(dir.path());
    for (int n = 0; n < kNumPlanets; ++n) {
      PLANET& p = game.hPlanets[static_cast<std::size_t>(n)];
      setCString(p.szPlanetName, "World " + std::to_string(n + 1));
      // Rows of 25 planets, 80 units apart both ways: index 26 lies at x 1080, y 1080. The spacing
      // must stay above the 60 units within which planets count as neighbours for the labels.
      p.xCoord = static_cast<std::uint16_t>(1000 + 80 * (n % 25));
      p.yCoord = static_cast<std::uint16_t>(1000 + 80 * (n / 25));
      p.ID = static_cast<std::int16_t>(n + 1);
    }
    game.szRaceNames[0] = {"The Solar Federation", "The Feds", "Fed"};
    names = PlanetNamesImage(game);
    coords = PlanetCoordsImage(game);
    pdata = Bytes(2, 0);
    races = RaceNamesImage(game.szRaceNames);
    dir.write(szNamesFile, names);
    dir.write(szCoordsFile, coords);
    dir.write("PDATA.HST", pdata);
    dir.write(szRaceFile, races);
  }

  // PDATA.HST is not compared here.
  bool unchanged() const {
    return dir.read(szNamesFile) == names && dir.read(szCoordsFile) == coords &&
           dir.read(szRaceFile) == races;
  }
};

TEST(RunSaveSequence, AsksForAZeroChecksumAndSavesNothingOnNo) {
  SavedGame g;
  // A difference other than zero raises the question. The two edits below give a save something to
  // write, so unchanged files prove that it stopped.
  g.map.BarInfo.dx = 7;
  setCString(g.map.game.hPlanets[0].szPlanetName, "Renamed");
  g.map.game.szRaceNames[0][0] = "Changed";
  g.prompter.answers = {Answer::No};
  int corrections = 0;
  // 0xFFFF sets every flag, so planets and race names are both selected.
  RunSaveSequence(g.prompter, g.map, 0xFFFF, [&] { ++corrections; });

  // ASSERT rather than EXPECT: the lines below index the first prompt and must not run without it.
  ASSERT_EQ(g.prompter.shown.size(), 1u);
  const auto& asked = g.prompter.shown[0];
  EXPECT_EQ(asked.text, "dChecksum must be 0!\nCorrect checksum?");
  EXPECT_EQ(asked.options.buttons, Buttons::YesNo);
  EXPECT_EQ(asked.options.icon, Icon::Exclamation);
  EXPECT_EQ(asked.caption, szAppDescr);
  EXPECT_EQ(corrections, 0);
  EXPECT_TRUE(g.unchanged());  // not even the race names of the same save
}

TEST(RunSaveSequence, CorrectsTheChecksumOnYesThenWritesThePlanets) {
  SavedGame g;
  g.map.BarInfo.dx = -3;
  setCString(g.map.game.hPlanets[0].szPlanetName, "Renamed");
  g.prompter.answers = {Answer::Yes};
  int corrections = 0;
  RunSaveSequence(g.prompter, g.map, kSavePlanets, [&] {
    ++corrections;
    // Index 1 is planet 2, moved from 1080 to 1083. The corrector must also clear dx itself, since
    // the sequence looks at dx again before it writes.
    g.map.game.hPlanets[1].xCoord = static_cast<std::uint16_t>(g.map.game.hPlanets[1].xCoord + 3);
    g.map.BarInfo.dx = 0;
  });

  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(g.prompter.shown.size(), 1u);
  const auto names = g.dir.read(szNamesFile);
  // A name fills 20 bytes, padded with spaces: 7 letters and 13 blanks.
  EXPECT_EQ(std::string(names.begin(), names.begin() + 20), "Renamed             ");
  const auto coords = g.dir.read(szCoordsFile);
  // A record takes 6 bytes and starts with x, low byte first, so planet 2 begins at byte 6; 1083
  // is stored as 3B 04.
  EXPECT_EQ(coords[6] | coords[7] << 8, 1000 + 80 + 3);  // the corrected x of planet 2
  EXPECT_EQ(g.dir.read(szRaceFile), g.races);            // not selected
  EXPECT_EQ(g.map.game.fSave, kSavePlanets);
}

TEST(RunSaveSequence, SavesNothingWhenTheCorrectionLeavesAChecksumDifference) {
  SavedGame g;
  g.map.BarInfo.dx = 5;
  setCString(g.map.game.hPlanets[0].szPlanetName, "Renamed");
  g.prompter.answers = {Answer::Yes};
  // The corrector runs but leaves 1, so having called it is not enough for the save to go on.
  RunSaveSequence(g.prompter, g.map, kSavePlanets, [&] { g.map.BarInfo.dx = 1; });
  EXPECT_TRUE(g.unchanged());
  // Without a corrector, Yes says that nothing was saved instead of ending in silence.
  g.prompter.shown.clear();
  g.prompter.answers = {Answer::Yes};
  // dx is still 1 from the first run, so the question comes again as prompt 0 and the notice
  // follows as prompt 1.
  RunSaveSequence(g.prompter, g.map, kSavePlanets, nullptr);
  EXPECT_TRUE(g.unchanged());
  ASSERT_EQ(g.prompter.shown.size(), 2u);
  EXPECT_EQ(g.prompter.shown[1].text, szChecksumNotCorrected);
}

TEST(RunSaveSequence, DoesNotAskWhenNoPlanetsAreSaved) {
  SavedGame g;
  // The difference matters to the planet files alone; with only the race names selected it neither
  // asks nor stops the save.
  g.map.BarInfo.dx = 12;
  setCString(g.map.game.hPlanets[0].szPlanetName, "Renamed");
  g.map.game.szRaceNames[0][0] = "The Changed Federation";
  int corrections = 0;
  RunSaveSequence(g.prompter, g.map, kSaveRaces, [&] { ++corrections; });
  EXPECT_TRUE(g.prompter.shown.empty());
  EXPECT_EQ(corrections, 0);
  EXPECT_EQ(g.dir.read(szNamesFile), g.names);
  const auto races = g.dir.read(szRaceFile);
  // A race name fills 30 bytes here: 22 characters and 8 blanks.
  EXPECT_EQ(std::string(races.begin(), races.begin() + 30), "The Changed Federation        ");
  EXPECT_EQ(g.map.BarInfo.dx, 12);
}

TEST(RunSaveSequence, PutsTheGalaxyRangeAndNameIntoThePlanetRecordsBeforeWriting) {
  SavedGame g;
  SetGalaxyRangeAndName(g.map.game, "Andromeda");
  // The range must be taken from the game when saving; a copy made when the name was set would
  // still hold the old value.
  g.map.game.wGalaxyXTo = 2500;  // changed since the name was set
  RunSaveSequence(g.prompter, g.map, kSavePlanets, {});
  EXPECT_TRUE(g.prompter.shown.empty());

  const auto coords = g.dir.read(szCoordsFile);
  // The last word of a 6-byte record is spare, and its low byte carries one byte of galaxy data.
  // Records count from 1, so record 3 gives byte 16.
  const auto spare = [&](int record) { return coords[static_cast<std::size_t>(6 * (record - 1) + 4)]; };
  // 2500 is 0x09C4: C4 in record 3 and 09 in record 4.
  EXPECT_EQ(spare(3) | spare(4) << 8, 2500);
  EXPECT_EQ(spare(1) | spare(2) << 8, 1000);
  std::string name;
  // The name follows the eight range bytes, one character per record, up to a zero byte.
  // "Andromeda" takes records 9 to 17 and ends at 18.
  for (int r = 9; spare(r) != 0; ++r) name += static_cast<char>(spare(r));
  EXPECT_EQ(name, "Andromeda");
  // The labels were ordered: a planet with no neighbour within 60 units gets 8.
  EXPECT_EQ(g.map.game.hPlanets[0].uiAlign, 8);
}

// The sum of the x coordinates in XYPLAN.DAT: the galaxy checksum.
long xSum(const Bytes& coords) {
  long sum = 0;
  for (std::size_t n = 0; n < 500; ++n) sum += coords[n * 6] | coords[n * 6 + 1] << 8;
  return sum;
}

TEST(RunSaveSequence, CountsThePullingApartOfCoincidentPlanetsInTheChecksum) {
  SavedGame g;
  // Puts ten pairs on the same spot: 0 with 1, 2 with 3, up to 18 with 19.
  for (std::size_t n = 0; n < 20; n += 2) {
    g.map.game.hPlanets[n + 1].xCoord = g.map.game.hPlanets[n].xCoord;
    g.map.game.hPlanets[n + 1].yCoord = g.map.game.hPlanets[n].yCoord;
  }
  // Taken while the pairs still coincide, because the sequence moves planets apart and may change
  // the sum.
  const long expected = xSum(PlanetCoordsImage(g.map.game));
  // The correction gives planet 300 the whole difference.
  RunSaveSequence(g.prompter, g.map, kSavePlanets, [&] {
    PLANET& p = g.map.game.hPlanets[300];
    // Index 300 is in none of the pairs, so taking dx off its x restores the sum without joining a
    // pair again.
    p.xCoord = static_cast<std::uint16_t>(p.xCoord - g.map.BarInfo.dx);
    g.map.BarInfo.dx = 0;
  });
  const Bytes coords = g.dir.read(szCoordsFile);
  ASSERT_NE(coords, g.coords);
  EXPECT_EQ(xSum(coords), expected);
  // Joins x and y into one number, so the check fails only when both coordinates are equal.
  EXPECT_NE(g.map.game.hPlanets[1].xCoord + 0x10000 * g.map.game.hPlanets[1].yCoord,
            g.map.game.hPlanets[0].xCoord + 0x10000 * g.map.game.hPlanets[0].yCoord);
}

TEST(RunSaveSequence, NamesEveryFileNotWrittenInOneMessage) {
  SavedGame g;
  std::filesystem::remove(g.dir / szCoordsFile);
  std::filesystem::remove(g.dir / szRaceFile);
  g.map.game.szRaceNames[0][0] = "Changed";
  EditedTables& edited = g.map.game.edited;
  edited = {.galaxy = true, .planetData = true, .ships = true, .races = true};
  EXPECT_FALSE(RunSaveSequence(g.prompter, g.map, kSavePlanets | kSaveRaces, {}));
  EXPECT_EQ(g.prompter.texts(), (std::vector<std::string>{
                                    "Cannot open XYPLAN.DAT for writing.",
                                    "Cannot open RACE.NM for writing.",
                                    "Not saved: PLANET.NM, XYPLAN.DAT, RACE.NM",
                                }));
  EXPECT_EQ(g.dir.read(szNamesFile), g.names);
  // Only the tables whose files were all written count as saved.
  EXPECT_TRUE(edited.galaxy);
  EXPECT_FALSE(edited.planetData);
  EXPECT_TRUE(edited.races);
  EXPECT_TRUE(edited.ships);  // not selected

  // With the files back the same save succeeds without a word.
  g.dir.write(szCoordsFile, g.coords);
  g.dir.write(szRaceFile, g.races);
  g.prompter.shown.clear();
  EXPECT_TRUE(RunSaveSequence(g.prompter, g.map, kSavePlanets | kSaveRaces, {}));
  EXPECT_TRUE(g.prompter.shown.empty());  EXPECT_FALSE(edited.galaxy);
  EXPECT_FALSE(edited.races);
  EXPECT_TRUE(edited.ships);
}

TEST(SaveEditedTables, SavesWhatWasEditedAndKeepsTheSaveDialogsChoice) {
  SavedGame g;
  GameState& game = g.map.game;
  Bytes bases(2 + kNumPlanets * sizeof(BASE_DATA));
  g.dir.write("BDATA.HST", bases);
  game.starbaseSource = {"BDATA.HST", 0};
  game.hStarbases[0].wID = 7;
  game.iNumStarbases = 1;
  game.szRaceNames[0][0] = "The Edited Federation";
  game.fSave = kSaveShips;
  // The galaxy is not edited: its files stay; the races and starbases are written.
  game.edited = {.starbases = true, .races = true};
  EXPECT_TRUE(SaveEditedTables(g.prompter, g.map, {}, std::nullopt));
  EXPECT_TRUE(g.prompter.shown.empty());
  EXPECT_FALSE(game.edited.any());
  EXPECT_EQ(game.fSave, kSaveShips);
  EXPECT_EQ(g.dir.read(szNamesFile), g.names);
  EXPECT_EQ(g.dir.read(szRaceFile), RaceNamesImage(game.szRaceNames));
  EXPECT_EQ(g.dir.read("BDATA.HST")[2 + 6 * sizeof(BASE_DATA)], 7);  // base 7 in its slot

  // An edited galaxy goes through the checksum question; No saves nothing and stays edited.
  setCString(game.hPlanets[0].szPlanetName, "Renamed");
  game.edited.galaxy = true;
  g.map.BarInfo.dx = 3;
  g.prompter.answers = {Answer::No};
  EXPECT_FALSE(SaveEditedTables(g.prompter, g.map, {}, std::nullopt));
  EXPECT_EQ(g.prompter.texts(), std::vector<std::string>{szChecksumQuestion});
  EXPECT_TRUE(game.edited.galaxy);
  EXPECT_EQ(g.dir.read(szNamesFile), g.names);
  g.map.BarInfo.dx = 0;
  EXPECT_TRUE(SaveEditedTables(g.prompter, g.map, {}, "Edited galaxy"));
  EXPECT_FALSE(game.edited.galaxy);
  EXPECT_EQ(g.dir.read(szNamesFile), PlanetNamesImage(game));
  EXPECT_EQ(GetGalaxyName(game), "Edited galaxy");
}

}  // namespace
}  // namespace vt
