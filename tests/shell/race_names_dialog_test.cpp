// The Race names dialog: the 33 fields, their widths, OK and Cancel.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "gamefiles/race_names.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/race_names_dialog.h"
#include "shell/race_names_ids.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Checks that the race names dialog fills its fields from a table of names and hands edits back
// through OK but not through Cancel. The sample table gives every race three distinct names, so a
// field tied to the wrong race or kind shows up as a mismatch. The tests build the dialog over a
// local table, reach the fields by item id, and compare that same table after a button is clicked.
// The application object comes first in each test, because Qt widgets cannot be created without
// one.
RaceNames sampleNames() {
  RaceNames names;
  for (int r = 0; r < kNumRaces; ++r) {
    const std::string n = std::to_string(r + 1);
    names[static_cast<std::size_t>(r)] = {"Empire " + n, "Empires " + n, "Imp" + n};
  }
  return names;
}

TEST(RaceNamesDialog, ShowsEveryNameInItsFieldWithTheWidthOfItsKind) {
  test::TestApp();
  RaceNames names = sampleNames();
  names[4][0] = "K\x81hn";  // a game codepage letter (cp437 u-umlaut)
  RaceNamesDialog dlg(names);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Edit race names"));
  for (int r = 0; r < kNumRaces; ++r) {
    for (int k = 0; k < 3; ++k) {
      // The ids run in blocks of 11, one block per kind: race 4 with kind 2 is kFirstLongName +
      // 26.
      const auto* edit = GetDlgItemAs<QLineEdit>(&dlg, RaceDlgBox::kFirstLongName + 11 * k + r);
      ASSERT_NE(edit, nullptr) << r << ' ' << k;
      EXPECT_EQ(edit->maxLength(), kRaceNameWidth[k]);
      EXPECT_EQ(GetDlgItemText(&dlg, RaceDlgBox::kFirstLongName + 11 * k + r),
                names[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
    }
  }
  // The item text read above is in codepage bytes, while the widget holds Unicode, so byte 0x81
  // must have become U+00FC here.
  EXPECT_EQ(GetDlgItemAs<QLineEdit>(&dlg, RaceDlgBox::kFirstLongName + 4)->text(), QString::fromUtf8("K\u00fchn"));
}

TEST(RaceNamesDialog, OkTakesNamesWholeUpToTheirWidth) {
  test::TestApp();
  RaceNames names = sampleNames();
  RaceNamesDialog dlg(names);
  const std::string longName(30, 'L');
  struct Case {
    int id;
    std::string typed;
    int race, kind;
    std::string stored;
  };
  const Case cases[] = {
      {RaceDlgBox::kFirstLongName, longName, 0, 0, longName},                                // exactly 30: whole
      {RaceDlgBox::kFirstLongName + 1, longName + "XYZ", 1, 0, longName},                    // more: cut at 30
      {RaceDlgBox::kFirstPluralName + 1, std::string(25, 'p'), 1, 1, std::string(20, 'p')},  // plural: 20
      {RaceDlgBox::kFirstAdjective + 1, "Adjectivally", 1, 2, "Adjectivally"},               // adjective: exactly 12
      {RaceDlgBox::kFirstAdjective + 2, "Adjectivallyy", 2, 2, "Adjectivally"},
      {RaceDlgBox::kFirstAdjective + 10, "", 10, 2, ""},
  };
  // Every field is filled before the single OK, so one click has to store all the cases.
  for (const Case& c : cases) SetDlgItemText(&dlg, c.id, c.typed);
  GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  for (const Case& c : cases) {
    EXPECT_EQ(names[static_cast<std::size_t>(c.race)][static_cast<std::size_t>(c.kind)], c.stored) << c.id;
  }
  // Race index 7 carries the number 8, as the sample names count from 1.
  EXPECT_EQ(names[7][1], "Empires 8");  // untouched fields come back as they were

  // The 30-character name reaches RACE.NM whole.
  const Bytes image = RaceNamesImage(names);
  EXPECT_EQ(std::string(image.begin(), image.begin() + 30), longName);
}

TEST(RaceNamesDialog, CancelDiscardsTheEdits) {
  test::TestApp();
  RaceNames names = sampleNames();
  // The dialog is given names itself, so only a separate copy can show whether Cancel left it
  // alone.
  const RaceNames before = names;
  RaceNamesDialog dlg(names);
  SetDlgItemText(&dlg, RaceDlgBox::kFirstLongName, "Someone Else");
  GetDlgItemAs<QPushButton>(&dlg, kCancel)->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(names, before);
}

}  // namespace
}  // namespace vt
