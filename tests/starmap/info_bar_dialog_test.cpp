// The info bar widget: its two templates, the refresh, its buttons and the drag texts.
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "starmap/info_bar_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "gamefiles/galaxy_files.h"
#include "platform/qt_dialog_items.h"
#include "selection_fixture.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_ids.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using test::MapFixture;

// Builds the info bar in its two forms and checks controls, layout and texts by control id. Role 0
// gives the host's form and the other roles used here the player's. Opening fills in the galaxy
// name, but the selection appears only after kRefreshCommand, which reads the map's BarInfo. The
// buttons do not change the galaxy themselves: they post a command to the map window, and the
// fields must still hold what was typed when that command is handled.
enum class Kind { Edit, ReadOnly, Label, Button };

// A null widget fails every cast and gives false, so a control absent from the template fails the
// check instead of crashing it.
bool IsKind(const QWidget* w, Kind kind) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w))
    return kind == (e->isReadOnly() ? Kind::ReadOnly : Kind::Edit);
  if (qobject_cast<const QLabel*>(w)) return kind == Kind::Label;
  if (qobject_cast<const QPushButton*>(w)) return kind == Kind::Button;
  return false;
}

struct Control {
  int id;
  Kind kind;
};

// Where each ship field stands inside the bar, laid out in a window of the width.
TEST(InfoBarDialog, InANarrowWindowTheShipFieldsMoveToARowOfTheirOwnAndStayWhole) {
  test::TestApp();
  MapFixture f;
  for (const bool host : {true, false}) {
    for (const int width : {1400, 880, 640}) {
      SCOPED_TRACE((host ? "host, width " : "player, width ") + std::to_string(width));
      QWidget window;
      auto* column = new QVBoxLayout(&window);
      // The window is the parent and deletes the bar, so each round of the loop cleans up after
      // itself.
      auto* bar = new InfoBarDialog(f.map, f.window, host ? 0 : 3, &window);
      column->addWidget(bar);
      // The stretch takes the spare height, so the bar is not pulled to fill the window.
      column->addStretch(1);
      window.resize(width, 300);
      window.show();
      // The layout gets its final geometry through showing and event handling. Positions read
      // before that would not belong to this width.
      QApplication::processEvents();
      // Its top edge marks the planet's row, against which the place of each ship field is judged.
      const QWidget* name = GetDlgItem(bar, InfoDlgBox::kPlanetName);
      for (const int id : {InfoDlgBox::kShipId, InfoDlgBox::kShipName, InfoDlgBox::kHullName, InfoDlgBox::kRaceName}) {
        const QWidget* field = GetDlgItem(bar, id);
        SCOPED_TRACE(id);
        // The whole field lies inside the bar, at its template width.
        EXPECT_TRUE(bar->rect().contains(QRect(field->mapTo(bar, QPoint(0, 0)), field->size())));
        // The maximum width stands for the template width, so a field squeezed by the layout would
        // come out smaller.
        EXPECT_EQ(field->width(), field->maximumWidth());
        // Wide, it shares the planet's row; narrow, it stands below it.
        EXPECT_EQ(field->mapTo(bar, QPoint(0, 0)).y() == name->mapTo(bar, QPoint(0, 0)).y(), width == 1400);
      }
    }
  }
}

TEST(InfoBarDialog, EveryFieldWithoutALabelExplainsItselfInATooltip) {
  test::TestApp();
  MapFixture f;
  for (const bool host : {true, false}) {
    InfoBarDialog bar(f.map, f.window, host ? 0 : 3);
    std::vector<int> ids = {InfoDlgBox::kGalaxyName, InfoDlgBox::kPlanetId, InfoDlgBox::kPlanetName,
                            InfoDlgBox::kShipId,     InfoDlgBox::kShipName, InfoDlgBox::kHullName,
                            InfoDlgBox::kRaceName};
    if (host) ids.insert(ids.end(), {InfoDlgBox::kChecksum, InfoDlgBox::kPlaced});
    else ids.insert(ids.end(), {InfoDlgBox2::kStarbase, InfoDlgBox2::kDistance});
    for (const int id : ids) EXPECT_FALSE(GetDlgItem(&bar, id)->toolTip().isEmpty()) << id;
  }
}

TEST(InfoBarDialog, TemplatesCarryTheirControls) {
  test::TestApp();
  MapFixture f;
  const std::vector<Control> common = {{InfoDlgBox::kGalaxyName, Kind::Edit},
                                       {InfoDlgBox::kPlanetId, Kind::ReadOnly},
                                       {InfoDlgBox::kPlanetName, Kind::Edit},
                                       {InfoDlgBox::kX, Kind::Edit},
                                       {InfoDlgBox::kY, Kind::Edit},
                                       {InfoDlgBox::kShipId, Kind::ReadOnly},
                                       {InfoDlgBox::kShipName, Kind::ReadOnly},
                                       {InfoDlgBox::kHullName, Kind::ReadOnly},
                                       {InfoDlgBox::kRaceName, Kind::ReadOnly}};
  for (const bool host : {true, false}) {
    InfoBarDialog bar(f.map, f.window, host ? 0 : 3);
    std::vector<Control> controls = common;
    if (host) {
      controls.insert(controls.end(), {{InfoDlgBox::kChecksum, Kind::Label},
                                       {InfoDlgBox::kPlace, Kind::Button},
                                       {InfoDlgBox::kRemove, Kind::Button},
                                       {InfoDlgBox::kPlaced, Kind::Label}});
      // The controls of the other form must be absent, not just hidden, since GetDlgItem would
      // still find a hidden one.
      EXPECT_EQ(GetDlgItem(&bar, InfoDlgBox2::kStarbase), nullptr);
      EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kChecksum), "dChecksum 0");
      EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kPlace), "&Place");
      EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kRemove), "&Remove");
    } else {
      controls.insert(controls.end(), {{InfoDlgBox2::kStarbase, Kind::Label}, {InfoDlgBox2::kDistance, Kind::Label}});
      for (const int id : {InfoDlgBox::kChecksum, InfoDlgBox::kPlace, InfoDlgBox::kPlaced})
        EXPECT_EQ(GetDlgItem(&bar, id), nullptr) << id;
    }
    for (const Control& c : controls) {
      EXPECT_TRUE(IsKind(GetDlgItem(&bar, c.id), c.kind)) << (host ? "host " : "player ") << c.id;
    }
    // No refresh has run yet, so this is the template's own text and not a coordinate.
    EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kX), "0000");
    EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kY), "0000");
    EXPECT_EQ(GetDlgItemAs<QLineEdit>(&bar, InfoDlgBox::kPlanetName)->maxLength(), 20);
    EXPECT_EQ(GetDlgItemAs<QLineEdit>(&bar, InfoDlgBox::kGalaxyName)->maxLength(), 199);
    EXPECT_TRUE(bar.windowTitle().isEmpty());
  }
}

TEST(InfoBarDialog, OpeningShowsTheGalaxyNameAndRepaintsTheMap) {
  test::TestApp();
  MapFixture f;
  // Has to come before the bar is made, because the bar shows the name on opening and no refresh
  // follows here.
  SetGalaxyRangeAndName(f.map.game, "Andromeda Deep");
  InfoBarDialog bar(f.map, f.window, 0);
  EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kGalaxyName), "Andromeda Deep");
  // Making the bar already counts as one repaint, so a test that counts later repaints must reset
  // the counter first.
  EXPECT_EQ(f.window.repaints, 1);
}

TEST(InfoBarDialog, RefreshShowsTheSelection) {
  test::TestApp();
  MapFixture f;
  f.place(12, 1400, 1700, "Caph");
  f.map.BarInfo.planet = f.planet(12);
  f.map.BarInfo.bOK = 1;
  f.map.BarInfo.xPrev = 1400;
  // Only y differs from the planet's position, by 1710 - 1700 = 10, which gives the player's bar
  // its distance of 10.00.
  f.map.BarInfo.yPrev = 1710;
  InfoBarDialog host(f.map, f.window, 0);
  host.command(kRefreshCommand);
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kPlanetName), "Caph");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kPlanetId), "12");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kX), "1400");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kPlaced), "Placed 1 of 500");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kRemove), "&Remove");  // the button keeps its caption

  // Both bars read the same BarInfo, so nothing needs to be selected again for the player's form.
  InfoBarDialog player(f.map, f.window, 2);
  player.command(kRefreshCommand);
  EXPECT_EQ(GetDlgItemText(&player, InfoDlgBox::kY), "1700");
  EXPECT_EQ(GetDlgItemText(&player, InfoDlgBox2::kDistance), "Distr. prev. 10.00 lj");
}

TEST(InfoBarDialog, PlaceAndRemoveGoToTheMainWindowWithTheFieldsAsTyped) {
  test::TestApp();
  MapFixture f;
  InfoBarDialog bar(f.map, f.window, 0);
  SetDlgItemText(&bar, InfoDlgBox::kX, "1234");
  GetDlgItemAs<QPushButton>(&bar, InfoDlgBox::kPlace)->click();
  GetDlgItemAs<QPushButton>(&bar, InfoDlgBox::kRemove)->click();
  // The window only notes the posted commands in order, so the check sees what the buttons send
  // and not the effect of placing or removing.
  EXPECT_EQ(f.window.posted, (std::vector<int>{kInfoBarPlaceCommand, kRemovePlanetCommand}));
  EXPECT_EQ(GetDlgItemText(&bar, InfoDlgBox::kX), "1234");  // not refreshed before placing reads it
}

TEST(InfoBarDialog, DragTextsGoToCoordinatesAndChecksum) {
  test::TestApp();
  MapFixture f;
  InfoBarDialog host(f.map, f.window, 0);
  // 65535 is the largest 16-bit value. Read as signed it would show as -1.
  host.setCoordinates(2010, 65535);
  host.setChecksumText("dChecksum 10");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kX), "2010");
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kY), "65535");  // unsigned
  EXPECT_EQ(GetDlgItemText(&host, InfoDlgBox::kChecksum), "dChecksum 10");

  InfoBarDialog player(f.map, f.window, 1);
  // With nothing selected the refresh empties the distance label, which gives the check below a
  // known start.
  player.command(kRefreshCommand);
  // The player's form has no kChecksum control, so the text must go nowhere, and above all not
  // into the distance label.
  player.setChecksumText("dChecksum 10");
  EXPECT_EQ(GetDlgItemText(&player, InfoDlgBox2::kDistance), "");
}

TEST(InfoBarDialog, SpansABareParentAndFollowsItsWidth) {
  test::TestApp();
  MapFixture f;
  QWidget window;
  window.resize(900, 600);
  // A hidden widget gets its resize event only when it is shown, so the window must be visible for
  // the bar to follow the second resize at once.
  window.show();
  // The window has no layout, so the bar has to set its own position and width.
  auto* bar = new InfoBarDialog(f.map, f.window, 0, &window);
  EXPECT_EQ(bar->geometry().topLeft(), QPoint(-1, -1));
  // One pixel reaches past each side: starting at -1, a width of 900 + 2 puts the left and right
  // edges just outside the window.
  EXPECT_EQ(bar->width(), 902);
  window.resize(3000, 600);
  EXPECT_EQ(bar->width(), 3002);
}

}  // namespace
}  // namespace vt
