// The generator dialogs and commands: templates, the first failing field, generating,
// Cancel and the bar-spiral placeholder.
#include "generators/generator_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

#include "../starmap/selection_fixture.h"
#include "generator_fixture.h"
#include "generators/generator_ids.h"
#include "generators/qt_generator_commands.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/profile.h"
#include "platform/qt_dialog_items.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using test::FakePrompter;
using test::GalaxyFixture;

// A control id with the text it must show when the dialog opens.
struct Field {
  int id;
  const char* defaultText;
};

// The texts of every label beside the fields, joined.
std::string Labels(const QDialog& d) {
  // Each text is followed by a bar, so two labels cannot run together unnoticed, and comparing the
  // whole string also pins their order.
  std::string all;
  for (const QLabel* l : d.findChildren<QLabel*>()) all += l->text().toStdString() + "|";
  return all;
}

// Returns void because ASSERT_NE needs that. A missing field ends only this helper, and the
// calling test carries on with its next dialog.
void ExpectFields(const QDialog& d, const char* caption, const std::vector<Field>& fields,
                  const char* generateText) {
  EXPECT_EQ(d.windowTitle().toStdString(), caption);
  for (const Field& f : fields) {
    auto* e = GetDlgItemAs<QLineEdit>(&d, f.id);
    ASSERT_NE(e, nullptr) << caption << " " << f.id;
    EXPECT_EQ(e->text().toStdString(), f.defaultText) << caption << " " << f.id;
  }
  EXPECT_EQ(GetDlgItemText(&d, kOk), generateText);
  EXPECT_EQ(GetDlgItemText(&d, kCancel), "Cancel");
}

TEST(GeneratorDialogs, CarryTheirFieldsDefaultsAndHints) {
  test::TestApp();
  GalaxyFixture g;
  FakePrompter prompter;
  test::MiddleDraws draws;
  SpiralDialog spiral(g.map, prompter, draws);
  ExpectFields(spiral, "Generate spiral galaxy",
               {{SpiralDlgBox::kStartAngle, "180"},
                {SpiralDlgBox::kRotation, "30"},
                {SpiralDlgBox::kRotations, "6"},
                {SpiralDlgBox::kXCenter, "2000"},
                {SpiralDlgBox::kYCenter, "2000"},
                {SpiralDlgBox::kStartRadius, "1700"},
                {SpiralDlgBox::kEndRadius, "150"},
                {SpiralDlgBox::kDx, "4"},
                {SpiralDlgBox::kDy, "7"},
                {SpiralDlgBox::kRandom, "150"}},
               "Generate galaxy");
  EXPECT_EQ(Labels(spiral),
            "Start angle|[0..379]|Rotation angle|[0..379]|Rotations|[1..100]|X-center|Y-center|"
            "Start-x radius|End-x radius|dy/dx|Random factor|[1..1000]|");
  EllipseDialog ellipse(g.map, prompter, draws);
  ExpectFields(ellipse, "Generate elliptical galaxy",
               {{EllipseDlgBox::kRotation, "30"},
                {EllipseDlgBox::kEllipses, "6"},
                {EllipseDlgBox::kXCenter, "2000"},
                {EllipseDlgBox::kYCenter, "2000"},
                {EllipseDlgBox::kStartRadius, "1500"},
                {EllipseDlgBox::kEndRadius, "50"},
                {EllipseDlgBox::kDx, "4"},
                {EllipseDlgBox::kDy, "7"},
                {EllipseDlgBox::kRandom, "150"}},
               "Generate galaxy");
  EXPECT_NE(Labels(ellipse).find("Ellipses|[1..100]|"), std::string::npos);
  RectDialog rect(g.map, prompter, draws);
  ExpectFields(rect, "Generate rectangular galaxy",
               {{RectDlgBox::kXCenter, "2000"},
                {RectDlgBox::kYCenter, "2000"},
                {RectDlgBox::kWidth, "2000"},
                {RectDlgBox::kHeight, "2000"}},
               "Generate galaxy");
  // The height stands above the width.
  rect.layout()->activate();
  // The dialog is never shown, so its widgets get their positions only from the activate() call
  // above. Without it the two heights could not be compared.
  EXPECT_LT(GetDlgItem(&rect, RectDlgBox::kHeight)->y(), GetDlgItem(&rect, RectDlgBox::kWidth)->y());
  BarDialog bar(g.map, prompter);
  ExpectFields(bar, "Generate bar-spiral galaxy",
               {{BarDlgBox::kRotation, "30"},
                {BarDlgBox::kStartRadius, "1500"},
                {BarDlgBox::kXCenter, "2000"},
                {BarDlgBox::kYCenter, "2000"},
                {BarDlgBox::kDx, "4"},
                {BarDlgBox::kDy, "7"},
                {BarDlgBox::kRandom, "150"}},
               "Not implemented!");
  // The bar dialog has no width field, although its run ends in the width message.
  EXPECT_EQ(GetDlgItem(&bar, RectDlgBox::kWidth), nullptr);
}

TEST(GeneratorDialogs, OfferTheMiddleOfTheGalaxyRangeAsTheirCentre) {
  test::TestApp();
  GalaxyFixture g;
  g.game.wGalaxyXFrom = 100;
  // An odd sum on purpose: (100 + 1101) / 2 is 600.5, and the field must show 600, rounded down.
  // For y, (4000 + 6000) / 2 gives 5000.
  g.game.wGalaxyXTo = 1101;
  g.game.wGalaxyYFrom = 4000;
  g.game.wGalaxyYTo = 6000;
  FakePrompter prompter;
  test::MiddleDraws draws;
  SpiralDialog spiral(g.map, prompter, draws);
  EllipseDialog ellipse(g.map, prompter, draws);
  RectDialog rect(g.map, prompter, draws);
  BarDialog bar(g.map, prompter);
  // One pair of ids reads the centre in all four dialogs, so their centre fields must keep sharing
  // those ids.
  for (const QDialog* d : std::initializer_list<const QDialog*>{&spiral, &ellipse, &rect, &bar}) {
    EXPECT_EQ(GetDlgItemText(d, GeneratorDlgBox::kXCenter), "600") << d->windowTitle().toStdString();
    EXPECT_EQ(GetDlgItemText(d, GeneratorDlgBox::kYCenter), "5000") << d->windowTitle().toStdString();
  }
  // The default rectangle then lies in that galaxy's middle.
  SetDlgItemText(&rect, RectDlgBox::kWidth, "500");
  // A width of 500 around 600 gives x from 350 to 849, and the default height of 2000 around 5000
  // gives y from 4000 to 5999. All of that is inside the range, so no message may appear.
  rect.generateGalaxy();
  EXPECT_TRUE(prompter.shown.empty());
  for (const PLANET& p : g.game.hPlanets) {
    ASSERT_GE(p.xCoord, 350);
    ASSERT_LT(p.xCoord, 850);
    ASSERT_GE(p.yCoord, 4000);
    ASSERT_LT(p.yCoord, 6000);
  }
}

TEST(GeneratorDialogs, AfterARunSayHowManyPlanetsLieOutsideTheGalaxyRange) {
  test::TestApp();
  GalaxyFixture g;
  FakePrompter prompter;
  RandomDraws draws(5);
  RectDialog rect(g.map, prompter, draws);
  // Centred on the range's lower corner: about three quarters of the planets lie outside.
  SetDlgItemText(&rect, RectDlgBox::kXCenter, "1000");
  // With the default size of 2000 the rectangle runs from 0 to 1999 on both axes. A planet is
  // inside only if both coordinates reach 1000, which is about half of a half, so one in four.
  SetDlgItemText(&rect, RectDlgBox::kYCenter, "1000");
  rect.generateGalaxy();
  // Counted here independently of the dialog. The limits themselves belong to the range: a planet
  // at exactly 1000 or 3000 is not outside.
  const auto outside = std::ranges::count_if(g.game.hPlanets, [](const PLANET& p) {
    return p.xCoord < 1000 || p.xCoord > 3000 || p.yCoord < 1000 || p.yCoord > 3000;
  });
  // Guards the setup: if few planets fell outside, the message below would prove little.
  ASSERT_GT(outside, 300);
  ASSERT_EQ(prompter.texts(),
            std::vector<std::string>{std::to_string(outside) + " planets lie outside the galaxy range."});
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_TRUE(g.game.edited.galaxy);
}

TEST(GeneratorDialogs, TheFirstFailingFieldIsNamedAndNoPlanetMoves) {
  test::TestApp();
  GalaxyFixture g;
  // An untouched second fixture serves as the reference for the byte comparison at the end, which
  // works because both start with the same planets.
  const GalaxyFixture before;
  FakePrompter prompter;
  test::MiddleDraws draws;
  SpiralDialog spiral(g.map, prompter, draws);
  SetDlgItemText(&spiral, SpiralDlgBox::kRotation, "361");
  // Bad as well, but checked later than the rotation, so it must stay unmentioned until the
  // rotation has been corrected.
  SetDlgItemText(&spiral, SpiralDlgBox::kRandom, "-5");
  spiral.generateGalaxy();
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"Invalid rotation angle"});
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_EQ(prompter.shown[0].caption, szAppDescr);
  SetDlgItemText(&spiral, SpiralDlgBox::kRotation, "360");
  spiral.generateGalaxy();
  EXPECT_EQ(prompter.texts().back(), "Invalid random factor");
  EXPECT_EQ(GetDlgItemText(&spiral, SpiralDlgBox::kRandom), "-5");  // the fields stay as they are
  EXPECT_EQ(std::memcmp(g.game.hPlanets.data(), before.game.hPlanets.data(), sizeof(g.game.hPlanets)), 0);
  // The fields are checked before any random number is drawn, so a refused run does not advance
  // the sequence.
  EXPECT_EQ(draws.count, 0);
  EXPECT_EQ(g.map.BarInfo.dx, 0);
  EXPECT_FALSE(g.game.edited.galaxy);
}

TEST(GeneratorDialogs, GeneratingMovesEveryPlanetCountsTheMovesAndCloses) {
  test::TestApp();
  GalaxyFixture g;
  FakePrompter prompter;
  RandomDraws draws(11);
  // Starts away from zero, so the test can tell adding to dx from overwriting it.
  g.map.BarInfo.dx = -40;
  const std::int64_t sum = g.xSum();
  RectDialog rect(g.map, prompter, draws);
  SetDlgItemText(&rect, RectDlgBox::kWidth, "400");
  // Shown first, because a dialog that was never visible would pass the isVisible() check below
  // without having closed.
  rect.show();
  rect.generateGalaxy();
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_FALSE(rect.isVisible());
  // 0 is also QDialog::Rejected, so the result code does not tell a finished run from a cancelled
  // one.
  EXPECT_EQ(rect.result(), 0);
  for (const PLANET& p : g.game.hPlanets) {
    ASSERT_GE(p.xCoord, 1800);
    ASSERT_LE(p.xCoord, 2199);
  }
  // dx grows by the change in the x-sum: if the planets move 100 to the right in total, -40
  // becomes 60.
  EXPECT_EQ(g.map.BarInfo.dx, -40 + g.xSum() - sum);
}

// Made first, so that the application exists before the widgets that follow it.
struct WithTestApp {
  // A base class is constructed before the members of the derived one, which is what puts the
  // application ahead of the QWidget in Commands.
  WithTestApp() { test::TestApp(); }
};

// The editing services on a stand-in main window.
struct Commands : WithTestApp {
  test::MapFixture f;
  QWidget mainWindow;
  FakePrompter prompter;
  test::FakeHelp help;
  Profile ini{"unused.ini"};
  test::FakeClipboard clipboard;
  test::FakeFileDialogs fileDialogs{prompter};
  WindowRegistry windows;
  International intl;
  // Built from the members above it. Members are constructed in the order of their declaration, so
  // app has to stay below everything it is given.
  AppServices app{f.map, f.window, prompter, help, ini, intl, clipboard, fileDialogs, windows, &mainWindow};
  CommandTable table;
};

// Closes the next modal dialog as its Cancel button would, or presses its button 1.
void PressInNextDialog(int button) {
  // Must be called before the dialog opens: the timer fires once the modal loop runs, while the
  // caller is still blocked in dispatch. The button is captured by value because this function has
  // returned by then.
  QTimer::singleShot(0, [button] {
    auto* d = qobject_cast<GeneratorDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (button == 1) d->generateGalaxy();
    // A successful run has already closed the dialog. After a failing field it is still open, and
    // without the reject its modal loop would never end and the test would hang.
    if (d->isVisible()) d->reject();
  });
}

TEST(GeneratorCommands, CancelMovesNothingButShowsTheGalaxyAgain) {
  Commands c;
  RegisterGeneratorCommands(c.table, c.app);
  c.f.place(5, 1200, 1300, "Deneb");
  c.f.map.BarInfo.planet = c.f.planet(5);
  const auto before = c.f.map.game.hPlanets;
  for (const int id : {1001, 1002, 1003}) {
    PressInNextDialog(2);
    ASSERT_TRUE(c.table.dispatch(id));
  }
  EXPECT_EQ(std::memcmp(before.data(), c.f.map.game.hPlanets.data(), sizeof(before)), 0);
  // A cancelled dialog leaves no undo step behind.
  EXPECT_FALSE(c.f.map.galaxyHistory.canUndo());
  // One repaint for each of the three cancelled commands.
  EXPECT_EQ(c.f.window.repaints, 3);
}

TEST(GeneratorCommands, AfterARunTheSelectionShowsItsPlanetsNewPosition) {
  Commands c;
  RegisterGeneratorCommands(c.table, c.app);
  c.f.place(5, 1200, 1300, "Deneb");
  c.f.map.BarInfo.planet = c.f.planet(5);
  c.f.map.BarInfo.bOK = 1;
  PressInNextDialog(1);
  c.table.dispatch(kEllipseCommand);
  EXPECT_EQ(c.f.map.galaxyHistory.undoLabel(), "ellipse galaxy");
  EXPECT_NE(c.f.planet(5).xCoord, 1200);
  // BarInfo holds a copy of the planet, not a reference, so the command has to refresh it after
  // the run. Otherwise it would still show 1200, 1300.
  EXPECT_EQ(std::memcmp(&c.f.map.BarInfo.planet, &c.f.planet(5), sizeof(PLANET)), 0);
  EXPECT_EQ(c.f.planet(5).bUnplaced, 0);
  EXPECT_EQ(c.f.planet(6).bUnplaced, 1);  // removed planets move and stay removed
  EXPECT_NE(c.f.planet(6).xCoord, 9000);
}

TEST(GeneratorCommands, TheBarSpiralSaysItWillNotWorkAndAlwaysEndsInTheWidthMessage) {
  Commands c;
  RegisterGeneratorCommands(c.table, c.app);
  const auto before = c.f.map.game.hPlanets;
  PressInNextDialog(1);
  c.table.dispatch(kBarSpiralCommand);
  // The first message comes from the command and the second from the dialog's own check, as the
  // BarDialog made directly below shows only the message about its field.
  ASSERT_EQ(c.prompter.texts(),
            (std::vector<std::string>{"Not implemented\nWill not work!", "Invalid width\nThe width must be >=100"}));
  EXPECT_EQ(c.prompter.shown[0].options.buttons, Buttons::Ok);
  EXPECT_EQ(c.prompter.shown[0].options.icon, Icon::None);
  EXPECT_EQ(std::memcmp(before.data(), c.f.map.game.hPlanets.data(), sizeof(before)), 0);

  // A centre outside the galaxy is named first.
  test::GalaxyFixture g;
  FakePrompter prompter;
  BarDialog bar(g.map, prompter);
  // 999 is one below the range. The centre is checked before the width, so the width message does
  // not appear this time.
  SetDlgItemText(&bar, BarDlgBox::kYCenter, "999");
  bar.generateGalaxy();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Invalid y-coordinate"});
}

}  // namespace
}  // namespace vt
