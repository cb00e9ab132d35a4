// Ship files: the host's SHIP.HST both ways, and a player's ships, targets, positions and log.
#include "gamefiles/ship_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/fixed_text.h"
#include "lib/byte_writer.h"
#include "support/fake_prompter.h"
#include "support/game_records.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::TempDir;

// Builds ship files byte by byte and checks how they become one ship table, and how the host's
// table goes back to disk. For a player the reader merges in a fixed order: own ships, then
// targets, then ships known by position alone, whose name and hull the captain's log may complete.
// An ID already in the table is not added again from the positions. The host reads a single file
// of 500 slots and writes it back by ID to where it came from.
Bytes word(std::uint16_t w) {
  Bytes out;
  AppendWord(out, w);
  return out;
}

// The odd words in fields that the tests never look at singly make the comparison of whole records
// notice any field that was lost or moved.
SHIPDATA ship(int id, int race) {
  SHIPDATA s = test::ShipOf(id, race);
  std::memcpy(s.sCode, "abc", 3);
  setField(s.sName, "Ship " + std::to_string(id));
  s.wEnemy = 0x1111;
  s.wUnkown = 0x2222;
  s.wIntercept = 0x3333;
  s.wMoney = static_cast<std::uint16_t>(id * 3);
  return s;
}

// All targets share one place, 1500 by 2500, so that bearing, warp and hull are what varies
// between cases.
TARGETDATA target(int id, int race, int warp, int bearing, int hull) {
  TARGETDATA t{};
  t.wID = static_cast<std::uint16_t>(id);
  t.wRace = static_cast<std::uint16_t>(race);
  t.wWarp = static_cast<std::uint16_t>(warp);
  t.xCoord = 1500;
  t.yCoord = 2500;
  t.wHull = static_cast<std::uint16_t>(hull);
  t.wBearing = static_cast<std::uint16_t>(bearing);
  setField(t.sName, "Seen " + std::to_string(id));
  return t;
}

template <typename T>
Bytes counted(const std::vector<T>& records, std::uint16_t count) {
  return test::RecordFile(count, records);
}
template <typename T>
Bytes counted(const std::vector<T>& records) {
  return counted(records, static_cast<std::uint16_t>(records.size()));
}

// SHIPXY with the given (id, owner, mass) slots filled.
Bytes positions(const std::vector<std::array<int, 3>>& filled) {
  // A position file has no count word and no IDs: the slot tells the ID, which must lie in 1 to
  // 500. Unfilled slots stay zero, and owner 0 means that no ship is there.
  std::vector<SHIPXY> slots(500);
  for (const auto& [id, owner, mass] : filled) {
    auto& p = slots[static_cast<std::size_t>(id - 1)];
    // Coordinates follow from the ID, so ship 17 is expected at 117, 217.
    p.xCoord = static_cast<std::uint16_t>(id + 100);
    p.yCoord = static_cast<std::uint16_t>(id + 200);
    p.wOwner = static_cast<std::uint16_t>(owner);
    p.wMass = static_cast<std::uint16_t>(mass);
  }
  Bytes out;
  for (const auto& p : slots) AppendRecord(out, p);
  return out;
}

// A captain's log line as the log window writes it: "%3d %3d %s" with CR LF.
std::string logLine(int id, int turn, const std::string& hull, const std::string& name,
                    const char* end = "\r\n") {
  // Each buffer has one byte more than its column for the ending NUL, so a longer text is cut to
  // the column width and cannot shift the columns after it.
  char race[13], hullField[31], nameField[21];
  std::snprintf(race, sizeof race, "%-12s", "Lizard");
  std::snprintf(hullField, sizeof hullField, "%-30s", hull.c_str());
  std::snprintf(nameField, sizeof nameField, "%-20s", name.c_str());
  char line[120];
  std::snprintf(line, sizeof line, "%3d %3d %s %s %s%s", id, turn, race, hullField, nameField, end);
  return line;
}

// Gives the first ship with the ID, or null. The pointer leads into the game's table, so another
// read changes what it shows.
const SHIPDATA* findShip(const GameState& game, int id) {
  for (int i = 0; i < game.iShipCount; ++i) {
    if (game.hShips[static_cast<std::size_t>(i)].wID == id)
      return &game.hShips[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

// Holds a directory, a game with three hulls and a recording prompter. The hulls are set before
// any read because targets and log lines are completed from them.
class ShipFiles : public ::testing::Test {
 protected:
  ShipFiles() {
    game.dir = GameDir(dir.path());
    game.dirs.szZodiDir = "host/";
    for (int i = 0; i < 11; ++i) game.dirs.szPlayerDir[i] = "p" + std::to_string(i + 1) + "/";
    // Hull 1 has beams only, hull 2 torpedo launchers, hull 3 fighter bays.
    game.iNumHull = 3;
    const char* names[] = {"SMALL SCOUT", "HEAVY CRUISER", "CARRIER"};
    for (int h = 0; h < 3; ++h) {
      HULLSPEC& hull = game.hHullSpec[static_cast<std::size_t>(h)];
      setField(hull.sName, names[h]);
      // The values grow with the hull number: hull 2 has 2 beams, crew 20 and cargo 200, so an
      // expected number shows which hull was used.
      hull.wBeams = static_cast<std::uint16_t>(h + 1);
      hull.wCrew = static_cast<std::uint16_t>(10 * (h + 1));
      hull.wCargo = static_cast<std::uint16_t>(100 * (h + 1));
      hull.wTorpsBays = h == 1 ? 4 : 0;
      hull.wFighterBays = h == 2 ? 6 : 0;
    }
  }
  // A player's three ship files; an empty target list or position file unless given.
  void playerFiles(int player, const std::vector<SHIPDATA>& own,
                   const std::vector<TARGETDATA>& targets = {}, const Bytes& xy = positions({})) {
    // No log file is written here. A test that wants one adds it, and a missing log brings no
    // message.
    const std::string d = "p" + std::to_string(player) + "/", n = std::to_string(player);
    dir.write(d + "SHIP" + n + ".DAT", counted(own));
    dir.write(d + "TARGET" + n + ".DAT", counted(targets));
    dir.write(d + "SHIPXY" + n + ".DAT", xy);
  }
  // The ship table as if read from host/SHIP.HST, where the writer then writes it.
  void readForHost() { game.shipSource = {"host/SHIP.HST", 0}; }
  Bytes hostFile(const std::vector<SHIPDATA>& ships, std::uint16_t countWord = 0x0077) {
    // Ships are placed by ID, whatever their order in the list; the other slots have race 0, which
    // the reader takes as unoccupied.
    std::vector<SHIPDATA> slots;
    for (int k = 1; k <= 500; ++k) {
      SHIPDATA s = test::ShipOf(k, 0);
      for (const auto& x : ships) {
        if (x.wID == k) s = x;
      }
      slots.push_back(s);
    }
    return test::RecordFile(countWord, slots);
  }

  TempDir dir;
  GameState game;
  FakePrompter prompter;
};

TEST_F(ShipFiles, HostReadTakesTheOccupiedSlotsOfAll500AndNoPlayerFiles) {
  dir.write("host/SHIP.HST", hostFile({ship(5, 1), ship(9, 2), ship(300, 11)}, 1));
  // These three files would add ships 44 and 45 and rename ship 5 if the host read them as it
  // reads a player's.
  dir.write("host/TARGET.HST", counted(std::vector{target(44, 3, 5, 0, 1)}));
  dir.write("host/SHIPXY.HST", positions({{45, 3, 100}}));
  dir.write("host/SHIPS.HST", logLine(5, 1, "CARRIER", "Renamed"));

  ASSERT_EQ(ReadShipData(prompter, game, 0), 1);
  ASSERT_EQ(game.iShipCount, 3);  // the count word (1) is ignored
  for (const int id : {5, 9, 300}) {
    const SHIPDATA expected = ship(id, id == 5 ? 1 : id == 9 ? 2 : 11);
    ASSERT_NE(findShip(game, id), nullptr);
    EXPECT_EQ(std::memcmp(findShip(game, id), &expected, sizeof expected), 0) << id;
  }
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ShipFiles, HostWriteLaysOutOneRecordPerIdAndReadsBackTheSameShips) {
  readForHost();
  // The unusual count word shows that the writer keeps the word it finds and does not store the
  // number of ships.
  const Bytes before = hostFile({}, 0xABCD);
  dir.write("host/SHIP.HST", before);
  game.iShipCount = 3;
  game.hShips[0] = ship(300, 11);
  game.hShips[1] = ship(5, 1);
  game.hShips[2] = ship(9, 2);

  ASSERT_EQ(WriteShipData(prompter, game, 0), 1);
  const Bytes file = dir.read("host/SHIP.HST");
  // A slot has 107 bytes, so the file is 2 + 500 * 107 = 53502 long.
  ASSERT_EQ(file.size(), 53502u);
  EXPECT_EQ(file[0], 0xCD);
  EXPECT_EQ(file[1], 0xAB);
  for (int k = 1; k <= 500; ++k) {
    const SHIPDATA expected = k == 5     ? ship(5, 1)
                              : k == 9   ? ship(9, 2)
                              : k == 300 ? ship(300, 11)
                                         : EmptyShipSlot(k);
    // Slot k starts at 2 + (k - 1) * 107, which is 31995 for ship 300, although that ship came
    // first in the table.
    ASSERT_EQ(std::memcmp(file.data() + 2 + (k - 1) * 107, &expected, 107), 0) << "slot " << k;
  }
  EXPECT_EQ(game.hShips[0].wID, 5);  // the table stays sorted
  EXPECT_EQ(game.hShips[2].wID, 300);

  const SHIPDATA empty = EmptyShipSlot(42);
  EXPECT_EQ(std::string(empty.sCode, 3), "MOO");
  EXPECT_EQ(std::string(empty.sName, 20), "Vortanis II         ");
  EXPECT_EQ(empty.wID, 42);

  // A second game that shares the directories proves that the ships come from the file and not
  // from the first table.
  GameState again;
  again.dir = game.dir;
  again.dirs = game.dirs;
  ASSERT_EQ(ReadShipData(prompter, again, 0), 1);
  ASSERT_EQ(again.iShipCount, 3);
  EXPECT_EQ(std::memcmp(again.hShips.data(), game.hShips.data(), 3 * sizeof(SHIPDATA)), 0);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ShipFiles, CanonicalShipFileIsWrittenBackByteForByte) {
  std::vector<SHIPDATA> ships;
  // The steps of 7 give 72 ships from ID 1 to 498, with empty slots between them, and the races
  // stay within 1 to 11.
  for (int id = 1; id <= 500; id += 7) ships.push_back(ship(id, 1 + id % 11));
  GameState source;
  source.iShipCount = static_cast<int>(ships.size());
  std::copy(ships.begin(), ships.end(), source.hShips.begin());
  Bytes canonical = word(0x0102);
  // The image holds the 500 slots without the leading word, which is why the word is put in front
  // here.
  const Bytes slots = ShipSlotsImage(source);
  canonical.insert(canonical.end(), slots.begin(), slots.end());
  canonical.insert(canonical.end(), {1, 2, 3});  // bytes after the last slot
  dir.write("host/SHIP.HST", canonical);

  ASSERT_EQ(ReadShipData(prompter, game, 0), 1);
  EXPECT_EQ(game.iShipCount, static_cast<int>(ships.size()));
  // No source is set by hand, as the read above noted the file.
  ASSERT_EQ(WriteShipData(prompter, game, 0), 1);
  EXPECT_EQ(dir.read("host/SHIP.HST"), canonical);
}

TEST_F(ShipFiles, TargetsGetTheirWaypointFromBearingAndWarp) {
  struct Case {
    int warp, bearing;
    int xDis, yDis;
  };
  // The square of the warp is taken in 16 bits: 46341² and 65535² wrap to 4633 and 1.
  const Case cases[] = {{9, 0, 0, 81},   {9, 90, 80, 0},      {9, 180, 0, -80},
                        {9, 45, 57, 57}, {9, 270, -80, 0},    {46341, 0, 0, 4633},
                        {65535, 0, 0, 1}};
  std::vector<TARGETDATA> targets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    targets.push_back(target(static_cast<int>(100 + i), 4, cases[i].warp, cases[i].bearing, 1));
  }
  playerFiles(2, {}, targets);
  ASSERT_EQ(ReadShipData(prompter, game, 2), 1);
  ASSERT_EQ(game.iShipCount, static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::to_string(cases[i].warp) + " at " + std::to_string(cases[i].bearing));
    // Without ships of the player's own, the targets start at index 0 and keep the order of the
    // file.
    const SHIPDATA& s = game.hShips[i];
    EXPECT_EQ(static_cast<int>(s.xDis), cases[i].xDis);
    EXPECT_EQ(static_cast<int>(s.yDis), cases[i].yDis);
  }
}

TEST_F(ShipFiles, TargetsAreFilledFromTheirHullOrLeftBlankForAHullOutsideTheTable) {
  struct Case {
    const char* name;
    int hull;
    int beams, crew, torpsBays, fighterBays, torps;
  };
  const Case cases[] = {
      {"beams only: no cargo as torpedoes", 1, 1, 10, 0, 0, 0},
      {"launchers: cargo as torpedoes", 2, 2, 20, 4, 0, 200},
      {"bays: cargo as fighters", 3, 3, 30, 0, 6, 300},
      {"hull 0", 0, 0, 0, 0, 0, 0},
      {"hull beyond the table", 4, 0, 0, 0, 0, 0},
      {"hull far beyond the table", 60000, 0, 0, 0, 0, 0},
  };
  std::vector<TARGETDATA> targets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Hulls 0, 4 and 60000 fall outside the table of three. Using them as an index would read
    // foreign memory, so the fields taken from a hull must stay 0.
    targets.push_back(target(static_cast<int>(i + 1), 5, 7, 10, cases[i].hull));
  }
  playerFiles(1, {ship(200, 1)}, targets);
  ASSERT_EQ(ReadShipData(prompter, game, 1), 1);
  ASSERT_EQ(game.iShipCount, 1 + static_cast<int>(std::size(cases)));
  EXPECT_EQ(game.hShips[0].wID, 200);  // own ships first
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const SHIPDATA& s = game.hShips[i + 1];
    EXPECT_EQ(s.wID, i + 1);
    EXPECT_EQ(s.wRace, 5);
    EXPECT_EQ(std::string(s.sCode, 3), " ? ");
    EXPECT_EQ(fieldText(s.sName), "Seen " + std::to_string(i + 1));
    EXPECT_EQ(s.wWarp, 7);
    // The target record has no engine, so the drive level is taken from the warp seen.
    EXPECT_EQ(s.wDriveLevel, 7);
    EXPECT_EQ(s.xCoord, 1500);
    EXPECT_EQ(s.yCoord, 2500);
    // The hull number itself is kept even when the table does not know it.
    EXPECT_EQ(s.wShipType, cases[i].hull);
    // 0xFFFF marks weapon levels that a sighting does not tell; 0 would read as a real value.
    EXPECT_EQ(s.wBeamLevel, 0xFFFF);
    EXPECT_EQ(s.wTorpLevel, 0xFFFF);
    EXPECT_EQ(s.wBeamWeapons, cases[i].beams);
    EXPECT_EQ(s.wCrew, cases[i].crew);
    EXPECT_EQ(s.wTorpsBays, cases[i].torpsBays);
    EXPECT_EQ(s.wFighterBays, cases[i].fighterBays);
    // The cargo room counts as ammunition only for a hull with launchers or bays, so hull 1 gets 0
    // in spite of its 100 cargo.
    EXPECT_EQ(s.wTorps, cases[i].torps);
  }
}

TEST_F(ShipFiles, PositionOnlyShipsAreAddedForIdsNotYetKnown) {
  // Of the four positions only 17 is new: 20 is an own ship, 30 a target, and 31 has owner 0,
  // which leaves it out despite its mass.
  playerFiles(3, {ship(20, 3)}, {target(30, 6, 4, 0, 2)},
              positions({{17, 4, 150}, {20, 3, 99}, {30, 6, 80}, {31, 0, 50}}));
  ASSERT_EQ(ReadShipData(prompter, game, 3), 1);
  ASSERT_EQ(game.iShipCount, 3);
  EXPECT_EQ(game.hShips[0].wID, 20);
  EXPECT_EQ(game.hShips[1].wID, 30);
  const SHIPDATA& s = game.hShips[2];
  SHIPDATA expected{};
  expected.wID = 17;
  expected.wRace = 4;
  std::memcpy(expected.sCode, " ? ", 3);
  // A position gives no name, so the mass stands in for it until the log supplies a better one.
  std::memcpy(expected.sName, "150 Kt              ", 20);
  expected.xCoord = 117;
  expected.yCoord = 217;
  expected.wBeamLevel = 0xFFFF;
  expected.wTorpLevel = 0xFFFF;
  // Comparing the whole record also proves that hull, crew, waypoint and the remaining fields are
  // zero.
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof expected), 0);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ShipFiles, CaptainsLogCompletesPositionOnlyShipsOnly) {
  // Ships 17, 18, 19 and 21 are known by position alone, so they are the ones the log may change.
  playerFiles(3, {ship(20, 3)}, {target(30, 6, 4, 0, 1)},
              positions({{17, 4, 150}, {18, 4, 200}, {19, 5, 250}, {21, 5, 260}}));
  const std::string longName = "Silver Heron of Doom";  // exactly 20 characters
  std::string log = logLine(17, 8, "heavy CRUISER", longName) +
                    logLine(18, 8, "Carrier", "Zed", "\n") +
                    logLine(20, 8, "CARRIER", "Own ship") +  // own ship: ignored
                    logLine(30, 8, "CARRIER", "Target") +    // target: ignored
                    logLine(0, 8, "CARRIER", "Zero") +       // out of range
                    logLine(519, 8, "CARRIER", "Too far") +
                    " 19   8 Lizard       CARRIER"
                    "\r\n" +  // text of at most 44 characters
                    "\r\n" +  // a blank line is passed over
                    logLine(21, 8, "Small Scout", "Last line", "");  // no line end at all
  dir.write("p3/SHIPS3.DAT", log);

  ASSERT_EQ(ReadShipData(prompter, game, 3), 1);
  ASSERT_EQ(game.iShipCount, 6);
  // "heavy CRUISER" finds hull 2, as hull names are compared without regard to case. Beams, crew,
  // launchers and cargo then come from that hull.
  const SHIPDATA* s17 = findShip(game, 17);
  EXPECT_EQ(std::string(s17->sName, 20), longName);
  EXPECT_EQ(s17->wShipType, 2);
  EXPECT_EQ(s17->wBeamWeapons, 2);
  EXPECT_EQ(s17->wTorpsBays, 4);
  EXPECT_EQ(s17->wCrew, 20);
  EXPECT_EQ(s17->wTorps, 200);
  // A name line ending in LF: the name is copied over the start of "200 Kt", which keeps its rest.
  const SHIPDATA* s18 = findShip(game, 18);
  EXPECT_EQ(std::string(s18->sName, 20), "Zed                 ");
  EXPECT_EQ(s18->wShipType, 3);
  EXPECT_EQ(s18->wFighterBays, 6);
  EXPECT_EQ(s18->wTorps, 300);
  // The text is 13 + 7 = 20 characters long and never reaches the name column at 44. The line is
  // ignored as a whole, so not even its valid hull is taken.
  const SHIPDATA* s19 = findShip(game, 19);
  EXPECT_EQ(std::string(s19->sName, 20), "250 Kt              ");
  EXPECT_EQ(s19->wShipType, 0);
  const SHIPDATA* s21 = findShip(game, 21);
  EXPECT_EQ(std::string(s21->sName, 20), "Last line           ");
  EXPECT_EQ(s21->wShipType, 1);
  EXPECT_EQ(s21->wTorps, 0);

  // The log may be older than the own and target files, so it must not replace what those say.
  EXPECT_EQ(fieldText(findShip(game, 20)->sName), "Ship 20");
  EXPECT_EQ(fieldText(findShip(game, 30)->sName), "Seen 30");
  EXPECT_EQ(findShip(game, 30)->wShipType, 1);
}

TEST_F(ShipFiles, CaptainsLogNameStopsAtTheTextsEndAndTheLastMatchingHullWins) {
  // A fourth hull of the same name as hull 2 but without launchers: it wins.
  game.iNumHull = 4;
  // Two hulls now match "HEAVY CRUISER". Taking the last one gives ship type 4 with 9 beams.
  game.hHullSpec[3] = game.hHullSpec[1];
  game.hHullSpec[3].wTorpsBays = 0;
  game.hHullSpec[3].wBeams = 9;
  playerFiles(4, {}, {}, positions({{17, 4, 150}, {18, 4, 77}}));
  // Line 17's text ends two characters into the name; "xx" (not a number) ends the log.
  const std::string shortName = logLine(17, 1, "HEAVY CRUISER", "").substr(0, 8 + 44) + "Ab\r\n";
  dir.write("p4/SHIPS4.DAT", shortName + "xx\r\n" + logLine(18, 1, "CARRIER", "Never"));
  ASSERT_EQ(ReadShipData(prompter, game, 4), 1);
  const SHIPDATA* s17 = findShip(game, 17);
  // Two characters are copied over "150 Kt", which gives "Ab0 Kt"; the copy must not read on past
  // the end of the text.
  EXPECT_EQ(std::string(s17->sName, 20), "Ab0 Kt              ");
  EXPECT_EQ(s17->wShipType, 4);
  EXPECT_EQ(s17->wBeamWeapons, 9);
  EXPECT_EQ(s17->wTorpsBays, 0);
  // Hull 4 has neither launchers nor bays, so its cargo of 200 does not become torpedoes.
  EXPECT_EQ(s17->wTorps, 0);
  // The line for ship 18 comes after "xx", which ended the scan, so the mass is still its name.
  EXPECT_EQ(std::string(findShip(game, 18)->sName, 20), "77 Kt               ");
}

TEST_F(ShipFiles, CaptainsLogLinesKeepTheirColumnsWithABlankRaceAndEveryLineEnd) {
  playerFiles(4, {}, {}, positions({{17, 4, 150}, {18, 4, 77}}));
  // Ship 17's owner had no adjective, so its race column is blank; ship 18's line ends in a
  // lone CR.
  std::string blankRace = logLine(17, 1, "CARRIER", "Nameless race");
  // The text starts at position 8, and "Lizard" has 6 letters. Blanks replace it one for one, so
  // the hull keeps its offset; a parser that skipped all blanks after the turn would lose it.
  blankRace.replace(8, 6, "      ");
  dir.write("p4/SHIPS4.DAT", blankRace + logLine(18, 1, "HEAVY CRUISER", "Old Mac", "\r"));
  ASSERT_EQ(ReadShipData(prompter, game, 4), 1);
  EXPECT_EQ(std::string(findShip(game, 17)->sName, 20), "Nameless race       ");
  EXPECT_EQ(findShip(game, 17)->wShipType, 3);
  EXPECT_EQ(std::string(findShip(game, 18)->sName, 20), "Old Mac             ");
  EXPECT_EQ(findShip(game, 18)->wShipType, 2);
}

TEST_F(ShipFiles, MissingFilesOfAPlayerAreReportedAndReadingGoesOn) {
  // Only the own ships exist. They are enough for a successful read, since the other files merely
  // add ships.
  dir.write("p5/SHIP5.DAT", counted(std::vector{ship(1, 5), ship(2, 5)}));
  ASSERT_EQ(ReadShipData(prompter, game, 5), 1);
  EXPECT_EQ(game.iShipCount, 2);
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Cannot open p5/TARGET5.DAT\nNo information on enemy ships available.",
                "Cannot open p5/SHIPXY5.DAT\nNo information on enemy ships available.",
            }));

  prompter.shown.clear();
  // Without the own ship file the read fails, empties the table that held two ships, and does not
  // go on to the target file, which would have given a second message.
  EXPECT_EQ(ReadShipData(prompter, game, 6), 0);
  EXPECT_EQ(game.iShipCount, 0);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Cannot open p6/SHIP6.DAT\nNo ship information available."});
}

TEST_F(ShipFiles, ShortShipAndTargetFilesGiveOnlyTheirWholeRecords) {
  // The count says 5, but two records and 50 of 107 bytes follow. Trusting the count would read
  // past the end of the data.
  Bytes ships = counted(std::vector{ship(1, 7), ship(2, 7)}, 5);
  ships.insert(ships.end(), 50, 0x41);  // half a third record
  Bytes targets = counted(std::vector{target(40, 2, 3, 0, 1)}, 4);
  targets.insert(targets.end(), 20, 0x42);
  dir.write("p7/SHIP7.DAT", ships);
  dir.write("p7/TARGET7.DAT", targets);
  dir.write("p7/SHIPXY7.DAT", positions({{41, 2, 10}}));
  ASSERT_EQ(ReadShipData(prompter, game, 7), 1);
  // Two own ships, one target and one position remain. The cut records add nothing and do not stop
  // the files after them from being read.
  ASSERT_EQ(game.iShipCount, 4);
  EXPECT_EQ(game.hShips[0].wID, 1);
  EXPECT_EQ(game.hShips[1].wID, 2);
  EXPECT_EQ(game.hShips[2].wID, 40);
  EXPECT_EQ(game.hShips[3].wID, 41);
  const SHIPDATA zero{};
  // The entry after the last ship is still zero, so no bytes of a partial record were left there.
  EXPECT_EQ(std::memcmp(&game.hShips[4], &zero, sizeof zero), 0);
}

TEST_F(ShipFiles, ReadingStopsWhenTheTableIsFull) {
  std::vector<SHIPDATA> own;
  for (int id = 1; id <= 450; ++id) own.push_back(ship(id, 8));
  std::vector<TARGETDATA> targets;
  // There is room for 500 - 450 = 50 targets, so IDs 451 to 500 fit and the 100 after them are
  // dropped.
  for (int id = 451; id <= 600; ++id) targets.push_back(target(id, 2, 1, 0, 1));
  playerFiles(8, own, targets, positions({{499, 3, 10}, {500, 3, 10}}));
  ASSERT_EQ(ReadShipData(prompter, game, 8), 1);
  EXPECT_EQ(game.iShipCount, 500);
  EXPECT_EQ(game.hShips[499].wID, 500);
  EXPECT_EQ(game.hShips[499].wRace, 2);  // the last target that fits, no position-only ship

  std::vector<SHIPDATA> many;
  for (int id = 1; id <= 600; ++id) many.push_back(ship(id, 8));
  dir.write("p8/SHIP8.DAT", counted(many));
  // The own file alone can be too long as well, and the limit holds there too.
  ASSERT_EQ(ReadShipData(prompter, game, 8), 1);
  EXPECT_EQ(game.iShipCount, 500);
}

TEST_F(ShipFiles, ShipWriteKeepsEveryShipWithAUniqueIdWhenOthersCannotBePlaced) {
  readForHost();
  dir.write("host/SHIP.HST", hostFile({}));
  game.iShipCount = 6;
  const int ids[] = {9, 12, 0, 9, 501, 4};
  // Both ships of ID 9 are equal, so it does not matter here which of them gets the slot.
  for (int i = 0; i < 6; ++i) game.hShips[static_cast<std::size_t>(i)] = ship(ids[i], 1);

  // The result 0 reports the ships left out, yet the file is written and ships 4, 9 and 12 are in
  // it.
  EXPECT_EQ(WriteShipData(prompter, game, 0), 0);
  const Bytes file = dir.read("host/SHIP.HST");
  ASSERT_EQ(file.size(), 53502u);
  for (const int id : {4, 9, 12}) {
    const SHIPDATA expected = ship(id, 1);
    EXPECT_EQ(std::memcmp(file.data() + 2 + (id - 1) * 107, &expected, 107), 0) << id;
  }
  // Ships that could not be stored stay in the table, so nothing is lost from memory.
  EXPECT_EQ(game.iShipCount, 6);
  auto texts = prompter.texts();
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Ship with ID 0 could not be saved: its ID is shared or out of range.",
                       "Ship with ID 501 could not be saved: its ID is shared or out of range.",
                       "Ship with ID 9 could not be saved: its ID is shared or out of range.",
                   }));
}

TEST_F(ShipFiles, ShipWriteDoesNothingForAPlayerAndNeverCreatesTheFile) {
  readForHost();
  game.iShipCount = 2;
  game.hShips[0] = ship(9, 1);
  game.hShips[1] = ship(2, 1);
  // A player's call succeeds before the file is looked for, so its absence brings no message.
  EXPECT_EQ(WriteShipData(prompter, game, 3), 1);
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(WriteShipData(prompter, game, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "host/SHIP.HST"));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot open SHIP.HST for writing."});
  EXPECT_EQ(game.hShips[0].wID, 9);  // not sorted
}

TEST_F(ShipFiles, SortOrdersUseSigned16BitDifferences) {
  const SHIPDATA a = ship(3, 2), b = ship(7, 2), c = ship(1, 5), big = ship(40000, 2);
  EXPECT_LT(sort_ID_ships(&a, &b), 0);
  EXPECT_GT(sort_ID_ships(&b, &a), 0);
  // The difference 39997 becomes 39997 - 65536 = -25539, the same wrap as for starbases, so both
  // tables sort alike.
  EXPECT_LT(sort_ID_ships(&big, &a), 0);  // 39997 wraps to a negative difference
  // The first ship has the larger ID, 3 against 1, but race 2 comes before race 5.
  EXPECT_LT(sort_Race_ships(&a, &c), 0);  // race first
  EXPECT_LT(sort_Race_ships(&a, &b), 0);  // then ID
  EXPECT_EQ(sort_Race_ships(&a, &a), 0);
}

}  // namespace
}  // namespace vt
