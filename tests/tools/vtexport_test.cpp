// VTEXPORT: the command line, the records of the demo game byte for byte, texts and errors.
#include "tools/vtexport/vtexport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <span>

#include "demo/demo_game.h"
#include "gamefiles/records.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "tools/vtexport/record_fields.h"

namespace vt {
namespace {

// Runs the exporter through RunVtexport and checks its exit code, standard output and standard
// error separately. Tests that need game files work in a temporary directory, either the demo game
// that the fixture writes before each test or a few small files made on the spot, and pass the
// path of the INI file as the last argument. Some tests change a file of that game first, so the
// change has to be on disk before the run. Expected output comes from golden files, from the demo
// game's structures in memory, or from literals where quoting and line ends matter.
test::ToolResult run(const std::vector<std::string>& args) {
  return test::RunTool(RunVtexport, args);
}

// Reads in binary mode so that the CRLF line ends of the CSV files reach the comparison unchanged.
// A missing file is recorded as a failure without stopping the test, and yields an empty string.
std::string golden(const std::string& name) {
  std::ifstream in(std::string(VT_TOOLS_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name << " missing";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Vtexport, PrintsTheUsageOnRequestAndTellsWhatIsWrongWithACommandLine) {
  const test::ToolResult help = run({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with("VTEXPORT - Exports planets, starbases, ships or targets."));
  EXPECT_EQ(help.err, "");

  // Each problem is only the middle of the message; the check below adds the program name and the
  // help hint around it. 12 is the first role above the range and -1 the first below it, and
  // 'Planets' shows that the values are case-sensitive.
  const struct {
    std::vector<std::string> args;
    const char* problem;
  } wrong[] = {
      {{"--role"}, "option '--role' needs a value"},
      {{"--role", "12"}, "--role takes 0 to 11, not '12'"},
      {{"--role", "-1"}, "--role takes 0 to 11, not '-1'"},
      {{"--role", "x"}, "--role takes 0 to 11, not 'x'"},
      {{"--what", "fleets"}, "--what takes planets, bases, ships or targets, not 'fleets'"},
      {{"--what", "Planets"}, "--what takes planets, bases, ships or targets, not 'Planets'"},
      {{"--format", "xml"}, "--format takes csv or json, not 'xml'"},
      {{"--format"}, "option '--format' needs a value"},
      {{"--verbose"}, "unknown option '--verbose'"},
      {{"A.INI", "B.INI"}, "one INI file only, not also 'B.INI'"},
  };
  for (const auto& c : wrong) {
    SCOPED_TRACE(c.problem);
    const test::ToolResult r = run(c.args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("vtexport: ") + c.problem +
                         "\nTry 'vtexport --help' for more information.\n");
  }
}

// Every byte of each record is one field's, so no field is forgotten or counted twice.
TEST(Vtexport, TheFieldListsCoverEachRecordOnceInItsOrder) {
  const struct {
    const char* record;
    std::span<const tools::ExportField> fields;
    std::size_t size;
  } cases[] = {
      {"PLANETDATA", tools::PlanetDataFields(), sizeof(PLANETDATA)},
      {"BASE_DATA", tools::StarbaseFields(), sizeof(BASE_DATA)},
      {"SHIPDATA", tools::ShipFields(), sizeof(SHIPDATA)},
      {"TARGETDATA", tools::TargetFields(), sizeof(TARGETDATA)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    std::size_t bytes = 0;
    std::set<std::string_view> names;
    for (const auto& f : c.fields) {
      // The sizes must add up to sizeof the record, so a two-byte field missing from a list leaves
      // the sum 2 short, and one listed twice makes it 2 too large.
      bytes += f.size;
      // insert() reports false in second when the name is already in the set, so a repeated column
      // name fails here.
      EXPECT_TRUE(names.insert(f.name).second) << f.name;
    }
    EXPECT_EQ(bytes, c.size);
  }
}

// GoogleTest builds a new fixture object for each test, so a test may overwrite or extend the
// game's files without affecting the next one. A failed ASSERT in SetUp keeps the test body from
// running.
class VtexportDemo : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(demo::WriteDemoGame(dir.path())); }
  std::string ini() const { return (dir / "VORTANIS.INI").string(); }
  test::TempDir dir;
};

TEST_F(VtexportDemo, WritesEachKindOfRecordOfTheDemoGameByteForByte) {
  // Between them the cases cover the host, role 0, and a player, role 2, in both formats. Cases
  // without --format expect CSV, which makes it the default.
  const struct {
    std::vector<std::string> args;
    const char* golden;
  } cases[] = {
      {{"--role", "0", "--what", "bases"}, "host_bases.csv"},
      {{"--role", "2", "--what", "planets", "--format", "json"}, "player2_planets.json"},
      {{"--role", "2", "--what", "ships"}, "player2_ships.csv"},
      {{"--role", "2", "--what", "targets", "--format", "json"}, "player2_targets.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    // The table is const, so the arguments are copied before the INI path goes on the end.
    auto args = c.args;
    args.push_back(ini());
    const test::ToolResult r = run(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, golden(c.golden));
  }
}

TEST_F(VtexportDemo, TakesTheRoleVortanisUsedLastAndTheDirectoriesFromTheIniFilesPlace) {
  // The stream is a temporary that is closed at the end of this statement, so the added section is
  // on disk before the tool reads it. Player=2 then stands in for the --role that the command line
  // leaves out.
  std::ofstream(dir / "VORTANIS.INI", std::ios::app) << "[Program settings]\nPlayer=2\n";
  // Run from elsewhere: the INI's own directory holds the role directories it names.
  EXPECT_EQ(run({"--what", "ships", ini()}).out, golden("player2_ships.csv"));
}

TEST_F(VtexportDemo, ReportsARoleWithoutItsFile) {
  // The demo game's host has no scanned targets, and player 7 no directory of its own.
  const struct {
    std::vector<std::string> args;
    // Relative to the game's directory. Without a directory of its own, player 7 is looked for
    // right beside the INI file.
    std::string file;
  } cases[] = {
      {{"--role", "0", "--what", "targets"}, "host/TARGET.HST"},
      {{"--role", "7"}, "PDATA7.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto args = c.args;
    args.push_back(ini());
    const test::ToolResult r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Cannot open " + (dir / c.file).string() + " for reading.\n");
  }
}

TEST_F(VtexportDemo, RefusesASettingsFileThatIsMissingOrADirectory) {
  const struct {
    std::string arg;
    // The whole of standard error: unlike a command line error, it has neither the program name in
    // front nor the help hint after it.
    std::string message;
  } cases[] = {
      {(dir / "nosuch.ini").string(),
       "The settings file " + (dir / "nosuch.ini").string() + " does not exist.\n"},
      {dir.path().string(), "The settings file " + dir.path().string() + " is not a file.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const test::ToolResult r = run({"--role", "2", c.arg});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

// The host's planets: each with the name and place of its galaxy planet and whether a
// starbase orbits it, and a friendly code with blanks (as players set them) kept whole.
TEST_F(VtexportDemo, WritesPlanetsWithTheirNamesPlacesAndStarbasesAndCodesWhole) {
  const demo::DemoGame game = demo::BuildDemoGame();
  Bytes pdata = game.files.at("host/PDATA.HST");
  // The 2 skips the count word, so this changes the code of the first record. Exactly three bytes
  // are copied, without the literal's terminating NUL, which would spill into the next field.
  std::memcpy(pdata.data() + 2 + offsetof(PLANETDATA, sCode), " ? ", 3);
  dir.write("host/PDATA.HST", pdata);

  const test::ToolResult r = run({"--role", "0", "--format", "json", ini()});
  ASSERT_EQ(r.code, 0) << r.err;
  const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array();
  // Output that is not valid JSON parses to an empty array, and the loop below would then check
  // nothing, so the count has to be right before going on.
  ASSERT_EQ(rows.size(), game.host.iNumPlanetData);
  EXPECT_EQ(rows[0][QStringLiteral("sCode")].toString(), QStringLiteral(" ? "));
  std::set<bool> starbases;
  for (const QJsonValue& row : rows) {
    const int id = row[QStringLiteral("wID")].toInt();
    SCOPED_TRACE(id);
    // Planet ids start at 1 and the array at 0, so id 1 is hPlanets[0]. The assertion stops the
    // test before a bad id can index outside the array.
    ASSERT_TRUE(id >= 1 && id <= kNumPlanets);
    const PLANET& planet = game.host.hPlanets[static_cast<std::size_t>(id - 1)];
    EXPECT_EQ(row[QStringLiteral("szPlanetName")].toString().toStdString(), planet.szPlanetName);
    EXPECT_EQ(row[QStringLiteral("xCoord")].toInt(), planet.xCoord);
    EXPECT_EQ(row[QStringLiteral("yCoord")].toInt(), planet.yCoord);
    bool starbase = false;
    // A planet has a starbase when one of the base records carries its id; the flag stays set once
    // a match is found.
    for (int b = 0; b < game.host.iNumStarbases; ++b) starbase |= game.host.hStarbases[b].wID == id;
    EXPECT_EQ(row[QStringLiteral("bStarbase")].toInt(), starbase ? 1 : 0);
    starbases.insert(starbase);
  }
  EXPECT_EQ(starbases.size(), 2u);  // planets with and without one

  const std::string csv = run({"--role", "0", ini()}).out;
  // The four joined columns follow the record's own last field, w7, and end the header line.
  EXPECT_NE(csv.find(",w7,szPlanetName,xCoord,yCoord,bStarbase\r\n"), std::string::npos);
  EXPECT_NE(csv.find(", ? ,"), std::string::npos);
}

// A host ship file with one ship whose name is the given bytes.
std::vector<unsigned char> hostShips(std::string_view name) {
  SHIPDATA s{};
  s.wID = 7;
  s.wRace = 3;
  std::memcpy(s.sCode, "a,b", 3);
  // The name is padded with blanks and has no NUL; name must not be longer than sName. The
  // expected texts below end right after the last given byte, so the padding must not be exported.
  std::memset(s.sName, ' ', sizeof s.sName);
  std::memcpy(s.sName, name.data(), name.size());
  s.xDis = -5;
  s.wUnkown = 0xFFFF;  // an unknown word goes out as the number it holds
  // Room for the count word and 500 ship slots, all zero except the first.
  std::vector<unsigned char> file(2 + 500 * sizeof(SHIPDATA), 0);
  // The low byte of the little-endian count word; the high byte stays 0, so the count is 1.
  file[0] = 1;
  std::memcpy(file.data() + 2, &s, sizeof s);
  return file;
}

TEST(Vtexport, QuotesAndEscapesGameTextsInUtf8) {
  test::TempDir dir;
  // The INI file and the host directory are stored in another case than the one they are asked for
  // in, and the directory is given with a backslash, so both must still be found.
  dir.write("vortanis.ini", "[Player directories]\nZodi=HOST\\\n");
  dir.write("host/ship.hst", hostShips("Sa\x81l \"Q\"\\\x01"));  // 0x81 is u with diaeresis
  const std::string ini = (dir / "VORTANIS.INI").string();

  const std::string csv = run({"--role", "0", "--what", "ships", ini}).out;
  const auto rows = csv.find("\r\n");
  ASSERT_NE(rows, std::string::npos);
  // The comma in the code forces quotes around it, and xDis comes out signed as -5.
  const std::string first = "7,3,\"a,b\",0,-5,0,0,0,0,0,";
  EXPECT_EQ(csv.compare(rows + 2, first.size(), first), 0) << csv.substr(rows + 2, first.size());
  EXPECT_NE(csv.find(",65535,"), std::string::npos);
  // CSV doubles the quotes inside a text but leaves the backslash and the control byte 1 as they
  // are; JSON, further down, escapes all three.
  EXPECT_NE(csv.find(",\"Sa\xC3\xBCl \"\"Q\"\"\\\x01\","), std::string::npos);

  const std::string json = run({"--role", "0", "--what", "ships", "--format", "json", ini}).out;
  EXPECT_TRUE(json.starts_with(
      "[\n  {\"wID\": 7, \"wRace\": 3, \"sCode\": \"a,b\", \"wWarp\": 0, \"xDis\": -5,"));
  EXPECT_NE(json.find("\"wUnkown\": 65535,"), std::string::npos);
  EXPECT_NE(json.find("\"sName\": \"Sa\xC3\xBCl \\\"Q\\\"\\\\\\u0001\","), std::string::npos);
  EXPECT_TRUE(json.ends_with("}\n]\n"));
}

TEST(Vtexport, AnEmptyFileGivesTheHeaderOrAnEmptyArray) {
  test::TempDir dir;
  // Two zero bytes are a count word of 0 with no records after it.
  dir.write("TARGET1.DAT", std::vector<unsigned char>{0, 0});
  dir.write("VORTANIS.INI", "");  // every directory empty
  const std::string ini = (dir / "VORTANIS.INI").string();
  EXPECT_EQ(run({"--role", "1", "--what", "targets", ini}).out,
            "wID,wRace,wWarp,xCoord,yCoord,wHull,wBearing,sName\r\n");
  EXPECT_EQ(run({"--role", "1", "--what", "targets", "--format", "json", ini}).out, "[]\n");

  dir.write("BDATA1.DAT", std::vector<unsigned char>{0, 0});
  const std::string header = run({"--role", "1", "--what", "bases", ini}).out;
  EXPECT_NE(header.find(",wEngines1,"), std::string::npos);
  // An array field becomes one column per element, numbered from 1, so the ninth engine is
  // directly followed by the first hull.
  EXPECT_NE(header.find(",wEngines9,wHulls1,"), std::string::npos);
  EXPECT_NE(header.find(",wTorps10,wFighters,"), std::string::npos);
}

}  // namespace
}  // namespace vt
