// The Find planet dialog driven through its list, its fields and its buttons.
#include "platform/dialog_ids.h"
#include "starmap/find_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/qt_dialog_items.h"
#include "selection_fixture.h"
#include "starmap/find_ids.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/info_bar_ids.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Drives the Find planet dialog through its widgets and checks that the current list row, the
// three fields and selectedPlanet() move together as they should. FindFixture fills the map with
// four listed planets and one removed record that still holds data, so a lookup through the list
// can be told from one straight into the table. Tests change a row or type characters and read the
// controls back. Those that end the dialog also check the map's BarInfo, which is the result the
// rest of the program sees.
QListWidget* List(const QWidget& dlg) { return GetDlgItemAs<QListWidget>(&dlg, FindDlgBox::kList); }
QLineEdit* Edit(const QWidget& dlg, int id) { return GetDlgItemAs<QLineEdit>(&dlg, id); }

// Keeps the order of the rows, so comparing the result checks the sorting as well as which names
// are listed.
QStringList Entries(const QWidget& dlg) {
  QStringList names;
  for (int row = 0; row < List(dlg)->count(); ++row) names << List(dlg)->item(row)->text();
  return names;
}

// With no current row this gives an empty string, so a comparison fails cleanly instead of
// following a null item.
std::string Current(const QWidget& dlg) {
  const QListWidgetItem* item = List(dlg)->currentItem();
  return item ? QStringToGame(item->text()) : std::string();
}

// Typing into a field as the user does: each character reaches the field on its own.
void Type(QLineEdit* edit, const char* text) {
  // Typing "501" thus gives the field 5, 50 and 501 in turn, where setting the whole text would
  // give only the last.
  for (const char* c = text; *c; ++c) edit->insert(QString(QChar::fromLatin1(*c)));
}

struct FindFixture : test::MapFixture {
  test::FakePrompter prompter;
  FindFixture() {
    test::TestApp();
    // The ids do not follow the order of the names, and "alcor" is in lower case, so a list
    // ordered by id or by character code would be noticed.
    place(4, 1500, 1500, "Vega");
    place(2, 1600, 1700, "alcor");
    place(9, 2100, 1800, "Albireo");
    place(6, 1900, 1200, "Deneb");
    // Written straight into the record without place(), so the list never gets it, while typing
    // its number can still reach it.
    setCString(planet(5).szPlanetName, "Alcor");  // removed, with a listed name's start
    planet(5).xCoord = 2222;
    planet(5).yCoord = 2333;
  }
};

TEST(FindDialog, WithoutPlacedPlanetsItTellsSoAndEnds) {
  test::TestApp();
  test::MapFixture f;
  test::FakePrompter prompter;
  FindDialog dlg(f.map, f.window, prompter);
  EXPECT_FALSE(dlg.hasPlanets());
  EXPECT_EQ(prompter.beeps, 1);
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"There are no planets"});
  // Reading shown[0] relies on the ASSERT above, which ends the test unless exactly one message
  // was shown.
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_EQ(prompter.shown[0].caption, szAppDescr);
  // exec() has to return at once here: nothing in the test would close a dialog that really
  // opened.
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(f.map.BarInfo.bOK, 0);
  // The untouched template.
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Find planet"));
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kCoords), "(2017,1017)");
  EXPECT_EQ(GetDlgItemText(&dlg, kOk), "&Find");
  EXPECT_EQ(GetDlgItemText(&dlg, kCancel), "&Cancel");
}

TEST(FindDialog, OpensOnTheFirstOfTheSortedNames) {
  FindFixture f;
  FindDialog dlg(f.map, f.window, f.prompter);
  EXPECT_TRUE(dlg.hasPlanets());
  EXPECT_TRUE(f.prompter.shown.empty());
  // Case is ignored: "Albireo" precedes "alcor" because b comes before c at the third letter. By
  // character code "alcor" would come last, after "Vega".
  EXPECT_EQ(Entries(dlg), (QStringList{QStringLiteral("Albireo"), QStringLiteral("alcor"),
                                       QStringLiteral("Deneb"), QStringLiteral("Vega")}));
  EXPECT_EQ(Current(dlg), "Albireo");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kName), "Albireo");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kNumber), "9");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kCoords), "(2100,1800)");
}

TEST(FindDialog, ChoosingInTheListShowsThePlanet) {
  FindFixture f;
  FindDialog dlg(f.map, f.window, f.prompter);
  List(dlg)->setCurrentRow(2);
  EXPECT_EQ(dlg.selectedPlanet().ID, 6);
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kName), "Deneb");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kNumber), "6");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kCoords), "(1900,1200)");
}

TEST(FindDialog, TypedNameSelectsTheFirstEntryBeginningWithItInEitherCase) {
  struct Case {
    const char* typed;
    std::string entry;
    int id;
  };
  for (const Case& c : {Case{"al", "Albireo", 9}, Case{"AL", "Albireo", 9}, Case{"alc", "alcor", 2},
                        Case{"v", "Vega", 4}, Case{"x", "Albireo", 9}}) {  // no match: unchanged
    FindFixture f;
    FindDialog dlg(f.map, f.window, f.prompter);
    // On opening, Albireo is already current, so without this move the "al" cases would pass even
    // if typing searched nothing.
    List(dlg)->setCurrentRow(3);  // start from Vega
    QLineEdit* name = Edit(dlg, FindDlgBox::kName);
    name->clear();
    // For "alc" the prefixes "a" and "al" first stop at Albireo, and only the third letter moves
    // the choice on to alcor.
    Type(name, c.typed);
    // The unmatched case expects the starting Vega, so it leaves before the checks against the
    // table's entry and id.
    if (std::string(c.typed) == "x") {
      EXPECT_EQ(Current(dlg), "Vega");
      EXPECT_EQ(dlg.selectedPlanet().ID, 4);
      continue;
    }
    EXPECT_EQ(Current(dlg), c.entry) << c.typed;
    EXPECT_EQ(dlg.selectedPlanet().ID, c.id) << c.typed;
    EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kNumber), std::to_string(c.id)) << c.typed;
    // Writing the found name back would spoil the next key: after "a" the field would hold
    // "Albireo" and the "l" would be added to that.
    EXPECT_EQ(name->text(), QString::fromUtf8(c.typed));  // what was typed stays
  }
}

TEST(FindDialog, TypedNumberTakesThatRecordPlacedOrNot) {
  FindFixture f;
  FindDialog dlg(f.map, f.window, f.prompter);
  QLineEdit* number = Edit(dlg, FindDlgBox::kNumber);
  number->clear();
  Type(number, "5");
  // Record 5 is removed; the list shows the first name beginning with its name, but that
  // entry's own planet is not taken.
  EXPECT_EQ(dlg.selectedPlanet().ID, 5);
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kCoords), "(2222,2333)");
  EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kName), "Alcor");
  // The row moves to planet 2's entry because "Alcor" matches "alcor" without regard to case. If
  // that move counted as a choice in the list, the selected planet would become 2 instead of 5.
  EXPECT_EQ(Current(dlg), "alcor");
}

TEST(FindDialog, NumbersOutside1To500ChangeNothing) {
  // "501" passes through 5 and 50 on its way; its last digit must change nothing.
  for (const auto& [before, last] : {std::pair{"", "0"}, std::pair{"50", "1"}}) {
    FindFixture f;
    FindDialog dlg(f.map, f.window, f.prompter);
    QLineEdit* number = Edit(dlg, FindDlgBox::kNumber);
    number->clear();
    Type(number, before);
    // Taken after the first part is typed, so only the last digit is measured. With an empty first
    // part this is the state on opening, planet 9.
    const int id = dlg.selectedPlanet().ID;
    const std::string name = GetDlgItemText(&dlg, FindDlgBox::kName);
    const std::string coords = GetDlgItemText(&dlg, FindDlgBox::kCoords);
    const std::string entry = Current(dlg);
    Type(number, last);
    EXPECT_EQ(dlg.selectedPlanet().ID, id) << before << last;
    EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kName), name) << before << last;
    EXPECT_EQ(GetDlgItemText(&dlg, FindDlgBox::kCoords), coords) << before << last;
    EXPECT_EQ(Current(dlg), entry) << before << last;
  }
}

TEST(FindDialog, FindSelectsThePlanetRefreshesAndBringsItIntoView) {
  FindFixture f;
  f.map.BarInfo.bShipOK = 1;
  FindDialog dlg(f.map, f.window, f.prompter);
  int refreshes = 0;
  dlg.refreshInfoBar = [&] {
    ++refreshes;
    EXPECT_EQ(f.map.BarInfo.planet.ID, 6);  // the selection is set before the refresh
  };
  // open() returns at once, unlike exec(), so the test can go on to choose a row and click.
  dlg.open();
  List(dlg)->setCurrentRow(2);
  GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(f.map.BarInfo.bOK, 1);
  EXPECT_EQ(f.map.BarInfo.bShipOK, 1);  // the ship selection stays
  EXPECT_EQ(std::string(f.map.BarInfo.planet.szPlanetName), "Deneb");
  ASSERT_EQ(f.window.cursor.size(), 1u);
  EXPECT_EQ(f.window.cursor[0], f.at(1900, 1200));
}

TEST(FindDialog, DoubleClickInTheListActsAsFind) {
  FindFixture f;
  QWidget owner;  // the main window with its info bar
  // The owner deletes the bar. It is also declared before the dialog, so the dialog is destroyed
  // first and its parent is still alive then.
  auto* info = new InfoBarDialog(f.map, f.window, 0, &owner);
  FindDialog dlg(f.map, f.window, f.prompter, &owner);
  dlg.open();
  // The list's own notification of a double click on an entry.
  QListWidget* list = List(dlg);
  list->setCurrentRow(3);
  Q_EMIT list->itemDoubleClicked(list->item(3));
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(f.map.BarInfo.planet.ID, 4);
  // Without a refresh callback the owner's info bar is refreshed.
  EXPECT_EQ(GetDlgItemText(info, InfoDlgBox::kPlanetName), "Vega");
}

TEST(FindDialog, CancelLeavesTheSelection) {
  FindFixture f;
  FindDialog dlg(f.map, f.window, f.prompter);
  dlg.open();
  GetDlgItemAs<QPushButton>(&dlg, kCancel)->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // The dialog had Albireo chosen from the start, but that choice stays inside it until Find is
  // used.
  EXPECT_EQ(f.map.BarInfo.bOK, 0);
  EXPECT_TRUE(f.window.cursor.empty());
}

}  // namespace
}  // namespace vt
