// The Display options dialog: one check box per display flag, OK and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <string>
#include <vector>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/display_options_dialog.h"
#include "starmap/display_options_ids.h"
#include "support/qt_app.h"

namespace vt {
namespace {

TEST(DisplayOptionsDialog, LabelsEveryFlagsBoxAsTheOriginal) {
  test::TestApp();
  // The dialog writes its result into this variable through a reference, so it must outlive the
  // dialog.
  std::uint16_t iStat = kDefaultStat;
  DisplayOptionsDialog dlg(iStat);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Display options"));
  const struct {
    int id;
    const char* label;
  } labels[] = {
      {DisplayOptions::kCoreFuel, "Fuel"},
      {DisplayOptions::kCoreTri, "Tritanium"},
      {DisplayOptions::kCoreDur, "Duranium"},
      {DisplayOptions::kCoreMol, "Molybdeum"},
      {DisplayOptions::kFuel, "Fuel"},
      {DisplayOptions::kTri, "Tritanium"},
      {DisplayOptions::kDur, "Duranium"},
      {DisplayOptions::kMol, "Molybdeum"},
      {DisplayOptions::kSupplies, "Supplies/turn"},
      {DisplayOptions::kMoney, "MC/turn"},
      {DisplayOptions::kShips, "Ships"},
      {DisplayOptions::kScript, "Script files"},
      {DisplayOptions::kNames, "Planet names"},
      {DisplayOptions::kIds, "Planet ID"},
      {DisplayOptions::kGrid, "Grid"},
      {DisplayOptions::kSheet, "Printer sheet"},
  };
  // Boxes are found by id because labels repeat: Fuel, Tritanium, Duranium and Molybdeum each
  // appear twice. The null check must stop the test before the text is read.
  for (const auto& l : labels) {
    ASSERT_NE(GetDlgItemAs<QCheckBox>(&dlg, l.id), nullptr) << l.id;
    EXPECT_EQ(GetDlgItemText(&dlg, l.id), l.label) << l.id;
  }
}

// Each flag alone, and mixed patterns, show in their boxes and come back from OK.
TEST(DisplayOptionsDialog, RoundTripsEveryFlag) {
  test::TestApp();
  // 0xFFFF can only come back if each of the 16 bits has a box of its own. 0xA5C3 and 0x5A3C are
  // complements, so between them each flag is seen both on and off.
  std::vector<std::uint16_t> patterns = {0, 0xFFFF, kDefaultStat, 0xA5C3, 0x5A3C};
  // One bit at a time exposes two boxes whose flags are swapped, which 0 and 0xFFFF would hide.
  for (const StatControl& c : kStatControls) patterns.push_back(c.bit);
  for (const std::uint16_t pattern : patterns) {
    std::uint16_t iStat = pattern;
    // The boxes are filled when the dialog is built, so each pattern needs a new one.
    DisplayOptionsDialog dlg(iStat);
    for (const StatControl& c : kStatControls) {
      EXPECT_EQ(IsDlgButtonChecked(&dlg, c.id), (pattern & c.bit) != 0) << pattern << ' ' << c.id;
    }
    // Overwriting the variable after the boxes are filled shows that OK builds the value anew: a
    // bit merely left over from 0x1234 would spoil the comparison.
    iStat = 0x1234;  // OK takes the boxes, not what iStat held
    GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
    EXPECT_EQ(iStat, pattern);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
}

TEST(DisplayOptionsDialog, OkTakesTheChangedBoxesAndCancelKeepsTheFlags) {
  test::TestApp();
  std::uint16_t iStat = kDefaultStat;  // ships, script, numbers, grid
  {
    DisplayOptionsDialog dlg(iStat);
    // A click toggles, so the result depends on the start: the default has the grid on and core
    // fuel off.
    GetDlgItemAs<QCheckBox>(&dlg, DisplayOptions::kGrid)->click();      // grid off
    GetDlgItemAs<QCheckBox>(&dlg, DisplayOptions::kCoreFuel)->click();  // core fuel on
    GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
  }
  EXPECT_EQ(iStat, (kDefaultStat & ~kStatGrid) | kStatCoreFuel);
  {
    // This dialog starts from the flags the first one stored. The click on ships changes only its
    // box, and Cancel must leave the variable as OK left it before.
    DisplayOptionsDialog dlg(iStat);
    GetDlgItemAs<QCheckBox>(&dlg, DisplayOptions::kShips)->click();
    GetDlgItemAs<QPushButton>(&dlg, kCancel)->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
  }
  EXPECT_EQ(iStat, (kDefaultStat & ~kStatGrid) | kStatCoreFuel);
}

}  // namespace
}  // namespace vt
