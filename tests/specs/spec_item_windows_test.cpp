// The engine, torpedo and beam windows driven through their control ids.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>

#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "specs/engine_ids.h"
#include "specs/engine_window.h"
#include "specs/fuel_curve_widget.h"
#include "specs/weapon_ids.h"
#include "specs/weapon_window.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// The windows change the game through a reference, so a test reads the effect of an edit straight
// from game, even after the window has gone.
class SpecItemWindowTest : public ::testing::Test {
 protected:
  // Qt widgets need an application object, so it has to exist before a test builds its first
  // window.
  SpecItemWindowTest() { test::TestApp(); }
  // The clock is replaced by a fixed text, so nothing a window writes depends on the time of the
  // run.
  SpecWindowServices services() { return {prompter, dialogs, [] { return std::string("now"); }}; }
  static void type(QWidget& w, int id, const QString& text) { GetDlgItemAs<QLineEdit>(&w, id)->setText(text); }
  static QString text(const QWidget& w, int id) { return GetDlgItemAs<QLineEdit>(&w, id)->text(); }

  GameState game;
  test::FakePrompter prompter;
  // dialogs is built from prompter, so prompter has to be declared first.
  test::FakeFileDialogs dialogs{prompter};
};

TEST_F(SpecItemWindowTest, WarpFieldsKeepTheStoredFuelUseUnlessANewNumberIsTyped) {
  // The field shows the fuel use divided by the square of the warp. Index 2 is warp 3, so 1000 / 9
  // shows as 111, and writing 111 back would store 999. The original must therefore be kept until
  // another number is typed.
  game.Engine[0].lFuelUse[2] = 1000;
  game.Engine[0].lFuelUse[4] = 0x7FFF0000;  // quotient beyond 16 bits
  EngineWindow w(game, services());
  EXPECT_EQ(text(w, EngineDlgBox::kFirstWarp + 2), QStringLiteral("111"));
  // Moving to the next engine and back stores and reloads the fields on the way, which is where
  // rounding would creep in.
  w.scrollAction(QAbstractSlider::SliderSingleStepAdd);
  w.scrollAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(game.Engine[0].lFuelUse[2], 1000);
  EXPECT_EQ(game.Engine[0].lFuelUse[4], 0x7FFF0000);

  type(w, EngineDlgBox::kFirstWarp + 2, QString());  // emptied: kept
  w.fieldLeft();
  EXPECT_EQ(game.Engine[0].lFuelUse[2], 1000);
  EXPECT_EQ(text(w, EngineDlgBox::kFirstWarp + 2), QStringLiteral("111"));
  type(w, EngineDlgBox::kFirstWarp + 2, QStringLiteral("112"));
  w.fieldLeft();
  // A number typed anew is multiplied out again: 112 times 9 is 1008.
  EXPECT_EQ(game.Engine[0].lFuelUse[2], 1008);
}

TEST_F(SpecItemWindowTest, MainFieldsStoreZeroForWhatIsNoNumberAndNamesOnlyWhenEdited) {
  // The bytes after the zero never appear in the field. They let the test tell a name left alone
  // from one written back, since a written name is padded with spaces.
  const char name[20] = {'W', 'a', 'r', 'p', '\0', '\x01', '\x02'};
  std::memcpy(game.Engine[1].sName, name, sizeof name);
  game.Engine[1].wCost = 40;
  EngineWindow w(game, services());
  w.scrollAction(QAbstractSlider::SliderMove);  // the thumb stayed on 1
  // Items count from 1 and the table from 0, so one step from item 1 shows Engine[1].
  w.scrollAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(text(w, EngineDlgBox::kName), QStringLiteral("Warp"));
  type(w, EngineDlgBox::kCost, QStringLiteral("x"));
  w.fieldLeft();
  EXPECT_EQ(game.Engine[1].wCost, 0);
  EXPECT_EQ(text(w, EngineDlgBox::kCost), QStringLiteral("0"));
  EXPECT_EQ(std::memcmp(game.Engine[1].sName, name, sizeof name), 0);
  type(w, EngineDlgBox::kName, QStringLiteral("Warp"));  // typed anew: the bytes are the text, padded
  type(w, EngineDlgBox::kName, QStringLiteral("Warpx"));
  w.fieldLeft();
  // The field has 20 bytes: 5 letters and 15 spaces, with nothing left of the zero and the bytes
  // behind it.
  EXPECT_EQ(fieldBytes(game.Engine[1].sName), "Warpx" + std::string(15, ' '));
}

TEST_F(SpecItemWindowTest, ScrollingStaysInsideTheTableAndTheCurveFollows) {
  EngineWindow w(game, services());
  auto* bar = w.findChild<QScrollBar*>(QStringLiteral("itemScroll"));
  EXPECT_EQ(bar->maximum(), 9);
  w.scrollAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w.current(), 1);
  // Eight single steps lead from 1 to 9, so twelve run into the end whatever the page size, and
  // must stop there.
  for (int i = 0; i < 12; ++i) w.scrollAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w.current(), 9);
  EXPECT_EQ(w.curve().engine(), 9);
  EXPECT_EQ(bar->sliderPosition(), 9);

  // A second window starts at item 1 although the first still stands at 9: the position belongs to
  // the window, not to the game.
  EngineWindow again(game, services());
  EXPECT_EQ(again.current(), 1);
  EXPECT_EQ(again.curve().engine(), 1);
}

TEST_F(SpecItemWindowTest, TheCurvePanelDrawsTheEnginesLineOnGrey) {
  // This w is the warp and hides no window yet. Fuel use divided by the square of the warp is 450
  // throughout, so the curve is a flat line and its height can be tested in a single column.
  for (int w = 1; w <= 9; ++w) game.Engine[0].lFuelUse[w - 1] = 450 * w * w;  // half way up
  EngineWindow w(game, services());
  // grab paints the widget into an image, so the window need not be shown on a screen.
  const QImage shot = GetDlgItem(&w, EngineDlgBox::kCurve)->grab().toImage();
  const int h = shot.height();
  EXPECT_EQ(QColor(shot.pixel(100, h / 4)), QColor(192, 192, 192));
  EXPECT_EQ(QColor(shot.pixel(100, h - h / 4)), QColor(192, 192, 192));
  bool line = false;  // half way up, two pixels wide
  for (int y = h / 2 - 2; y <= h / 2 + 2; ++y) line = line || QColor(shot.pixel(100, y)) == QColor(Qt::black);
  EXPECT_TRUE(line);
}

TEST_F(SpecItemWindowTest, CancelKeepsWhatWasStoredBeforeButNotTheFieldsOnScreen) {
  TorpWindow w(game, services());
  // The title is read before any edit, because its number depends on the bytes of the
  // specifications.
  EXPECT_EQ(w.windowTitle().toStdString(), "Torpedoes specifications - checksum error -334060");
  type(w, TorpDlgBox::kMass, QStringLiteral("5"));
  w.fieldLeft();
  type(w, TorpDlgBox::kKill, QStringLiteral("9"));
  // The mass was stored when its field was left, the kill value was still only on screen. Cancel
  // drops the second and does not take back the first.
  w.reject();
  EXPECT_EQ(game.Torp[0].wMass, 5);
  EXPECT_EQ(game.Torp[0].wKill, 0);
}

TEST_F(SpecItemWindowTest, TorpedoAndBeamWindowsStoreTheirOwnRecords) {
  // The text fills all 20 bytes, so there is no terminating zero and the name must be read by the
  // field's length.
  setField(game.Torp[3].sName, "Twenty characters!!!");
  // This member has no field in the window; storing the record must carry it through unchanged.
  game.Torp[3].wUnkown = 0xBEEF;
  {
    TorpWindow w(game, services());
    w.scrollAction(QAbstractSlider::SliderMove);
    for (int i = 0; i < 3; ++i) w.scrollAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(text(w, TorpDlgBox::kName), QStringLiteral("Twenty characters!!!"));
    type(w, TorpDlgBox::kExplosive, QStringLiteral("44"));
    // OK stores the fields on screen itself; the test never calls fieldLeft here.
    w.okPressed();
    EXPECT_EQ(w.result(), QDialog::Accepted);
  }
  EXPECT_EQ(game.Torp[3].wExplosive, 44);
  EXPECT_EQ(game.Torp[3].wUnkown, 0xBEEF);
  EXPECT_EQ(fieldBytes(game.Torp[3].sName), "Twenty characters!!!");

  BeamWindow beams(game, services());
  EXPECT_EQ(beams.windowTitle().left(19), QStringLiteral("Beam specifications"));
  type(beams, BeamDlgBox::kTech, QStringLiteral("10"));
  test::TempDir tmp;
  // The answer has no extension, and the file is expected as beams.txt, so the window adds it.
  dialogs.answers.push_back(tmp / "beams");
  beams.saveToAscii();  // the list comes from the table: the field on screen is not stored
  EXPECT_EQ(dialogs.asked.at(0).request.title, "Save beams to ASCII file");
  EXPECT_EQ(game.Beam[0].wTechLevel, 0);
  EXPECT_TRUE(std::filesystem::exists(tmp / "beams.txt"));
}

}  // namespace
}  // namespace vt
