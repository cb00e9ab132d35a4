// The hull window driven through its control ids: showing, storing, scrolling, the checksum
// correction, the list and the pictures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "gamefiles/spec_files.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "spec_fixture.h"
#include "specs/clip_bitmap.h"
#include "specs/hull_ids.h"
#include "specs/hull_window.h"
#include "specs/ship_pictures.h"
#include "specs/spec_checksum.h"
#include "specs/spec_lists.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// The tests open the hull window on a small table of three hulls, type into its widgets by control
// id and call its actions directly, with no user and no running event loop. Typing changes only
// the widget; the value reaches the table in game when the field is left, the window scrolls,
// saves or is confirmed. The window works on the fixture's own game, so tests compare that table,
// the title with its checksum error, and what the fakes recorded.
class HullWindowTest : public ::testing::Test {
 protected:
  HullWindowTest() {
    test::TestApp();
    game = test::GameWithDeficit(3, 5000);  // room for the names and pictures
    for (int h = 0; h < 3; ++h) {
      setField(game.hHullSpec[h].sName, "Hull " + std::to_string(h + 1));
      // Picture numbers count from 1 and list rows from 0, so hull 1 with picture 1 selects row 0.
      game.hHullSpec[h].wPicture = static_cast<std::uint16_t>(h + 1);
    }
    // Comes after the names and pictures, because they count in the checksum too. With the sum
    // right at the start, a test can predict the error its own change puts into the title.
    EXPECT_EQ(CorrectHullCheckSum(game), std::nullopt);
    // The picture file is looked for here and is missing unless a test writes it.
    game.dir = GameDir(tmp.path());
  }
  std::unique_ptr<HullWindow> open() {
    // The fixed time makes the text of a saved list repeatable.
    return std::make_unique<HullWindow>(game, SpecWindowServices{prompter, dialogs, [] { return std::string("now"); }},
                                        clipboard);
  }
  static void type(HullWindow& w, int id, const QString& text) { GetDlgItemAs<QLineEdit>(&w, id)->setText(text); }
  static void typeName(HullWindow& w, const QString& text) {
    GetDlgItemAs<QComboBox>(&w, ViewHullDlgBox::kName)->setEditText(text);
  }
  static QString text(const HullWindow& w, int id) { return GetDlgItemAs<QLineEdit>(&w, id)->text(); }

  test::TempDir tmp;
  GameState game;
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs{prompter};
  test::FakeClipboard clipboard;
};

TEST_F(HullWindowTest, ShowsTheFirstHullAndScrollsThroughAllOfThem) {
  // The checksum adds single bytes: 1200 is 4 * 256 + 176, so the error is 180 and not 1200.
  game.hHullSpec[0].wCargo = 1200;  // 176 + 4 more in the checksum
  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Hull specifications - checksum error 180"));
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->currentText(),
            QStringLiteral("Hull 1") + QString(24, QLatin1Char(' ')));
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->count(), 3);
  EXPECT_EQ(text(*w, ViewHullDlgBox::kCargo), QStringLiteral("1200"));
  EXPECT_EQ(text(*w, ViewHullDlgBox::kIndex), QStringLiteral("1"));
  // The list offers all 150 numbers even though no picture file exists.
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kPicture)->count(), 150);
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kPicture)->currentIndex(), 0);
  auto* bar = GetDlgItemAs<QScrollBar>(w.get(), ViewHullDlgBox::kScroll);
  // The bar's position is the hull number, so it ends at 3, the number of hulls.
  EXPECT_EQ(bar->maximum(), 3);

  // One step more than is needed to pass the end: from hull 1 the steps lead to 2, 3, 3 and 3.
  for (int i = 0; i < 4; ++i) w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->current(), 3);  // stays on the last
  EXPECT_EQ(bar->sliderPosition(), 3);
  EXPECT_EQ(text(*w, ViewHullDlgBox::kIndex), QStringLiteral("3"));
  w->scrollAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(w->current(), 2);
  // Takes a row of the name list, counted from 0, so row 0 is hull 1.
  w->nameChosen(0);
  EXPECT_EQ(w->current(), 1);
  EXPECT_EQ(bar->sliderPosition(), 1);
}

TEST_F(HullWindowTest, OneCodePointChangedInANameShowsInTheTitleUntilCorrected) {
  auto w = open();
  typeName(*w, QStringLiteral("Hull 2"));  // '1' becomes '2'
  w->fieldLeft();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Hull specifications - checksum error 1"));
  // The name is filled up with spaces to the 30 bytes of its field: 6 letters and 24 spaces. The
  // spaces were there before, so only the changed digit moves the sum, by 1.
  EXPECT_EQ(fieldBytes(game.hHullSpec[0].sName), "Hull 2" + std::string(24, ' '));
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->itemText(0),
            QStringLiteral("Hull 2") + QString(24, QLatin1Char(' ')));
  w->correctChecksum();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Hull specifications"));
  EXPECT_EQ(GetHullCheckSum(game), kSpecCheckSum);
}

TEST_F(HullWindowTest, AFailedCorrectionLeavesTheBalanceFieldsAndTheTitle) {
  // Seven fields in two hulls are 28 bytes of 255, together 7140, more than the 5000 of room the
  // table was made with.
  for (HULLSPEC* h : {&game.hHullSpec[0], &game.hHullSpec[1]})  // far too high for any balance
    for (Le16* f : {&h->wTri, &h->wDur, &h->wMol, &h->wFuel, &h->wCrew, &h->wEngines, &h->wMass}) *f = 0xFFFF;
  // A copy, because the window works on the table itself and would change a reference along with
  // it.
  const HULLSPEC before = game.hHullSpec[0];
  auto w = open();
  const QString title = w->windowTitle();
  w->correctChecksum();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kChecksumTooHigh)});
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(game.hHullSpec[0].wUnkown, before.wUnkown);
  EXPECT_EQ(w->windowTitle(), title);
}

TEST_F(HullWindowTest, ANameLeftAsShownKeepsItsStoredBytes) {
  const char odd[30] = {'S', 'k', 'i', 'f', 'f', '\0', '\x7f', 'x'};  // a NUL ends what is shown
  std::memcpy(game.hHullSpec[0].sName, odd, sizeof odd);
  auto w = open();
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->currentText(), QStringLiteral("Skiff"));
  // Only the cargo is typed, but leaving a field stores the whole hull. Writing the shown name
  // back would lose the bytes after the NUL, so an unchanged name must be left out.
  type(*w, ViewHullDlgBox::kCargo, QStringLiteral("7"));
  w->fieldLeft();
  EXPECT_EQ(std::memcmp(game.hHullSpec[0].sName, odd, sizeof odd), 0);
  EXPECT_EQ(game.hHullSpec[0].wCargo, 7);
}

TEST_F(HullWindowTest, InvalidNumbersAreRefusedAndSnapBackWhenTheFieldIsLeft) {
  game.hHullSpec[0].wCargo = 1200;
  game.hHullSpec[0].wFuel = 300;
  auto w = open();
  type(*w, ViewHullDlgBox::kCargo, QStringLiteral("12a"));
  // A good name beside a bad number: the hull is stored as a whole or not at all, so the name
  // shows in the list but does not reach the table.
  typeName(*w, QStringLiteral("Renamed"));
  w->okPressed();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Invalid hull data"});
  EXPECT_EQ(w->result(), 0);  // stays open
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->itemText(0).trimmed(), QStringLiteral("Renamed"));
  EXPECT_EQ(fieldText(game.hHullSpec[0].sName), "Hull 1");  // the table is unchanged

  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(prompter.texts().back(), "Invalid hull data!\nCannot scroll");
  EXPECT_EQ(w->current(), 1);
  // The bar has to return to hull 1 as well, or it would point to a hull that is not shown.
  EXPECT_EQ(GetDlgItemAs<QScrollBar>(w.get(), ViewHullDlgBox::kScroll)->sliderPosition(), 1);

  type(*w, ViewHullDlgBox::kFuel, QString());  // emptied
  w->fieldLeft();
  EXPECT_EQ(text(*w, ViewHullDlgBox::kCargo), QStringLiteral("1200"));
  EXPECT_EQ(text(*w, ViewHullDlgBox::kFuel), QStringLiteral("300"));
}

TEST_F(HullWindowTest, APictureNumberOutsideTheListSelectsNothingAndIsKept) {
  game.hHullSpec[0].wPicture = 0;
  // 151 is the telling case. With nothing selected the row is -1, and storing row + 1 would give
  // 0, which happens to be right for hull 1 but would overwrite this one.
  game.hHullSpec[1].wPicture = 151;
  auto w = open();
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kPicture)->currentIndex(), -1);
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->current(), 2);
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w->current(), 3);
  EXPECT_EQ(game.hHullSpec[0].wPicture, 0);
  EXPECT_EQ(game.hHullSpec[1].wPicture, 151);
  EXPECT_TRUE(prompter.shown.empty());

  w->copyPicture();  // hull 3 shows picture 3, which the missing file does not hold
  EXPECT_FALSE(clipboard.heldDib);
  GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kPicture)->setCurrentIndex(-1);
  w->pastePicture();
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(HullWindowTest, PicturesAreCopiedAndPastedThroughTheClipboard) {
  // The offset of the third record is the length of two, so the file holds pictures 1 and 2, all
  // zero.
  std::vector<unsigned char> file(PictureOffset(2), 0);
  tmp.write(szBitmapFile, file);
  auto w = open();
  auto* list = GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kPicture);
  EXPECT_FALSE(list->itemIcon(0).isNull());
  EXPECT_TRUE(list->itemIcon(2).isNull());  // record 3 is not in the file

  // All 16 colours are the same red, so only the index read back further down can show that pixel
  // value 3 was kept.
  clipboard.heldDib = test::MakeDib({.colors = std::vector<std::uint32_t>(16, 0xFF0000), .pixel = [](int, int) { return 3; }});
  list->setCurrentIndex(1);
  w->pastePicture();
  EXPECT_TRUE(prompter.shown.empty());
  const QImage shown = list->itemIcon(1).pixmap(106, 94).toImage();
  // The red of 255 comes back as 252, the next multiple of 4 below it.
  EXPECT_EQ(QColor(shown.pixel(50, 50)), QColor(252, 0, 0));

  // Without this the pasted bitmap would still be there, and the check would pass even if nothing
  // were copied.
  clipboard.clear();
  w->copyPicture();
  ASSERT_TRUE(clipboard.heldDib);
  const std::optional<ClipBitmap> copied = ReadClipBitmap(*clipboard.heldDib);
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->indices[0], 3);
  EXPECT_EQ(copied->colors[3], RGB(252, 0, 0));
}

TEST_F(HullWindowTest, SavingStoresTheHullAndWritesTheList) {
  auto w = open();
  // The field is not left before saving, so saveToAscii has to store the hull itself or the list
  // would hold the old price.
  type(*w, ViewHullDlgBox::kMoney, QStringLiteral("999"));
  dialogs.answers.push_back(tmp / "hulls.txt");
  w->saveToAscii();
  EXPECT_EQ(game.hHullSpec[0].wMoney, 999);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].request.title, "Save hulls");
  // Built after the save from the same table and the same time, so it has to match the file byte
  // for byte.
  const std::string list = HullListText(game, "now");
  EXPECT_EQ(tmp.read("hulls.txt"), std::vector<unsigned char>(list.begin(), list.end()));
}

TEST_F(HullWindowTest, WithoutHullsTheWindowOpensEmptyAndCloses) {
  game.iNumHull = 0;
  auto w = open();
  EXPECT_EQ(GetDlgItemAs<QComboBox>(w.get(), ViewHullDlgBox::kName)->count(), 0);
  w->scrollAction(QAbstractSlider::SliderSingleStepAdd);
  // The number stays 1 although there is no hull 1, so scrolling and OK must not touch the table
  // here.
  EXPECT_EQ(w->current(), 1);
  w->okPressed();
  EXPECT_EQ(w->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vt
