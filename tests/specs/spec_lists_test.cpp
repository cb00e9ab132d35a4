// The text lists of hulls, engines, torpedoes and beams, byte for byte, and their saving.
#include <gtest/gtest.h>

#include "lib/fixed_text.h"
#include "platform/file_steps.h"
#include "specs/spec_lists.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// The trailing space is part of the value and explains the gap before the full stop in the
// expected headings.
constexpr std::string_view kAt = "12/24/26  18:05 ";

GameState SmallGame() {
  GameState game;
  game.iNumHull = 2;
  setField(game.hHullSpec[0].sName, "Kestrel Scout");
  HULLSPEC& h = game.hHullSpec[1];
  setField(h.sName, "Brimstone Hauler");
  h.wBeams = 4;
  h.wFuel = 260;
  // The largest 16-bit value has to be listed as 65535 and not as -1.
  h.wMoney = 65535;
  h.wTorpsBays = 2;
  h.wFighterBays = 1;
  h.wEngines = 3;
  h.wDur = 40;
  h.wMass = 900;
  h.wTechLevel = 7;
  h.wTri = 30;
  h.wCargo = 1200;
  h.wCrew = 88;
  h.wMol = 12;
  // The hull list takes its headings from entry 2 of a race's names, so only that one is set.
  for (int r = 0; r < kNumRaces; ++r) game.szRaceNames[r][2] = "Race" + std::to_string(r + 1);
  // Each race's slots hold hull numbers counted from 1, with 0 for an empty slot. Slot 0 names
  // hull 2 and slot 5 hull 1, so the list must follow the slots rather than the hull table.
  game.wHullOwner[0][0] = 2;
  game.wHullOwner[0][5] = 1;
  game.wHullOwner[1][1] = 9;  // beyond the hulls read: skipped
  game.wHullOwner[1][2] = 2;
  return game;
}

TEST(SpecLists, TheHullListShowsEachRaceWithTheHullsOfItsSlots) {
  // Everything after the name for a hull whose numbers are all 0. The name is left out so that it
  // can be put in front.
  const std::string blank = "\n\n Beam Weapons:\t0\t Fuel Tanks:\t0\t   Hull Cost:\t0\n"
                            "Tor/Ftr Tubes:\t0/0\t    Engines:\t0\t   Durianium:\t0\n"
                            "         Mass:\t0\t Tech Level:\t0\t   Tritanium:\t0\n"
                            "   Cargo Room:\t0\t  Crew Size:\t0\t Molybdenium:\t0\n\n";
  // Names are printed with their padding, so the trailing spaces belong to the expected text.
  const std::string hauler = "Brimstone Hauler              \n\n"
                             " Beam Weapons:\t4\t Fuel Tanks:\t260\t   Hull Cost:\t65535\n"
                             "Tor/Ftr Tubes:\t2/1\t    Engines:\t3\t   Durianium:\t40\n"
                             "         Mass:\t900\t Tech Level:\t7\t   Tritanium:\t30\n"
                             "   Cargo Room:\t1200\t  Crew Size:\t88\t Molybdenium:\t12\n\n";
  std::string expected = "List of hulls in NOVARCH v3.0.\nCreated by Vortanis, 12/24/26  18:05 .\n\n";
  expected += "\n\nRace1 ship specifications.\n\n" + hauler + "Kestrel Scout                 " + blank;
  // Only the hauler appears for race 2: slot 1 names a hull that was not read, and skipping it
  // must not end the walk before slot 2.
  expected += "\n\nRace2 ship specifications.\n\n" + hauler;
  // A race with no hulls still gets its heading.
  for (int r = 3; r <= 11; ++r) expected += "\n\nRace" + std::to_string(r) + " ship specifications.\n\n";
  EXPECT_EQ(HullListText(SmallGame(), kAt), expected);
}

TEST(SpecLists, TheEngineListShowsTheFuelUseAsTheWindowDoes) {
  GameState game;
  setField(game.Engine[0].sName, "Ion Drive");
  game.Engine[0].wTechLevel = 3;
  game.Engine[0].wCost = 25;
  game.Engine[0].wTri = 1;
  game.Engine[0].wDur = 2;
  game.Engine[0].wMol = 65535;
  // Each entry divided by the warp squared shows 50. Warp 3 holds 455, and 455 / 9 drops the
  // remainder of 5.
  for (int w = 1; w <= 9; ++w) game.Engine[0].lFuelUse[w - 1] = 50 * w * w + (w == 3 ? 5 : 0);
  // The quotient is cut to its low 16 bits, as in the engine window, so 65536 leaves 0 at warp 9.
  game.Engine[0].lFuelUse[8] = 0x10000 * 81;  // a quotient of 65536 shows 0
  std::string expected =
      "Engine specifications NOVARCH v3.0.\nCreated by Vortanis, 12/24/26  18:05 .\n"
      "Fields are separated by TABs.\n\n"
      "Ion Drive           \n\n"
      "  Tech Level:\t3\t      Cost:\t25\n"
      "   Tritanium:\t1\t  Duranium:\t2\t  Molybdenium:\t65535\n"
      "  Fuel use:\t50\t50\t50\t50\t50\t50\t50\t50\t0\n\n";
  const std::string empty = "\n\n  Tech Level:\t0\t      Cost:\t0\n"
                            "   Tritanium:\t0\t  Duranium:\t0\t  Molybdenium:\t0\n"
                            "  Fuel use:\t0\t0\t0\t0\t0\t0\t0\t0\t0\n\n";
  // All engines of the table are listed, whether or not they have been filled in.
  for (int i = 1; i < kNumEngines; ++i) expected += empty;  // an unnamed engine prints no name
  EXPECT_EQ(EngineListText(game, kAt), expected);
}

TEST(SpecLists, TorpedoAndBeamListsShareTheirLayout) {
  GameState game;
  setField(game.Torp[0].sName, "Mark 1 Photon");
  // Set to a value that occurs nowhere else in this record, so it would stand out if it were
  // printed.
  game.Torp[0].wUnkown = 77;  // never listed
  game.Torp[0].wMass = 2;
  game.Torp[0].wKill = 4;
  game.Torp[0].wDur = 1;
  game.Torp[0].wCost = 1;
  game.Torp[0].wExplosive = 5;
  game.Torp[0].wTri = 1;
  game.Torp[0].wTechLevel = 1;
  game.Torp[0].wMol = 0;
  const std::string torp = "Mark 1 Photon       \n\n"
                           "         Mass:\t2\t      Kill:\t4\t   Durianium:\t1\n"
                           "         Cost:\t1\t Explosive:\t5\t   Tritanium:\t1\n"
                           "   Tech Level:\t1\t           \t\t   Molybdenium:\t0\n\n";
  // An unused record has no name and no padding either, only the two line breaks. The beam list
  // below repeats this block under its own heading.
  const std::string empty = "\n\n"
                            "         Mass:\t0\t      Kill:\t0\t   Durianium:\t0\n"
                            "         Cost:\t0\t Explosive:\t0\t   Tritanium:\t0\n"
                            "   Tech Level:\t0\t           \t\t   Molybdenium:\t0\n\n";
  std::string expected = "Torpedoes specifications NOVARCH v3.0.\nCreated by Vortanis, 12/24/26  18:05 .\n"
                         "Fields are separated by TABs.\n\n" + torp;
  for (int i = 1; i < kNumTorps; ++i) expected += empty;
  EXPECT_EQ(TorpListText(game, kAt), expected);

  std::string beams = "Beam specifications NOVARCH v3.0.\nCreated by Vortanis, 12/24/26  18:05 .\n"
                      "Fields are separated by TABs.\n\n";
  for (int i = 0; i < kNumBeams; ++i) beams += empty;
  EXPECT_EQ(BeamListText(game, kAt), beams);
}

TEST(SaveSpecList, AsksForATextFileAndWritesTheListThere) {
  test::TempDir dir;
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs(prompter);
  // The queued answer is what the fake dialog returns as the user's choice. It has no suffix, so
  // the file is looked for as hulls.txt further down.
  dialogs.answers.push_back(dir / "hulls");  // the suffix is added
  EXPECT_TRUE(SaveSpecList(prompter, dialogs, kSaveHullsTitle, "List\n"));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  const FileRequest& r = dialogs.asked[0].request;
  EXPECT_EQ(dialogs.asked[0].mode, FileDialogs::Mode::Save);
  EXPECT_EQ(r.title, "Save hulls");
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[0].patterns, "*.txt");
  EXPECT_EQ(r.filters[1].patterns, "*.*");
  EXPECT_EQ(r.defaultSuffix, "txt");
  EXPECT_TRUE(r.overwritePrompt);
  // The line break is written as the single byte it is in the list, without translation.
  EXPECT_EQ(dir.read("hulls.txt"), (std::vector<unsigned char>{'L', 'i', 's', 't', '\n'}));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(SaveSpecList, CancelWritesNothingAndAFailedWriteIsReported) {
  test::TempDir dir;
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs(prompter);
  // With no answer queued the fake dialog acts as cancelled. That counts as a choice and not an
  // error, so no message appears.
  EXPECT_FALSE(SaveSpecList(prompter, dialogs, kSaveBeamsTitle, "x"));  // cancelled
  EXPECT_TRUE(prompter.shown.empty());

  dialogs.answers.push_back(dir / "beams.txt");
  // The non-zero return fails the write step only. The hook stays in force until the end of the
  // test, so it covers the call below.
  ScopedFileStepHook fail([](FileStep step, const std::filesystem::path&) { return step == FileStep::Write ? 28 : 0; });
  EXPECT_FALSE(SaveSpecList(prompter, dialogs, kSaveBeamsTitle, "x"));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Cannot open " + (dir / "beams.txt").string() + " for writing."}));
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  // After the failure nothing may be left under the chosen name, not even an empty or partial
  // list.
  EXPECT_FALSE(std::filesystem::exists(dir / "beams.txt"));
}

}  // namespace
}  // namespace vt
