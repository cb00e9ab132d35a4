// Planet data, starbase and turn files: reading, the host's writers and their failures.
#include "gamefiles/planet_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fake_prompter.h"
#include "support/game_records.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::TempDir;

// Runs the planet, starbase and turn readers and the two host writers on real files in a temporary
// directory, then compares bytes, tables and messages. Small builders make records with
// recognisable values, and the fixture holds the directory, the game state and a prompter that
// records what was shown. Readers fill the game's tables and note which file they came from; a
// writer acts only for player 0 and only on that noted file. Planets are written by table
// position, starbases by ID.
PLANETDATA planetRecord(int id, int owner) {
  PLANETDATA p = test::PlanetDataOf(id, owner);
  std::memcpy(p.sCode, "xyz", 3);
  p.lMoney = id * 1000;
  p.w7 = 0xA5A5;
  return p;
}

BASE_DATA baseRecord(int id, int owner) {
  BASE_DATA b = test::StarbaseOf(id, owner);
  // The defence value follows from the ID, so a slot read back shows which base it holds: base 7
  // has 70.
  b.wDefence = static_cast<std::uint16_t>(id * 10);
  b.wUnknown = 0x5A5A;
  return b;
}

// PDATA with n records (owners cycling 0, 1, 2) and `extra` bytes after them.
Bytes planetFile(int n, std::size_t extra = 0, std::uint16_t word = 0xBEEF) {
  std::vector<PLANETDATA> records;
  // With i % 3 the first record has owner 1, the second 2 and the third 0, so three records are
  // enough to include an unowned planet.
  for (int i = 1; i <= n; ++i) records.push_back(planetRecord(i, i % 3));
  return test::RecordFile(word, records, extra, 0xEE);
}

Bytes baseFile(const std::vector<BASE_DATA>& records, std::uint16_t word = 0xCAFE) {
  return test::RecordFile(word, records);
}

template <typename T>
const T& recordAt(const Bytes& file, int index) {
  // The index counts from 0 and the 2 skips the leading word. The reference points into the bytes
  // passed in, so with a temporary the value must be used within the same expression.
  return *reinterpret_cast<const T*>(file.data() + 2 + static_cast<std::size_t>(index) * sizeof(T));
}

// Every test gets a fresh directory, game and prompter. The directory is declared first because
// the game's root is taken from it.
class PlanetFiles : public ::testing::Test {
 protected:
  PlanetFiles() {
    game.dir = GameDir(dir.path());
    game.dirs.szZodiDir = "host/";
    // Slot 0 belongs to player 1, whose files are in p1/, and slot 10 to player 11. The host has
    // its own field, not a slot here.
    for (int i = 0; i < 11; ++i) game.dirs.szPlayerDir[i] = "p" + std::to_string(i + 1) + "/";
  }
  // The host's tables as if read from host/, where the writers then write them.
  void readForHost() {
    // Without a noted source the writers return 1 and write nothing, so a test that fills the
    // tables by hand must call this first.
    game.planetDataSource = {"host/PDATA.HST", 0};
    game.starbaseSource = {"host/BDATA.HST", 0};
  }
  void setBases(const std::vector<int>& ids) {
    game.iNumStarbases = static_cast<int>(ids.size());
    // Owner 2 tells a stored base from an empty slot, whose owner is 0. The order of the IDs is
    // kept, which lets tests see whether the table was sorted.
    for (std::size_t i = 0; i < ids.size(); ++i) game.hStarbases[i] = baseRecord(ids[i], 2);
  }

  TempDir dir;
  GameState game;
  FakePrompter prompter;
};

TEST_F(PlanetFiles, PlanetReadKeepsWholeRecordsOfEveryOwnerAndIgnoresTheRest) {
  struct Case {
    const char* name;
    Bytes file;
    int expected;
  };
  const Case cases[] = {
      {"only the leading word", planetFile(0), 0},
      {"empty file", {}, 0},
      {"three records and a partial one", planetFile(3, 84), 3},
      {"one record exactly", planetFile(1), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("host/PDATA.HST", c.file);
    // A leftover count of 77 shows that the reader sets the count itself, also for an empty file.
    game.iNumPlanetData = 77;
    EXPECT_EQ(ReadPlanetData(prompter, game, 0), 1);
    EXPECT_EQ(game.iNumPlanetData, c.expected);
    for (int i = 0; i < c.expected; ++i) {
      // Whole records are compared, so unnamed fields must survive as well. The third record has
      // owner 0 and is kept, unlike in the starbase reader.
      EXPECT_EQ(std::memcmp(&game.hPlanetData[static_cast<std::size_t>(i)],
                            &recordAt<PLANETDATA>(c.file, i), sizeof(PLANETDATA)),
                0);
    }
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, ReadersStopAtTheRoomOfTheirTables) {
  dir.write("host/PDATA.HST", planetFile(600));
  std::vector<BASE_DATA> bases;
  for (int i = 1; i <= 600; ++i) bases.push_back(baseRecord(i, 1));
  dir.write("host/BDATA.HST", baseFile(bases));

  // The bases are read first so that a planet read running past its 500 records could be seen to
  // damage them.
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  EXPECT_EQ(game.iNumStarbases, 500);  // far more than the 79 bases the old table held
  EXPECT_EQ(game.hStarbases[499].wID, 500);
  ASSERT_EQ(ReadPlanetData(prompter, game, 0), 1);
  EXPECT_EQ(game.iNumPlanetData, 500);
  EXPECT_EQ(game.hPlanetData[499].wID, 500);
  // The table after the planet data is untouched by the 100 excess records.
  EXPECT_EQ(game.iNumStarbases, 500);
  EXPECT_EQ(game.hStarbases[0].wID, 1);
}

TEST_F(PlanetFiles, StarbaseReadKeepsOnlyOwnedRecordsInFileOrder) {
  dir.write("host/BDATA.HST", baseFile({baseRecord(1, 0), baseRecord(9, 3), baseRecord(2, 0),
                                        baseRecord(4, 1), baseRecord(5, 0)}));
  // Five records are read and the three with owner 0 dropped. ID 9 stays ahead of 4, as reading
  // does not sort.
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  ASSERT_EQ(game.iNumStarbases, 2);
  EXPECT_EQ(game.hStarbases[0].wID, 9);
  EXPECT_EQ(game.hStarbases[1].wID, 4);
  EXPECT_EQ(game.hStarbases[1].wUnknown, 0x5A5A);

  // The count must fall from 2 to 0 here; a file without owned bases still counts as a successful
  // read.
  dir.write("host/BDATA.HST", baseFile({baseRecord(1, 0), baseRecord(2, 0)}));
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  EXPECT_EQ(game.iNumStarbases, 0);
  dir.write("host/BDATA.HST", Bytes{});
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  EXPECT_EQ(game.iNumStarbases, 0);
}

TEST_F(PlanetFiles, PlayersTenAndElevenReadTheirTwoDigitFilesFoundInAnyCase) {
  // Ten and eleven are the numbers with two digits, so a name built from one digit would miss
  // these files. The three files use different letter cases, and the reader has to find each one.
  for (const int player : {10, 11}) {
    SCOPED_TRACE(player);
    const std::string d = "p" + std::to_string(player) + "/";
    const std::string n = std::to_string(player);
    dir.write(d + "pdata" + n + ".dat", planetFile(player));
    dir.write(d + "BDATA" + n + ".DAT", baseFile({baseRecord(player, 1)}));
    // The turn word takes bytes 153 and 154, which makes 155 bytes the shortest file that holds
    // it.
    Bytes gen(155, 0);
    gen[153] = static_cast<std::uint8_t>(player + 30);
    dir.write(d + "Gen" + n + ".Dat", gen);

    EXPECT_EQ(ReadPlanetData(prompter, game, player), 1);
    EXPECT_EQ(game.iNumPlanetData, player);
    EXPECT_EQ(ReadStarbaseData(prompter, game, player), 1);
    ASSERT_EQ(game.iNumStarbases, 1);
    EXPECT_EQ(game.hStarbases[0].wID, player);
    EXPECT_EQ(ReadTurn(prompter, game, player), 1);
    EXPECT_EQ(game.iTurn, player + 30);
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, MissingFilesAreReportedWithTheirPathAndLeaveEmptyTables) {
  // Old values are put in first, as a failed read must clear them and not leave another player's
  // data in the tables.
  game.iNumPlanetData = 5;
  game.iNumStarbases = 5;
  game.iTurn = 5;
  EXPECT_EQ(ReadPlanetData(prompter, game, 3), 0);
  EXPECT_EQ(ReadStarbaseData(prompter, game, 0), 0);
  EXPECT_EQ(ReadTurn(prompter, game, 3), 0);
  EXPECT_EQ(game.iNumPlanetData, 0);
  EXPECT_EQ(game.iNumStarbases, 0);
  EXPECT_EQ(game.iTurn, 0);
  // The read messages name the path below the game directory, and the host's files end in .HST
  // without a player number.
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Cannot open p3/PDATA3.DAT\nNo planet information available.",
                                  "Cannot open host/BDATA.HST\nNo starbase information available.",
                                  "Cannot open p3/GEN3.DAT\nPlayer's turn set to 0.",
                              }));
  for (const auto& s : prompter.shown) {
    EXPECT_EQ(s.caption, "Vortanis II v2.02");
    EXPECT_EQ(s.options.icon, Icon::Exclamation);
    EXPECT_EQ(s.options.buttons, Buttons::Ok);
  }
}

TEST_F(PlanetFiles, TurnIsTheSignedWordAtOffset153AndAShortFileGivesZero) {
  struct Case {
    std::uint8_t low, high;
    int turn;
  };
  // The low byte comes first: 0x2C, 0x01 is 0x012C, or 300. From 0x8000 up the word is negative,
  // so 0x00, 0x80 gives -32768.
  for (const Case c : {Case{0x2C, 0x01, 300}, Case{0xFF, 0xFF, -1}, Case{0x00, 0x80, -32768}}) {
    SCOPED_TRACE(c.turn);
    // The filler is 0xFF, so reading one byte too early would give 0x2CFF and not 300.
    Bytes gen(200, 0xFF);
    gen[153] = c.low;
    gen[154] = c.high;
    dir.write("p4/GEN4.DAT", gen);
    EXPECT_EQ(ReadTurn(prompter, game, 4), 1);
    EXPECT_EQ(game.iTurn, c.turn);
  }

  // With 154 bytes only the low half of the word is there. The turn becomes 0, neither 7 nor the
  // old 9, and the read still succeeds without a message.
  dir.write("p4/GEN4.DAT", Bytes(154, 0x07));
  game.iTurn = 9;
  EXPECT_EQ(ReadTurn(prompter, game, 4), 1);
  EXPECT_EQ(game.iTurn, 0);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, HostTurnIsZeroWithoutAnyFile) {
  game.iTurn = 12;
  // The host read succeeds although no file exists, and it replaces the old turn 12.
  EXPECT_EQ(ReadTurn(prompter, game, 0), 1);
  EXPECT_EQ(game.iTurn, 0);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, WritersDoNothingForAPlayer) {
  readForHost();
  const Bytes pdata = planetFile(2), bdata = baseFile({});
  dir.write("host/PDATA.HST", pdata);
  dir.write("host/BDATA.HST", bdata);
  game.iNumPlanetData = 1;
  // Owner 9 differs from owner 1 of the record on disk, so an unwanted write would change the
  // file.
  game.hPlanetData[0] = planetRecord(1, 9);
  setBases({7, 3});
  for (int player = 1; player <= 11; ++player) {
    // Doing nothing counts as success: a player's call returns 1, so callers need not test the
    // role beforehand.
    EXPECT_EQ(WritePlanetData(prompter, game, player), 1);
    EXPECT_EQ(WriteStarbaseData(prompter, game, player), 1);
  }
  EXPECT_EQ(dir.read("host/PDATA.HST"), pdata);
  EXPECT_EQ(dir.read("host/BDATA.HST"), bdata);
  EXPECT_EQ(game.hStarbases[0].wID, 7);  // not sorted
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, WritersWriteOnlyToTheFilesTheirTablesWereReadFrom) {
  const Bytes pdata = planetFile(2), bdata = baseFile({baseRecord(1, 4)});
  // Both directories start with equal files, so any change shows which one was written to.
  for (const char* d : {"host/", "other/"}) {
    dir.write(std::string(d) + "PDATA.HST", pdata);
    dir.write(std::string(d) + "BDATA.HST", bdata);
  }
  // Never read: nothing is written.
  game.iNumPlanetData = 1;
  setBases({3});
  // Tables filled by hand have no source, so the call succeeds and leaves the files alone, even
  // though the host directory is set and holds files of the right names.
  EXPECT_EQ(WritePlanetData(prompter, game, 0), 1);
  EXPECT_EQ(WriteStarbaseData(prompter, game, 0), 1);
  EXPECT_EQ(dir.read("host/PDATA.HST"), pdata);
  EXPECT_EQ(dir.read("host/BDATA.HST"), bdata);

  // Read from host/, written back there after the host directory has changed.
  ASSERT_EQ(ReadPlanetData(prompter, game, 0), 1);
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  // The noted path decides, not the current setting; otherwise data from one game would overwrite
  // the files of another.
  game.dirs.szZodiDir = "other/";
  game.hPlanetData[0].wMines = 77;
  game.hStarbases[0].wDefence = 88;
  ASSERT_EQ(WritePlanetData(prompter, game, 0), 1);
  ASSERT_EQ(WriteStarbaseData(prompter, game, 0), 1);
  const Bytes written = dir.read("host/PDATA.HST");
  EXPECT_EQ(recordAt<PLANETDATA>(written, 0).wMines, 77);
  EXPECT_EQ(recordAt<BASE_DATA>(dir.read("host/BDATA.HST"), 0).wDefence, 88);
  EXPECT_EQ(dir.read("other/PDATA.HST"), pdata);
  EXPECT_EQ(dir.read("other/BDATA.HST"), bdata);
  EXPECT_TRUE(prompter.shown.empty());

  // A failed read forgets where the table came from; a player's table is never written.
  game.dirs.szZodiDir = "missing/";
  // After this failed read the source is empty, so the write that follows returns 1 without
  // touching host/.
  EXPECT_EQ(ReadPlanetData(prompter, game, 0), 0);
  EXPECT_EQ(WritePlanetData(prompter, game, 0), 1);
  dir.write("p1/PDATA1.DAT", pdata);
  ASSERT_EQ(ReadPlanetData(prompter, game, 1), 1);
  // The table now holds player 1's planets. Writing them as host must reach neither the old host
  // file nor the player's own file.
  EXPECT_EQ(WritePlanetData(prompter, game, 0), 1);
  EXPECT_EQ(dir.read("host/PDATA.HST"), written);
  EXPECT_EQ(dir.read("p1/PDATA1.DAT"), pdata);
  EXPECT_EQ(prompter.shown.size(), 1u);  // the failed read's message alone
}

TEST_F(PlanetFiles, PlanetWriteRewritesOnlyTheRecordsOfTheTable) {
  readForHost();
  struct Case {
    const char* name;
    int records;
  };
  for (const Case c : {Case{"all 500", 500}, Case{"three", 3}}) {
    SCOPED_TRACE(c.name);
    // The file has 500 records, 13 bytes after them and a leading word unlike the default, so all
    // three parts can be checked for loss.
    const Bytes before = planetFile(500, 13, 0x1234);
    dir.write("host/PDATA.HST", before);
    game.iNumPlanetData = c.records;
    for (int i = 0; i < c.records; ++i)
      game.hPlanetData[static_cast<std::size_t>(i)] = planetRecord(1000 + i, 4);

    ASSERT_EQ(WritePlanetData(prompter, game, 0), 1);
    const Bytes after = dir.read("host/PDATA.HST");
    ASSERT_EQ(after.size(), before.size());
    // For three records this is the offset just past the third. The other 497 records and the 13
    // bytes after them must come back unchanged.
    const std::size_t end = 2 + static_cast<std::size_t>(c.records) * sizeof(PLANETDATA);
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 2, before.begin()));
    EXPECT_TRUE(std::equal(after.begin() + static_cast<std::ptrdiff_t>(end), after.end(),
                           before.begin() + static_cast<std::ptrdiff_t>(end)));
    for (int i = 0; i < c.records; ++i) {
      EXPECT_EQ(std::memcmp(&recordAt<PLANETDATA>(after, i),
                            &game.hPlanetData[static_cast<std::size_t>(i)], sizeof(PLANETDATA)),
                0);
    }
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PlanetFiles, WritersNeverCreateAMissingHostFile) {
  readForHost();
  setBases({7, 3});
  game.iNumPlanetData = 1;
  // A failed open gives 0 and a message with the bare file name, unlike the read messages, which
  // show the path.
  EXPECT_EQ(WritePlanetData(prompter, game, 0), 0);
  EXPECT_EQ(WriteStarbaseData(prompter, game, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "host/PDATA.HST"));
  EXPECT_FALSE(std::filesystem::exists(dir / "host/BDATA.HST"));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Cannot open PDATA.HST for writing.",
                                                        "Cannot open BDATA.HST for writing."}));
  EXPECT_EQ(game.hStarbases[0].wID, 7);  // the table is not sorted after a failed open
}

TEST_F(PlanetFiles, StarbaseWriteGivesEveryPlanetItsSlotAndSortsTheTable) {
  readForHost();
  // The file starts as a leading word alone, so the writer has to extend it to full size.
  dir.write("host/BDATA.HST", baseFile({}, 0x4321));
  setBases({7, 3});

  ASSERT_EQ(WriteStarbaseData(prompter, game, 0), 1);
  const Bytes file = dir.read("host/BDATA.HST");
  // The leading word and 500 slots of 156 bytes make 2 + 78000 = 78002.
  ASSERT_EQ(file.size(), 78002u);
  EXPECT_EQ(file[0], 0x21);
  EXPECT_EQ(file[1], 0x43);
  for (int k = 1; k <= 500; ++k) {
    const auto& slot = recordAt<BASE_DATA>(file, k - 1);
    // A slot without a base is all zero except for its ID, so slot 4 holds ID 4 and owner 0. The
    // reader later skips it because of that owner.
    BASE_DATA expected = k == 3 || k == 7 ? baseRecord(k, 2) : BASE_DATA{};
    expected.wID = static_cast<std::uint16_t>(k);
    ASSERT_EQ(std::memcmp(&slot, &expected, sizeof expected), 0) << "slot " << k;
  }
  EXPECT_EQ(game.hStarbases[0].wID, 3);
  EXPECT_EQ(game.hStarbases[1].wID, 7);
  EXPECT_TRUE(prompter.shown.empty());

  // Read back: the same two bases.
  ASSERT_EQ(ReadStarbaseData(prompter, game, 0), 1);
  ASSERT_EQ(game.iNumStarbases, 2);
  EXPECT_EQ(game.hStarbases[0].wDefence, 30);
  EXPECT_EQ(game.hStarbases[1].wDefence, 70);
}

TEST_F(PlanetFiles, StarbaseWriteKeepsBytesBeyondItsSlots) {
  readForHost();
  Bytes before(80000, 0x99);
  dir.write("host/BDATA.HST", before);
  // ID 500 has the last slot, index 499, which ends at byte 78002. The 1998 bytes after it belong
  // to no slot and must stay.
  setBases({500});
  ASSERT_EQ(WriteStarbaseData(prompter, game, 0), 1);
  const Bytes after = dir.read("host/BDATA.HST");
  ASSERT_EQ(after.size(), 80000u);
  EXPECT_EQ(after[0], 0x99);
  EXPECT_EQ(recordAt<BASE_DATA>(after, 499).wOwner, 2);
  EXPECT_TRUE(
      std::all_of(after.begin() + 78002, after.end(), [](std::uint8_t b) { return b == 0x99; }));
}

TEST_F(PlanetFiles, StarbaseWriteKeepsEveryBaseWithAUniqueIdWhenOthersCannotBePlaced) {
  readForHost();
  dir.write("host/BDATA.HST", baseFile({}));
  // Two bases share 9, two have IDs of no planet; 4 and 12 must be saved all the same.
  setBases({9, 12, 0, 9, 501, 4});
  // Different defence values tell the two bases of ID 9 apart.
  game.hStarbases[0].wDefence = 111;
  game.hStarbases[3].wDefence = 222;

  // The result 0 means that something was left out, not that nothing was written: the file is
  // complete apart from the bases that have no slot.
  EXPECT_EQ(WriteStarbaseData(prompter, game, 0), 0);
  const Bytes file = dir.read("host/BDATA.HST");
  ASSERT_EQ(file.size(), 78002u);
  EXPECT_EQ(recordAt<BASE_DATA>(file, 3).wOwner, 2);
  EXPECT_EQ(recordAt<BASE_DATA>(file, 11).wOwner, 2);
  EXPECT_EQ(recordAt<BASE_DATA>(file, 8).wOwner, 2);
  // Slot 9 holds the first base of ID 9 in the sorted table, the other one stays behind.
  ASSERT_EQ(game.iNumStarbases, 6);
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(game.hStarbases[static_cast<std::size_t>(i)].wID);
  EXPECT_EQ(ids, (std::vector<int>{0, 4, 9, 9, 12, 501}));
  // Sorting by ID does not settle which of the two comes first, so the slot is compared with the
  // table and not with 111 or 222.
  EXPECT_EQ(recordAt<BASE_DATA>(file, 8).wDefence, game.hStarbases[2].wDefence);
  for (int k : {1, 2, 500}) EXPECT_EQ(recordAt<BASE_DATA>(file, k - 1).wOwner, 0);

  auto texts = prompter.texts();
  // The messages are sorted before the check, which leaves their order open. ID 9 gets one
  // message, as one of its two bases did find a slot.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Starbase with ID 0 could not be saved: its ID is shared or out of range.",
                       "Starbase with ID 501 could not be saved: its ID is shared or out of range.",
                       "Starbase with ID 9 could not be saved: its ID is shared or out of range.",
                   }));
}

TEST_F(PlanetFiles, StarbaseSortComparesIdsAsSigned16BitDifferences) {
  const BASE_DATA b3 = baseRecord(3, 1), b7 = baseRecord(7, 1), big = baseRecord(40000, 1);
  EXPECT_LT(sort_ID_bases(&b3, &b7), 0);
  EXPECT_GT(sort_ID_bases(&b7, &b3), 0);
  EXPECT_EQ(sort_ID_bases(&b7, &b7), 0);
  // As a signed 16-bit number, 39997 is 39997 - 65536 = -25539, so ID 40000 sorts before 3.
  EXPECT_LT(sort_ID_bases(&big, &b3), 0);  // 39997 wraps to a negative difference
}

}  // namespace
}  // namespace vt
