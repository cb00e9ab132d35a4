// The INI settings: defaults, values read, the exit settings and the role directories.
#include <gtest/gtest.h>

#include <string>

#include "gamefiles/settings.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::TempDir;

// Tests how settings travel between an INI file and the program: zoom, offsets and display flags
// go to the settings record, save flags and directories to the game, and the stored player is read
// separately. Each test with a file opens a profile on an INI path in its own temporary directory.
// Writers are checked through the raw text, through single keys and by reading into fresh objects.
// The last tests cover how typed directories are normalised and stored.
std::string text(const TempDir& dir) {
  const auto bytes = dir.read(szIniFile);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ReadSettings, GivesTheDefaultsWithoutAnIniFile) {
  TempDir dir;
  const Profile ini(dir / szIniFile);
  GameState game;
  game.fSave = 0;
  game.dirs.szPlayerDir[2] = "old/";
  // The starting values differ from the defaults, so a setting that the reader left alone would
  // show.
  ProgramSettings settings{5, 1, 2, 0};
  ReadSettings(ini, game, settings);
  EXPECT_EQ(settings.iZoom, -1);
  EXPECT_EQ(settings.xOffset, 1000);
  EXPECT_EQ(settings.yOffset, 1000);
  EXPECT_EQ(settings.iStat, 0x6c00);
  EXPECT_EQ(game.fSave, kSavePlanets);
  EXPECT_EQ(game.dirs.szPlayerDir[2], "");
  EXPECT_EQ(game.dirs.szZodiDir, "");
  // No stored player gives -1, because 0 is itself a value that can be stored.
  EXPECT_EQ(ReadStoredPlayer(ini), -1);
}

TEST(ReadSettings, ReadsEveryKeyAsStored) {
  TempDir dir;
  // The path has 25 + 90 + 1 = 116 characters, enough to reveal a buffer of 80.
  const std::string longDir = "/home/host/games/novarch/" + std::string(90, 'd') + "/";
  dir.write(szIniFile,
            "[Player directories]\n"
            "Player 1=C:\\NOVARCH\\P1\\\n"
            "Player 11=/games/eleven/\n"
            "Zodi=" + longDir + "\n"
            "[Program settings]\n"
            "Zoom factor=12\n"
            "X Offset=-200\n"
            "Y Offset=2500\n"
            "Save flags=-1\n"
            "Display flags=64512\n"
            "Player=7\n");
  const Profile ini(dir / szIniFile);
  GameState game;
  ProgramSettings settings;
  ReadSettings(ini, game, settings);
  EXPECT_EQ(game.dirs.szPlayerDir[0], "C:\\NOVARCH\\P1\\");
  // Player 2 has no key, so its directory is empty and does not take over a neighbour's.
  EXPECT_EQ(game.dirs.szPlayerDir[1], "");
  EXPECT_EQ(game.dirs.szPlayerDir[10], "/games/eleven/");
  EXPECT_EQ(game.dirs.szZodiDir, longDir);  // kept whole beyond 79 characters
  EXPECT_EQ(settings.iZoom, 12);
  EXPECT_EQ(settings.xOffset, -200);
  EXPECT_EQ(settings.yOffset, 2500);
  EXPECT_EQ(game.fSave, 0xFFFF);  // -1: every flag
  // 64512 is 0xFC00, which has the top bit set and so must not turn negative.
  EXPECT_EQ(settings.iStat, 0xFC00);
  EXPECT_EQ(ReadStoredPlayer(ini), 7);
}

TEST(WriteExitSettings, WritesTheFiveSettingsInOrderAndTheyReadBack) {
  TempDir dir;
  Profile ini(dir / szIniFile);
  GameState game;
  game.fSave = 0xFFFF;
  const ProgramSettings settings{9, 70000, 40000, 0xFC00};  // offsets beyond 16 bits
  ASSERT_TRUE(WriteExitSettings(ini, game, settings));

  const std::string t = text(dir);
  // A missing key gives npos, the largest position. The chain of comparisons and the check on the
  // zoom key together therefore prove that all five keys are there.
  const auto at = [&](const char* key) { return t.find(std::string(key) + "="); };
  EXPECT_LT(at(szDisplayFlagsKey), at(szXOffsetKey));
  EXPECT_LT(at(szXOffsetKey), at(szYOffsetKey));
  EXPECT_LT(at(szYOffsetKey), at(szSaveFlagsKey));
  EXPECT_LT(at(szSaveFlagsKey), at(szZoomKey));
  EXPECT_NE(at(szZoomKey), std::string::npos);
  // The two flag words are stored differently: save flags as a signed number, so 0xFFFF becomes
  // -1, and display flags unsigned.
  EXPECT_EQ(ini.getString(szOptionsSection, szSaveFlagsKey, ""), "-1");
  EXPECT_EQ(ini.getString(szOptionsSection, szXOffsetKey, ""), "4464");    // 70000 - 65536
  EXPECT_EQ(ini.getString(szOptionsSection, szYOffsetKey, ""), "-25536");  // 40000 - 65536
  EXPECT_EQ(ini.getString(szOptionsSection, szDisplayFlagsKey, ""), "64512");

  // Fresh objects make sure that the values come from the file.
  GameState again;
  ProgramSettings back;
  ReadSettings(ini, again, back);
  EXPECT_EQ(back.iZoom, 9);
  EXPECT_EQ(back.xOffset, 4464);
  EXPECT_EQ(back.iStat, 0xFC00);
  EXPECT_EQ(again.fSave, 0xFFFF);
}

TEST(StoredPlayer, IsWrittenAndReadBack) {
  TempDir dir;
  Profile ini(dir / szIniFile);
  ASSERT_TRUE(WriteStoredPlayer(ini, 11));
  EXPECT_EQ(ReadStoredPlayer(ini), 11);
  ASSERT_TRUE(WriteStoredPlayer(ini, 0));
  EXPECT_EQ(ReadStoredPlayer(ini), 0);
}

TEST(NormalizeDirectory, FollowsTheDirectoriesDialogRule) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"", ""},
      {"    ", ""},
      {"/games/p3", "/games/p3/"},
      {"/games/p3/", "/games/p3/"},
      {"C:\\NOVARCH\\P3\\", "C:\\NOVARCH\\P3\\"},
      {"  games/p3", "games/p3/"},
      {" ", ""},
  };
  // Leading blanks go, and a slash is added unless the text already ends in a slash or backslash.
  // Text of blanks alone stays empty; adding a slash there would turn "not set" into the root
  // directory.
  for (const Case& c : cases) EXPECT_EQ(NormalizeDirectory(c.typed), c.stored) << '"' << c.typed << '"';
}

TEST(WritePlayerDirectory, StoresTheDirectoryInTheGameAndTheIni) {
  TempDir dir;
  Profile ini(dir / szIniFile);
  GameState game;
  // Number 0 stands for the host, 1 to 11 for the players, whose slot is one less, so 4 lands in
  // index 3. Number 12 is refused.
  ASSERT_TRUE(WritePlayerDirectory(ini, game, 0, "  /srv/host"));
  ASSERT_TRUE(WritePlayerDirectory(ini, game, 4, "p4"));
  ASSERT_TRUE(WritePlayerDirectory(ini, game, 11, "   "));
  EXPECT_FALSE(WritePlayerDirectory(ini, game, 12, "p12"));
  EXPECT_EQ(game.dirs.szZodiDir, "/srv/host/");
  EXPECT_EQ(game.dirs.szPlayerDir[3], "p4/");
  EXPECT_EQ(game.dirs.szPlayerDir[10], "");
  EXPECT_EQ(ini.getString(szPlayerDirSection, "Zodi", "?"), "/srv/host/");
  EXPECT_EQ(ini.getString(szPlayerDirSection, "Player 4", "?"), "p4/");
  // The default "?" would come back if the key were missing, so an empty answer proves that the
  // cleared directory was really stored.
  EXPECT_EQ(ini.getString(szPlayerDirSection, "Player 11", "?"), "");

  GameState again;
  ProgramSettings settings;
  ReadSettings(ini, again, settings);
  EXPECT_EQ(again.dirs.szPlayerDir[3], "p4/");
  EXPECT_EQ(again.dirs.szZodiDir, "/srv/host/");
}

}  // namespace
}  // namespace vt
