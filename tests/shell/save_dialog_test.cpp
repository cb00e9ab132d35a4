// The Save dialog: the boxes shown for the save flags and the flags each button leaves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <string>

#include "gamefiles/settings.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/save_dialog.h"
#include "shell/save_ids.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Which of the boxes 101 to 104 are checked, as the bits 1, 2, 4, 8.
std::uint16_t checkedBoxes(const QWidget& dlg) {
  std::uint16_t flags = 0;
  for (int i = 0; i < 4; ++i) {
    // Box i gives the bit 1 << i, so the first and third boxes checked yield 1 | 4 = 5. This
    // relies on the four ids following one another from kPlanets.
    if (IsDlgButtonChecked(&dlg, SaveDlgBox::kPlanets + i)) flags |= static_cast<std::uint16_t>(1 << i);
  }
  return flags;
}

TEST(SaveDialog, ShowsTheLabelsOfTheOriginal) {
  test::TestApp();
  std::uint16_t fSave = 1;
  SaveDialog dlg(fSave);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Save"));
  // The texts are compared with Qt's mnemonic marks in place: a single & marks the shortcut
  // letter, and && stands for a literal ampersand.
  const struct {
    int id;
    const char* text;
  } labels[] = {
      {SaveDlgBox::kPlanets, "&Save planets (xyplan.hst, planet.nm && pdata.hst)"},
      {SaveDlgBox::kShips, "Save shi&ps (ship.hst)"},
      {SaveDlgBox::kSpecs, "Save &hull, engine, beam and torpedoes specifications"},
      {SaveDlgBox::kRaces, "Save &race names (race.nm)"},
      {kOk, "&Save"},
      {SaveDlgBox::kSaveAll, "Save &all"},
      {kCancel, "&Cancel"},
  };
  for (const auto& l : labels) EXPECT_EQ(GetDlgItemText(&dlg, l.id), l.text) << l.id;
  ASSERT_NE(GetDlgItemAs<QCheckBox>(&dlg, SaveDlgBox::kPlanets), nullptr);
  EXPECT_TRUE(GetDlgItemAs<QPushButton>(&dlg, kOk)->isDefault());
}

TEST(SaveDialog, EachButtonLeavesItsFlags) {
  test::TestApp();
  struct Case {
    const char* name;
    std::uint16_t before;
    std::uint16_t shown;
    int button;
    std::uint16_t toggle;  // boxes clicked before the button
    std::uint16_t after;
    int result;
  };
  // The toggles flip boxes relative to what is shown. In the second case 1 is shown and 1 | 2 | 8
  // is clicked, which clears the first box, sets two others and leaves 10. In the third, 0xFFF4
  // shows as 4 and Save keeps just that. Save all gives 0xFFFF even though its one checked box was
  // cleared first.
  const Case cases[] = {
      {"default flags", 1, 1, kOk, 0, 1, QDialog::Accepted},
      {"boxes as checked", 1, 1, kOk, 1 | 2 | 8, 2 | 8, QDialog::Accepted},
      {"unknown bits dropped by Save", 0xFFF0 | 4, 4, kOk, 0, 4, QDialog::Accepted},
      {"nothing checked", 3, 3, kOk, 3, 0, QDialog::Accepted},
      {"save all", 2, 2, SaveDlgBox::kSaveAll, 2, 0xFFFF, QDialog::Accepted},
      {"cancel keeps", 5, 5, kCancel, 15, 5, QDialog::Rejected},
  };
  for (const Case& c : cases) {
    std::uint16_t fSave = c.before;
    // The dialog is handed fSave itself, so the variable is read again after the button to see
    // what was left in it.
    SaveDialog dlg(fSave);
    EXPECT_EQ(checkedBoxes(dlg), c.shown) << c.name;
    for (int i = 0; i < 4; ++i) {
      if (c.toggle & (1 << i)) GetDlgItemAs<QCheckBox>(&dlg, SaveDlgBox::kPlanets + i)->click();
    }
    GetDlgItemAs<QPushButton>(&dlg, c.button)->click();
    EXPECT_EQ(fSave, c.after) << c.name;
    EXPECT_EQ(dlg.result(), c.result) << c.name;
  }
}

TEST(SaveDialog, SaveAllIsStoredAsMinusOneAndShowsEveryBoxNextTime) {
  test::TestApp();
  test::TempDir dir;
  Profile ini(dir / szIniFile);
  GameState game;
  {
    // This dialog is gone before the settings are written; its choice lives on in game.fSave.
    SaveDialog dlg(game.fSave);
    GetDlgItemAs<QPushButton>(&dlg, SaveDlgBox::kSaveAll)->click();
  }
  ASSERT_TRUE(WriteExitSettings(ini, game, ProgramSettings{}));
  // 0xFFFF taken as a signed 16-bit number is -1.
  EXPECT_EQ(ini.getString(szOptionsSection, szSaveFlagsKey, ""), "-1");

  GameState next;
  ProgramSettings settings;
  ReadSettings(ini, next, settings);
  SaveDialog dlg(next.fSave);
  // 15 is 1 + 2 + 4 + 8: the -1 read back has all four box bits set.
  EXPECT_EQ(checkedBoxes(dlg), 15);
}

}  // namespace
}  // namespace vt
