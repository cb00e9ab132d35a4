// The galaxy files: reading, the galaxy range and name, saving, label alignment and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/ship_files.h"
#include "platform/file_steps.h"
#include "galaxy_fixture.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::GalaxyFiles;
using test::SampleGalaxy;
using test::TempDir;

// Writes a generated galaxy into a temporary directory, loads it with ReadPlanets, changes it in
// memory, saves it with WritePlanets and compares the files or a second load with what is
// expected. Files are removed, cut short or made to fail on the way, to pin down what a load or
// save reports and what it leaves untouched. The last tests work on a planet table in memory and
// check the label alignment, unique names and moves that OrderPlanetNames makes, and the count of
// placed planets. The directory and the game that points into it live together in one struct, so
// the files last as long as the state that uses them.
struct GalaxyDir {
  TempDir dir;
  GameState game;
  explicit GalaxyDir(const GalaxyFiles& files = SampleGalaxy()) {
    test::WriteFiles(dir, files);
    game.dir = GameDir(dir.path());
  }
};

// Takes the table index from 0, so the planet with ID n + 1.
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
  // The blank inside the name becomes the last byte kept by the cut below; it is dropped like
  // padding, which leaves "Ve".
  test::putText(files[szNamesFile], 20, 20, "Ve ga");
  files[szNamesFile].resize(23);  // one whole name and "Ve " of the next
  // A record takes 6 bytes, so 9 bytes end after x and the low byte of y of planet index 1. Its y
  // is 1000, 0x03E8, of which 0xE8 remains.
  files[szCoordsFile].resize(9);  // one whole record and half of the next
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(name(g.game, 0), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(name(g.game, 1), "Ve");
  EXPECT_EQ(g.game.hPlanets[1].xCoord, test::SampleX(1));
  EXPECT_EQ(g.game.hPlanets[1].yCoord, 0xE8);  // only the low byte was there
  EXPECT_EQ(name(g.game, 2), "");
  EXPECT_EQ(g.game.hPlanets[2].xCoord, 0);
  // The ID comes from the place in the table, so a planet missing from both files still gets one.
  EXPECT_EQ(g.game.hPlanets[2].ID, 3);
}

TEST(ReadPlanets, StandardGalaxyKeepsTheDefaultRangeAndName) {
  // All spare bytes of the sample galaxy are 0, which counts as no stored range and no stored
  // name, so the defaults stand.
  GalaxyDir g;
  ASSERT_EQ(ReadPlanets(g.game), 0);
  EXPECT_EQ(g.game.wGalaxyXFrom, 1000);
  EXPECT_EQ(g.game.wGalaxyXTo, 3000);
  EXPECT_EQ(g.game.wGalaxyYFrom, 1000);
  EXPECT_EQ(g.game.wGalaxyYTo, 3000);
  EXPECT_EQ(GetGalaxyName(g.game), "Standard galaxy created by ZODI.EXE.");
}

// XYPLAN.DAT of the sample galaxy with the given spare bytes in records 1 to 8.
GalaxyFiles WithRangeBytes(const std::vector<std::uint8_t>& bytes) {
  GalaxyFiles files = SampleGalaxy();
  // A record is x, y, the spare byte at offset 4 and the removal flag at offset 5; the byte for n
  // = 1 goes to 1 * 6 + 4 = 10.
  for (std::size_t n = 0; n < bytes.size(); ++n) files[szCoordsFile][n * 6 + 4] = bytes[n];
  return files;
}

// Each bound is a word, low byte first, spread over two records: F4 01 is 0x01F4 = 500 and 00 10
// is 0x1000 = 4096. A single 0 is a valid half of a bound, so the eight bytes have to be judged
// together and not one by one.
TEST(ReadPlanets, TakesTheRangeFromTheFirstEightSpareBytesTogether) {
  // x from 500, x to 5000, y from 512 (low byte 0 beside a placed planet), y to 4096 (low
  // byte 0 beside a removed one).
  GalaxyFiles files = WithRangeBytes({0xF4, 0x01, 0x88, 0x13, 0x00, 0x02, 0x00, 0x10});
  // Marks planet index 6 as removed; its spare byte is the low byte of the upper y bound and must
  // count all the same.
  files[szCoordsFile][6 * 6 + 5] = 1;
  GalaxyDir g(files);
  GalaxyReadNotes notes;
  ASSERT_EQ(ReadPlanets(g.game, &notes), 0);
  EXPECT_EQ(g.game.wGalaxyXFrom, 500);
  EXPECT_EQ(g.game.wGalaxyXTo, 5000);
  EXPECT_EQ(g.game.wGalaxyYFrom, 512);
  EXPECT_EQ(g.game.wGalaxyYTo, 4096);
  EXPECT_EQ(g.game.hPlanets[6].bUnplaced, 1);
  EXPECT_FALSE(notes.rangeReplaced);
}

TEST(ReadPlanets, ReplacesAnInvertedRangeByTheDefault) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The words stand in the order x from, x to, y from, y to; B8 0B is 3000 and E8 03 is 1000.
  // Equal bounds are refused like inverted ones. The lone 5 makes the eight bytes more than
  // "nothing stored", so the range they give is replaced and the replacement is noted.
  const Case cases[] = {
      {"x from 3000 to 1000", {0xB8, 0x0B, 0xE8, 0x03, 0xE8, 0x03, 0xB8, 0x0B}},
      {"y from 3000 to 1000", {0xE8, 0x03, 0xB8, 0x0B, 0xB8, 0x0B, 0xE8, 0x03}},
      {"x from 2000 to 2000", {0xD0, 0x07, 0xD0, 0x07, 0xE8, 0x03, 0xB8, 0x0B}},
      {"a lone byte: x from 0 to 0", {0, 0, 0, 0, 0x05}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GalaxyDir g(WithRangeBytes(c.bytes));
    GalaxyReadNotes notes;
    ASSERT_EQ(ReadPlanets(g.game, &notes), 0);
    EXPECT_TRUE(notes.rangeReplaced);
    EXPECT_EQ(g.game.wGalaxyXFrom, 1000);
    EXPECT_EQ(g.game.wGalaxyXTo, 3000);
    EXPECT_EQ(g.game.wGalaxyYFrom, 1000);
    EXPECT_EQ(g.game.wGalaxyYTo, 3000);
  }
}

TEST(ReadPlanets, ReturnsOneAndNamesTheFileWhenAnyOfTheEightIsMissing) {
  // The result is 1 whichever file is gone, so missingFile is what tells the caller which one it
  // was.
  for (const char* missing : {szTHullFile, szNamesFile, szCoordsFile, szHullFile, szBeamFile, szTorpFile,
                              szEngineFile, szRaceFile}) {
    GalaxyFiles files = SampleGalaxy();
    files.erase(missing);
    GalaxyDir g(files);
    GalaxyReadNotes notes;
    EXPECT_EQ(ReadPlanets(g.game, &notes), 1) << missing;
    EXPECT_EQ(notes.missingFile, missing);
  }
}

TEST(ReadPlanets, FindsFilesWhateverTheirCase) {
  GalaxyFiles files;
  for (auto& [file, bytes] : SampleGalaxy()) {
    std::string lower = file;
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    files[lower] = bytes;
  }
  // The directory now holds only lower-case names while ReadPlanets asks for the constants'
  // spelling; on a case-sensitive file system a plain open would miss them.
  GalaxyDir g(files);
  EXPECT_EQ(ReadPlanets(g.game), 0);
}

TEST(GalaxyName, TravelsInTheSpareBytesWithTheRange) {
  GameState game = test::GridGalaxy();
  game.wGalaxyXFrom = 0x0102;
  game.wGalaxyXTo = 0x0304;
  game.wGalaxyYFrom = 0x0506;
  game.wGalaxyYTo = 0x0708;
  // A filler unlike any byte written below, so that the checks can tell written records from those
  // left alone.
  for (auto& p : game.hPlanets) p.Char1 = 0x77;
  SetGalaxyRangeAndName(game, "Spiral of Tor");
  // Low byte first: 0x0102 puts 0x02 in record 0 and 0x01 in record 1. The name starts behind
  // these eight, at record 8.
  const std::vector<int> range = {0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x08, 0x07};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(game.hPlanets[i].Char1, range[i]) << i;
  EXPECT_EQ(GetGalaxyName(game), "Spiral of Tor");
  EXPECT_EQ(game.hPlanets[8 + 13].Char1, 0);     // the NUL
  EXPECT_EQ(game.hPlanets[8 + 14].Char1, 0x77);  // behind it: as it was

  SetGalaxyRangeAndName(game, "");
  // A NUL right at record 8 means no name is stored, and GetGalaxyName falls back to the default.
  EXPECT_EQ(game.hPlanets[8].Char1, 0);
  EXPECT_EQ(GetGalaxyName(game), szDefaultGalaxyName);
}

TEST(GalaxyName, IsStoredAndReadBackUpTo198Characters) {
  GameState game = test::GridGalaxy();
  for (auto& p : game.hPlanets) p.Char1 = 'z';
  // Of the 250 characters 198 are kept, in records 8 to 205. Record 206 takes the NUL and 207 is
  // no longer touched.
  SetGalaxyRangeAndName(game, std::string(250, 'n'));
  EXPECT_EQ(game.hPlanets[8 + 197].Char1, 'n');
  EXPECT_EQ(game.hPlanets[8 + 198].Char1, 0);
  EXPECT_EQ(game.hPlanets[8 + 199].Char1, 'z');
  EXPECT_EQ(GetGalaxyName(game), std::string(198, 'n'));
}

TEST(GalaxyName, RangeAndNameSurviveASaveAndReload) {
  struct Case {
    std::uint16_t xFrom, xTo, yFrom, yTo;
  };
  // Bounds with low byte 0, such as 1024 = 0x0400, put zeros into the spare bytes; a reader that
  // took a 0 for "not stored" would lose them.
  const Case cases[] = {
      {1024, 3072, 512, 4096},  // bounds whose low byte is 0
      {256, 512, 768, 1024},    // every low byte 0
      {2048, 4096, 1000, 3000}, {1000, 3000, 1000, 3000}, {10, 9990, 10, 9990},
  };
  const std::string longName(kMaxGalaxyName, 'g');
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.xFrom) + "-" + std::to_string(c.xTo) + " x " +
                 std::to_string(c.yFrom) + "-" + std::to_string(c.yTo));
    GalaxyDir g;
    ASSERT_EQ(ReadPlanets(g.game), 0);
    g.game.wGalaxyXFrom = c.xFrom;
    g.game.wGalaxyXTo = c.xTo;
    g.game.wGalaxyYFrom = c.yFrom;
    g.game.wGalaxyYTo = c.yTo;
    // WritePlanets stores the planets' spare bytes, so the range fields have to be packed into
    // them before the save.
    SetGalaxyRangeAndName(g.game, longName);
    g.game.fSave = kSavePlanets;
    FakePrompter prompter;
    ASSERT_EQ(WritePlanets(prompter, g.game), 0);

    // A fresh state that shares only the directory, so what it holds afterwards came from disk.
    GameState again;
    again.dir = g.game.dir;
    GalaxyReadNotes notes;
    ASSERT_EQ(ReadPlanets(again, &notes), 0);
    EXPECT_FALSE(notes.rangeReplaced);
    EXPECT_EQ(again.wGalaxyXFrom, c.xFrom);
    EXPECT_EQ(again.wGalaxyXTo, c.xTo);
    EXPECT_EQ(again.wGalaxyYFrom, c.yFrom);
    EXPECT_EQ(again.wGalaxyYTo, c.yTo);
    EXPECT_EQ(GetGalaxyName(again), longName);
  }
}

// A player role makes the planet data and ship steps write nothing.
void saveAll(GameState& game, FakePrompter& prompter, int expected = 0) {
  game.iPlanetData = 3;
  // Sets every save flag, so that the role alone decides which steps are left out.
  game.fSave = 0xFFFF;
  EXPECT_EQ(WritePlanets(prompter, game), expected);
}

TEST(WritePlanets, WritesEveryFileBackByteForByte) {
  GalaxyFiles files = SampleGalaxy();
  Bytes& xy = files[szCoordsFile];
  for (std::size_t n = 0; n < 500; ++n) {
    // The first eight bytes are 0, 7, 14 and so on to 49, which give x from 0x0700 to 0x150E and y
    // from 0x231C to 0x312A, both rising.
    xy[n * 6 + 4] = static_cast<std::uint8_t>(n * 7);             // range and name bytes
    // Every fifth planet gets its index modulo 256 as the flag, 5 for planet 5 and 144 for planet
    // 400, so a save that reduced flags to 0 or 1 would show up.
    xy[n * 6 + 5] = static_cast<std::uint8_t>(n % 5 ? 0 : n % 256);  // any non-zero removal flag
  }
  // Five hulls of 60 bytes make 300; this byte is the 301st and belongs to no record, so the save
  // must not cut the file to whole records.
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
  // The flag has to come back as the same byte, not merely as non-zero.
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

TEST(WritePlanets, ReportsAMissingFileNamesItAndGoesOnWithTheOtherSteps) {
  struct Case {
    const char* missing;
    std::vector<std::string> notWritten;
    std::vector<const char*> untouched;  // changed in memory, not written
  };
  const std::vector<Case> cases = {
      // Names are not written without their coordinates.
      {szCoordsFile, {szNamesFile, szCoordsFile}, {szNamesFile}},
      {szRaceFile, {szRaceFile}, {}},
      {szBeamFile, {szBeamFile}, {}},
  };
  // The files whose data is changed below. The beam file is not among them because no beam is
  // changed, even though one case removes it.
  const std::vector<const char*> changed = {szNamesFile, szCoordsFile, szRaceFile,
                                            szHullFile,  szTorpFile,   szEngineFile};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    GalaxyFiles files = SampleGalaxy();
    GalaxyDir g(files);
    ASSERT_EQ(ReadPlanets(g.game), 0);
    // Removed after the load, so it is the save that meets the gap. It reports the file and does
    // not create it anew.
    std::filesystem::remove(g.dir / c.missing);
    g.game.hPlanets[0].xCoord = 1234;
    g.game.hPlanets[3].szPlanetName[0] = 'X';
    g.game.szRaceNames[0][0] = "Changed";
    g.game.hHullSpec[0].wMass = 999;
    g.game.Torp[0].wKill = 77;
    g.game.Engine[0].wCost = 55;
    FakePrompter prompter;
    g.game.iPlanetData = 3;
    g.game.fSave = 0xFFFF;
    std::vector<std::string> notWritten;
    EXPECT_EQ(WritePlanets(prompter, g.game, &notWritten), 1);
    // One message, for the file that is really gone. Names that are held back with the coordinates
    // appear only in notWritten.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open " + std::string(c.missing) + " for writing."});
    EXPECT_EQ(notWritten, c.notWritten);
    for (const char* file : changed) {
      if (file == std::string(c.missing)) continue;
      // std::find compares pointers here, so entries of untouched must be the same named constants
      // as in changed, not string literals of equal text.
      const bool untouched = std::find(c.untouched.begin(), c.untouched.end(), file) != c.untouched.end();
      // Equal bytes are expected exactly for the held-back files; every other changed file must
      // differ from its original.
      EXPECT_EQ(g.dir.read(file) == files[file], untouched) << file;
    }
  }
}

// The host's galaxy with PDATA.HST and SHIP.HST beside it in host/.
struct HostGalaxy : GalaxyDir {
  Bytes pdata = Bytes(2 + 85 * 3, 0x11);
  Bytes ships = Bytes(2 + 107 * 500, 0);
  HostGalaxy() {
    game.dirs.szZodiDir = "host/";
    dir.write("host/PDATA.HST", pdata);
    dir.write("host/SHIP.HST", ships);
    EXPECT_EQ(ReadPlanets(game), 0);
    game.fSave = 0xFFFF;
  }
};

TEST(WritePlanets, GoesOnAfterTheHostsPlanetDataCannotBeWritten) {
  HostGalaxy g;
  FakePrompter prompter;
  // These two calls give 1 when they have read the file, unlike ReadPlanets with its 0. Both
  // tables must be read first, as a save passes over host tables that were never read.
  ASSERT_EQ(ReadPlanetData(prompter, g.game, 0), 1);
  ASSERT_EQ(ReadShipData(prompter, g.game, 0), 1);
  std::filesystem::remove(g.dir / "host/PDATA.HST");
  g.game.szRaceNames[0][0] = "Changed";
  g.game.Engine[0].wCost = 55;
  g.game.iShipCount = 1;
  g.game.hShips[0] = EmptyShipSlot(7);
  g.game.hShips[0].wRace = 2;

  std::vector<std::string> notWritten;
  EXPECT_EQ(WritePlanets(prompter, g.game, &notWritten), 1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open PDATA.HST for writing."});
  EXPECT_EQ(notWritten, std::vector<std::string>{"PDATA.HST"});
  const GalaxyFiles files = SampleGalaxy();
  EXPECT_NE(g.dir.read(szRaceFile), files.at(szRaceFile));
  EXPECT_NE(g.dir.read(szEngineFile), files.at(szEngineFile));
  // Behind 2 leading bytes, ships 1 to 6 take 6 * 107 = 642 bytes; ship 7 starts at 644 and its
  // race is stored 2 bytes further on. The ship step thus ran after the planet data failed.
  EXPECT_EQ(g.dir.read("host/SHIP.HST")[2 + 6 * 107 + 2], 2);  // ship 7 of race 2
}

TEST(WritePlanets, AFullDiskLeavesEveryFileOfTheSaveAsItWasAndNoTemporary) {
  HostGalaxy g;
  FakePrompter prompter;
  ASSERT_EQ(ReadPlanetData(prompter, g.game, 0), 1);
  g.game.hPlanets[0].xCoord = 1234;
  g.game.hPlanets[3].szPlanetName[0] = 'X';
  g.game.hPlanetData[0].wOwner = 5;
  g.game.szRaceNames[0][0] = "Changed";
  g.game.Engine[0].wCost = 55;
  std::vector<std::string> notWritten;
  {
    // The disk fills up at the planet data, the third file of the save.
    const ScopedFileStepHook full([](FileStep s, const std::filesystem::path& p) {
      return s == FileStep::Write && p.filename() == "PDATA.HST" ? ENOSPC : 0;
    });
    EXPECT_EQ(WritePlanets(prompter, g.game, &notWritten), 1);
  }
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot write host/PDATA.HST (" +
                                                       std::string(std::strerror(ENOSPC)) +
                                                       ").\nThe file was left as it was."});
  // Names and coordinates come before the failing file and are listed too, because the save
  // replaces either all of its files or none. SHIP.HST is absent since its table was not read.
  EXPECT_EQ(notWritten, (std::vector<std::string>{szNamesFile, szCoordsFile, "PDATA.HST", szRaceFile, szHullFile,
                                                  szBeamFile, szTorpFile, szEngineFile}));
  for (const auto& [file, bytes] : SampleGalaxy()) EXPECT_EQ(g.dir.read(file), bytes) << file;
  EXPECT_EQ(g.dir.read("host/PDATA.HST"), g.pdata);
  std::vector<std::string> left;
  // Searches host/ as well; a temporary file left by the save would have a name beginning with a
  // dot.
  for (const auto& e : std::filesystem::recursive_directory_iterator(g.dir.path())) {
    if (e.path().filename().string().starts_with(".")) left.push_back(e.path().filename().string());
  }
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(left.empty()) << left.front();
}

TEST(WritePlanets, LeavesTheHostsTablesThatWereNeverReadAlone) {
  HostGalaxy g;
  FakePrompter prompter;
  // Counts and a ship are set without reading either table. Saving by the counts alone would
  // replace the host's full files with these nearly empty tables.
  g.game.iNumPlanetData = 1;
  g.game.iShipCount = 1;
  g.game.hShips[0] = EmptyShipSlot(7);
  EXPECT_EQ(WritePlanets(prompter, g.game), 0);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(g.dir.read("host/PDATA.HST"), g.pdata);
  EXPECT_EQ(g.dir.read("host/SHIP.HST"), g.ships);
}

TEST(WritePlanets, WritesOnlyWhatTheSaveFlagsSelect) {
  GalaxyFiles files = SampleGalaxy();
  GalaxyDir g(files);
  ASSERT_EQ(ReadPlanets(g.game), 0);
  // Three tables are changed but only the races are selected; the other two changes stay in
  // memory, and the save still counts as a success with 0.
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
  // In these cases a neighbour to the right, or at the same x, adds 2 and one below adds 8: right
  // and below gives 10, left and above 0. A planet without a neighbour gets 8. Negative dy is
  // below, so y grows upwards.
  const Case cases[] = {
      {"none within 60", false, 0, 0, 8},     {"right and below", true, 30, -30, 10},
      {"right and above", true, 30, 30, 2},   {"left and below", true, -30, -30, 8},
      {"left and above", true, -30, 30, 0},   {"same x, below", true, 0, -40, 10},
  };
  for (const Case& c : cases) {
    GameState game = test::GridGalaxy();
    // Index 260 is column 10, row 10, at (1800, 1800). Only planet 261 is moved to within 60 of
    // it; the others stay at least 80 away and have no say in the label.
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
  // The table is walked from the front: index 3 keeps the name, 10 gets a mark, and 400 gets a
  // second one because "Nova I" is already in use.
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
  // The mark " I" takes two characters, so 18 + 2 = 20 just fits once, while a third equal name of
  // 18, or any repeat of 19 or 20, has to give up characters of its own.
  const std::string n18(18, 'e'), n19(19, 'n'), n20(20, 't');
  // The fourth case gives other planets the very names that shortening would produce, so a mark
  // must be checked against the whole table and not only against the equal names.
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
      // insert() reports false in second for a name already seen, which makes this a check over
      // all 500 names, the untouched grid names included.
      EXPECT_TRUE(seen.insert(name(game, n)).second) << c.what << ": " << name(game, n);
    }
    EXPECT_EQ(name(game, 0), c.names[0]) << c.what;
    // The second planet may lose at most its last two characters to the mark; the first keeps its
    // name whole.
    EXPECT_EQ(name(game, 1).substr(0, 18), c.names[1].substr(0, 18)) << c.what;
  }
}

TEST(OrderPlanetNames, MovesCoincidentPlanetsByAtMostFiftyWithoutWrappingAndReturnsTheXMove) {
  struct Case {
    std::uint16_t x, y;
  };
  // Neither place is on the grid, so only planets 100 and 300 coincide. The second lies near both
  // ends of the 16-bit range: x 20 can go down by 20 at most and y 65530 up by 5. A wrapped x of
  // 20 - 50 would be stored as 65506 and break the upper limit on dx.
  for (const Case c : {Case{2000, 2000}, Case{20, 65530}}) {
    std::set<int> offsets;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
      GameState game = test::GridGalaxy();
      for (std::size_t n : {100, 300}) {
        game.hPlanets[n].xCoord = c.x;
        game.hPlanets[n].yCoord = c.y;
      }
      const GameState before = game;
      const std::int32_t move = OrderPlanetNames(game, seed);
      // The planet met first stays where it is; the later one gives way.
      EXPECT_EQ(game.hPlanets[100].xCoord, c.x);
      EXPECT_EQ(game.hPlanets[100].yCoord, c.y);
      const int dx = game.hPlanets[300].xCoord - c.x;
      const int dy = game.hPlanets[300].yCoord - c.y;
      EXPECT_GE(dx, std::max(-50, -c.x));
      EXPECT_LE(dx, 49);
      EXPECT_GE(dy, -50);
      EXPECT_LE(dy, std::min(49, 0xFFFF - c.y));
      offsets.insert(dx);
      EXPECT_EQ(move, dx);
      for (std::size_t n = 0; n < 500; ++n) {
        // Only planet 300 may have a new x, so a move must not spread to planets that had no one
        // on their place.
        if (n != 300) {
          ASSERT_EQ(game.hPlanets[n].xCoord, before.hPlanets[n].xCoord);
        }
      }
    }
    // Sixteen seeds must give more than eight different x moves, which a fixed shift or an ignored
    // seed would not.
    EXPECT_GT(offsets.size(), 8u);
  }
}

TEST(OrderPlanetNames, GivesTheSameResultForTheSameSeed) {
  GameState a = test::GridGalaxy();
  // Forty planets on one place force a long run of moves, so any source of chance besides the seed
  // would soon set the two copies apart.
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
  // Any non-zero flag counts as removed, 0xFF as much as 1, which leaves 498.
  game.hPlanets[499].bUnplaced = 0xFF;
  EXPECT_EQ(GetNumPlan(game), "Placed 498 of 500");
}

}  // namespace
}  // namespace vt
