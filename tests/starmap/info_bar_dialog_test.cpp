// The info bar widget: its two templates, the refresh, its buttons and the drag texts.
#include "platform/command_ids.h"
#include "starmap/info_bar_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "gamefiles/galaxy_files.h"
#include "platform/dialog_items.h"
#include "selection_fixture.h"
#include "starmap/info_bar.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using test::MapFixture;

enum class Kind { Edit, ReadOnly, Label, Button };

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
      auto* bar = new InfoBarDialog(f.map, f.window, host ? 0 : 3, &window);
      column->addWidget(bar);
      column->addStretch(1);
      window.resize(width, 300);
      window.show();
      QApplication::processEvents();
      const QWidget* name = GetDlgItem(bar, 101);
      for (const int id : {1100, 200, 201, 202}) {
        const QWidget* field = GetDlgItem(bar, id);
        SCOPED_TRACE(id);
        // The whole field lies inside the bar, at its template width.
        EXPECT_TRUE(bar->rect().contains(QRect(field->mapTo(bar, QPoint(0, 0)), field->size())));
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
    std::vector<int> ids = {123, 1101, 101, 1100, 200, 201, 202};
    if (host) ids.insert(ids.end(), {104, 171});
    else ids.insert(ids.end(), {968, 150});
    for (const int id : ids) EXPECT_FALSE(GetDlgItem(&bar, id)->toolTip().isEmpty()) << id;
  }
}

TEST(InfoBarDialog, TemplatesCarryTheirControls) {
  test::TestApp();
  MapFixture f;
  const std::vector<Control> common = {{123, Kind::Edit},      {1101, Kind::ReadOnly}, {101, Kind::Edit},
                                       {102, Kind::Edit},      {103, Kind::Edit},      {1100, Kind::ReadOnly},
                                       {200, Kind::ReadOnly},  {201, Kind::ReadOnly},  {202, Kind::ReadOnly}};
  for (const bool host : {true, false}) {
    InfoBarDialog bar(f.map, f.window, host ? 0 : 3);
    std::vector<Control> controls = common;
    if (host) {
      controls.insert(controls.end(), {{104, Kind::Label}, {105, Kind::Button}, {150, Kind::Button}, {171, Kind::Label}});
      EXPECT_EQ(GetDlgItem(&bar, 968), nullptr);
      EXPECT_EQ(GetDlgItemText(&bar, 104), "dChecksum 0");
      EXPECT_EQ(GetDlgItemText(&bar, 105), "&Place");
      EXPECT_EQ(GetDlgItemText(&bar, 150), "&Remove");
    } else {
      controls.insert(controls.end(), {{968, Kind::Label}, {150, Kind::Label}});
      for (const int id : {104, 105, 171}) EXPECT_EQ(GetDlgItem(&bar, id), nullptr) << id;
    }
    for (const Control& c : controls) {
      EXPECT_TRUE(IsKind(GetDlgItem(&bar, c.id), c.kind)) << (host ? "host " : "player ") << c.id;
    }
    EXPECT_EQ(GetDlgItemText(&bar, 102), "0000");
    EXPECT_EQ(GetDlgItemText(&bar, 103), "0000");
    EXPECT_EQ(GetDlgItemAs<QLineEdit>(&bar, 101)->maxLength(), 20);
    EXPECT_EQ(GetDlgItemAs<QLineEdit>(&bar, 123)->maxLength(), 199);
    EXPECT_TRUE(bar.windowTitle().isEmpty());
  }
}

TEST(InfoBarDialog, OpeningShowsTheGalaxyNameAndRepaintsTheMap) {
  test::TestApp();
  MapFixture f;
  SetGalaxyRangeAndName(f.map.game, "Andromeda Deep");
  InfoBarDialog bar(f.map, f.window, 0);
  EXPECT_EQ(GetDlgItemText(&bar, 123), "Andromeda Deep");
  EXPECT_EQ(f.window.repaints, 1);
}

TEST(InfoBarDialog, RefreshShowsTheSelection) {
  test::TestApp();
  MapFixture f;
  f.place(12, 1400, 1700, "Caph");
  f.map.BarInfo.planet = f.planet(12);
  f.map.BarInfo.bOK = 1;
  f.map.BarInfo.xPrev = 1400;
  f.map.BarInfo.yPrev = 1710;
  InfoBarDialog host(f.map, f.window, 0);
  host.command(kRefreshCommand);
  EXPECT_EQ(GetDlgItemText(&host, 101), "Caph");
  EXPECT_EQ(GetDlgItemText(&host, 1101), "12");
  EXPECT_EQ(GetDlgItemText(&host, 102), "1400");
  EXPECT_EQ(GetDlgItemText(&host, 171), "Placed 1 of 500");
  EXPECT_EQ(GetDlgItemText(&host, 150), "&Remove");  // the button keeps its caption

  InfoBarDialog player(f.map, f.window, 2);
  player.command(kRefreshCommand);
  EXPECT_EQ(GetDlgItemText(&player, 103), "1700");
  EXPECT_EQ(GetDlgItemText(&player, 150), "Distr. prev. 10.00 lj");
}

TEST(InfoBarDialog, PlaceAndRemoveGoToTheMainWindowWithTheFieldsAsTyped) {
  test::TestApp();
  MapFixture f;
  InfoBarDialog bar(f.map, f.window, 0);
  SetDlgItemText(&bar, 102, "1234");
  GetDlgItemAs<QPushButton>(&bar, 105)->click();
  GetDlgItemAs<QPushButton>(&bar, 150)->click();
  EXPECT_EQ(f.window.posted, (std::vector<int>{kInfoBarPlaceCommand, kRemovePlanetCommand}));
  EXPECT_EQ(GetDlgItemText(&bar, 102), "1234");  // not refreshed before placing reads it
}

TEST(InfoBarDialog, DragTextsGoToCoordinatesAndChecksum) {
  test::TestApp();
  MapFixture f;
  InfoBarDialog host(f.map, f.window, 0);
  host.setCoordinates(2010, 65535);
  host.setChecksumText("dChecksum 10");
  EXPECT_EQ(GetDlgItemText(&host, 102), "2010");
  EXPECT_EQ(GetDlgItemText(&host, 103), "65535");  // unsigned
  EXPECT_EQ(GetDlgItemText(&host, 104), "dChecksum 10");

  InfoBarDialog player(f.map, f.window, 1);
  player.command(kRefreshCommand);
  player.setChecksumText("dChecksum 10");
  EXPECT_EQ(GetDlgItemText(&player, 150), "");
}

TEST(InfoBarDialog, SpansABareParentAndFollowsItsWidth) {
  test::TestApp();
  MapFixture f;
  QWidget window;
  window.resize(900, 600);
  window.show();
  auto* bar = new InfoBarDialog(f.map, f.window, 0, &window);
  EXPECT_EQ(bar->geometry().topLeft(), QPoint(-1, -1));
  EXPECT_EQ(bar->width(), 902);
  window.resize(3000, 600);
  EXPECT_EQ(bar->width(), 3002);
}

}  // namespace
}  // namespace vt
