// The Directories dialog: what it shows, what OK stores in the game and the INI file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "gamefiles/settings.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/directories_dialog.h"
#include "shell/directories_ids.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::TempDir;

// Each test starts with a fresh temporary directory and a game in which player 3 and the host have
// a directory and the other players have none. The INI path is built from dir, so dir must stay
// declared before ini: members are constructed in declaration order. The file itself isn't created
// here, which the Cancel test relies on.
struct DirectoriesFixture : ::testing::Test {
  DirectoriesFixture() : ini(dir / szIniFile) {
    // Qt needs its application object before a widget is built, so this comes ahead of the dialogs
    // in the tests.
    test::TestApp();
    for (int r = 0; r < kNumRaces; ++r) {
      // Index r holds player r + 1, so r = 10 gives "Race 11s". Form 1 of the name is the one the
      // dialog is expected to show.
      game.szRaceNames[static_cast<std::size_t>(r)][1] = "Race " + std::to_string(r + 1) + "s";
    }
    game.dirs.szPlayerDir[2] = "/games/p3/";
    game.dirs.szZodiDir = "/games/host/";
  }
  QLineEdit* field(QWidget& dlg, int id) { return GetDlgItemAs<QLineEdit>(&dlg, id); }

  TempDir dir;
  Profile ini;
  GameState game;
  FakePrompter prompter;
};

TEST_F(DirectoriesFixture, ShowsRaceNamesBesideTheDirectoriesAndABlankForAnEmptyOne) {
  DirectoriesDialog dlg(game, ini, prompter);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Directories"));
  for (int i = 0; i < 12; ++i) {
    QLineEdit* name = field(dlg, DirectoriesDlgBox::kFirstRaceName + i);
    // Fatal on null, because the next line dereferences the pointer.
    ASSERT_NE(name, nullptr) << 101 + i;
    EXPECT_TRUE(name->isReadOnly());
    ASSERT_NE(field(dlg, DirectoriesDlgBox::kFirstDirectory + i), nullptr) << DirectoriesDlgBox::kFirstDirectory + i;
  }
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kFirstRaceName)->text(), QStringLiteral("Race 1s"));
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kFirstRaceName + 10)->text(), QStringLiteral("Race 11s"));
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kHostName)->text(), QStringLiteral("Zodi"));
  // Player 1 has no directory in the fixture. The field then holds a single blank rather than no
  // text, so OK has to trim it away again.
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kFirstDirectory)->text(), QStringLiteral(" "));
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kFirstDirectory + 2)->text(), QStringLiteral("/games/p3/"));
  EXPECT_EQ(field(dlg, DirectoriesDlgBox::kHostDirectory)->text(), QStringLiteral("/games/host/"));
}

TEST_F(DirectoriesFixture, OkStoresEveryDirectoryNormalisedInTheGameAndTheIni) {
  // 21 + 100 + 6 = 127 characters, well past 79; the stored form has 128 with its separator.
  const std::string longDir = "/home/player/novarch/" + std::string(100, 'x') + "/turns";
  DirectoriesDialog dlg(game, ini, prompter);
  int closed = 0;
  std::vector<std::string> seenAtAccept;
  dlg.closeMessageWindows = [&] { ++closed; };
  // Copies the game's values at the moment of the callback, which shows that they are stored
  // before onAccepted runs and not just by the time click() returns.
  dlg.onAccepted = [&] { seenAtAccept = {game.dirs.szPlayerDir[0], game.dirs.szZodiDir}; };
  dlg.open();
  // The message windows are closed by open() itself, before anything is accepted.
  EXPECT_EQ(closed, 1);

  field(dlg, DirectoriesDlgBox::kFirstDirectory)
      ->setText(QStringLiteral("  /games/p1"));  // leading blanks go, a separator comes
  // This one already ends in a backslash, so it must come back unchanged, without a second
  // separator.
  field(dlg, DirectoriesDlgBox::kFirstDirectory + 1)->setText(QStringLiteral("C:\\NOVARCH\\P2\\"));
  field(dlg, DirectoriesDlgBox::kFirstDirectory + 2)->setText(QStringLiteral("   "));  // only blanks: empty
  field(dlg, DirectoriesDlgBox::kFirstDirectory + 10)
      ->setText(QString::fromUtf8(longDir.c_str()));  // no cut at 79 characters
  field(dlg, DirectoriesDlgBox::kHostDirectory)->setText(QStringLiteral("/srv/zodi"));
  GetDlgItemAs<QPushButton>(&dlg, kOk)->click();

  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(game.dirs.szPlayerDir[0], "/games/p1/");
  EXPECT_EQ(game.dirs.szPlayerDir[1], "C:\\NOVARCH\\P2\\");
  EXPECT_EQ(game.dirs.szPlayerDir[2], "");
  EXPECT_EQ(game.dirs.szPlayerDir[3], "");  // shown as a blank, stored empty
  EXPECT_EQ(game.dirs.szPlayerDir[10], longDir + "/");
  EXPECT_EQ(game.dirs.szZodiDir, "/srv/zodi/");
  // The role change that follows OK sees the new directories.
  EXPECT_EQ(seenAtAccept, (std::vector<std::string>{"/games/p1/", "/srv/zodi/"}));
  EXPECT_TRUE(prompter.shown.empty());

  // Reading into a new GameState proves that the values come from the file and not from the game
  // the dialog changed.
  GameState again;
  ProgramSettings settings;
  ReadSettings(ini, again, settings);
  EXPECT_EQ(again.dirs.szPlayerDir, game.dirs.szPlayerDir);
  EXPECT_EQ(again.dirs.szZodiDir, "/srv/zodi/");
  // The default "?" tells an entry stored as empty from one that is missing.
  EXPECT_EQ(ini.getString(szPlayerDirSection, "Player 3", "?"), "");
}

TEST_F(DirectoriesFixture, CancelChangesNothing) {
  DirectoriesDialog dlg(game, ini, prompter);
  bool accepted = false;
  dlg.onAccepted = [&] { accepted = true; };
  dlg.open();
  field(dlg, DirectoriesDlgBox::kFirstDirectory)->setText(QStringLiteral("/elsewhere"));
  GetDlgItemAs<QPushButton>(&dlg, kCancel)->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(game.dirs.szPlayerDir[0], "");
  // Cancel doesn't even create the file, so an INI holding unchanged values would also fail here.
  EXPECT_FALSE(std::filesystem::exists(dir / szIniFile));
}

TEST_F(DirectoriesFixture, ReportsAnIniFileThatCannotBeWrittenAndKeepsTheDirectories) {
  // The directory "missing" is never created, so the file can't be opened for writing.
  Profile unwritable(dir / "missing" / szIniFile);
  DirectoriesDialog dlg(game, unwritable, prompter);
  bool accepted = false;
  dlg.onAccepted = [&] { accepted = true; };
  field(dlg, DirectoriesDlgBox::kFirstDirectory + 4)->setText(QStringLiteral("p5"));
  dlg.accept();
  // A relative name gets its separator too. The game keeps the new value although the write
  // failed, and onAccepted still runs.
  EXPECT_EQ(game.dirs.szPlayerDir[4], "p5/");
  EXPECT_TRUE(accepted);
  ASSERT_EQ(prompter.shown.size(), 1u);  // one report for all twelve
  EXPECT_EQ(prompter.shown[0].text,
            "Cannot write the directories to " + (dir / "missing" / szIniFile).string() + ".");
}

}  // namespace
}  // namespace vt
