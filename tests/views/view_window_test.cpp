// The view windows: their templates, and the controls routed to the views.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <set>

#include "platform/command_ids.h"
#include "platform/qt_dialog_items.h"
#include "support/fake_file_dialogs.h"
#include "support/qt_app.h"
#include "views/planet_view.h"
#include "views/planet_view_ids.h"
#include "views/qt_view_commands.h"
#include "views/ship_view.h"
#include "views/ship_view_ids.h"
#include "views/starbase_view_ids.h"
#include "views/view_fixture.h"
#include "views/view_ids.h"
#include "views/view_window.h"

namespace vt {
namespace {

// A widget without the property yields an invalid QVariant, which toInt() turns into 0, so 0 means
// "no dialog id".
int idOf(const QWidget* w) { return w->property(kDlgIdProperty).toInt(); }

TEST(ViewWindowTest, APlayersTemplateLetsEditOnlyWhatAPlayerMayChange) {
  test::TestApp();
  const struct {
    int command;
    std::set<int> editable;  // edit fields a player may type into
    std::set<int> lists;     // lists a player may choose from
  } views[] = {{kPlanetViewCommand, {ViewPlanetDataDlgBox::kCode}, {ViewPlanetDataDlgBox::kNames}},
               {kStarbaseViewCommand, {}, {}},
               {kShipViewCommand, {}, {ViewShipDlgBox::kName, ViewShipDlgBox::kMission}}};
  for (const auto& v : views) {
    for (const bool host : {true, false}) {
      SCOPED_TRACE(std::to_string(v.command) + (host ? " host" : " player"));
      ViewWindow window(ViewTemplate(v.command, host), nullptr);
      for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        const int id = idOf(edit);
        if (id == 0) continue;  // the edit part of a combo box
        const bool editable = host ? !(v.command == kStarbaseViewCommand && id == ViewStarbaseDlgBox::kPlanetName)
                                   : v.editable.contains(id);
        EXPECT_EQ(!edit->isReadOnly(), editable) << "field " << id;
      }
      if (host) continue;
      for (const QComboBox* list : window.findChildren<QComboBox*>())
        EXPECT_TRUE(v.lists.contains(idOf(list))) << "list " << idOf(list);
    }
  }
}

TEST(ViewWindowTest, ButtonsScrollingAndEscapeReachTheView) {
  test::TestApp();
  test::ViewRig rig;
  rig.game.hPlanetData[0] = test::PlanetRecord(10, 1);
  rig.game.hPlanetData[1] = test::PlanetRecord(20, 1);
  rig.game.iNumPlanetData = 2;
  ViewWindow window(ViewTemplate(kPlanetViewCommand, true), nullptr);
  PlanetView view(rig.context(true, &window.controls()));
  ASSERT_TRUE(view.open(0));
  std::vector<int> posted;
  window.attach(view, [&posted](int id) { posted.push_back(id); });
  window.show();

  EXPECT_EQ(GetDlgItemText(&window, ViewPlanetDataDlgBox::kNames), "Planet 10");
  SetDlgItemText(&window, ViewPlanetDataDlgBox::kSupplies, "55");
  GetDlgItemAs<QScrollBar>(&window, ViewDlgBox::kScrollBar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(rig.game.hPlanetData[0].lSupplies, 55);
  EXPECT_EQ(view.current(), 2);
  EXPECT_EQ(GetDlgItemText(&window, ViewPlanetDataDlgBox::kNames), "Planet 20");

  // A thumb dragged back to the start takes the values back too.
  SetDlgItemText(&window, ViewPlanetDataDlgBox::kSupplies, "66");
  GetDlgItemAs<QScrollBar>(&window, ViewDlgBox::kScrollBar)->setSliderPosition(1);
  EXPECT_EQ(rig.game.hPlanetData[1].lSupplies, 66);
  EXPECT_EQ(view.current(), 1);

  // A name chosen from the list: what was typed stays with the planet it was typed for.
  SetDlgItemText(&window, ViewPlanetDataDlgBox::kSupplies, "77");
  auto* names = GetDlgItemAs<QComboBox>(&window, ViewPlanetDataDlgBox::kNames);
  names->setCurrentIndex(1);
  Q_EMIT names->activated(1);
  EXPECT_EQ(rig.game.hPlanetData[0].lSupplies, 77);
  EXPECT_EQ(GetDlgItemText(&window, ViewPlanetDataDlgBox::kSupplies), "66");

  SetDlgItemText(&window, ViewPlanetDataDlgBox::kSupplies, "88");
  window.reject();  // Escape: nothing taken back
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(rig.game.hPlanetData[1].lSupplies, 66);

  window.show();
  GetDlgItemAs<QPushButton>(&window, ViewPlanetDataDlgBox::kShips)->click();
  EXPECT_EQ(posted, (std::vector<int>{kShipViewCommand}));
  EXPECT_FALSE(window.isVisible());
}

// A host's ship view in its window, on the rig's ships, opened on the first.
struct ShipWindow {
  explicit ShipWindow(test::ViewRig& rig)
      : dialogs(rig.prompter),
        window(ViewTemplate(kShipViewCommand, true), nullptr),
        view(rig.context(true, &window.controls()), ShipViewServices{dialogs, [] { return std::string(); }, newName}) {
    EXPECT_TRUE(view.open(0));
    window.attach(view, [](int) {});
  }
  test::FakeFileDialogs dialogs;
  int newName = 1;
  ViewWindow window;
  ShipView view;
};

TEST(ViewWindowTest, ANameTypedIntoTheShipsListIsTheOneTakenBack) {
  test::TestApp();
  test::ViewRig rig;
  rig.game.hShips[0] = test::ShipRecord(1, 1);
  rig.game.hShips[1] = test::ShipRecord(2, 1);
  rig.game.iShipCount = 2;
  ShipWindow ship(rig);
  ViewWindow& window = ship.window;
  ShipView& view = ship.view;

  auto* names = GetDlgItemAs<QComboBox>(&window, ViewShipDlgBox::kName);
  names->lineEdit()->selectAll();
  names->lineEdit()->insert(QStringLiteral("Renamed"));
  names->setCurrentIndex(1);  // the list's choice puts the other name into the field
  Q_EMIT names->activated(1);
  EXPECT_EQ(fieldText(rig.game.hShips[0].sName), "Renamed");
  EXPECT_EQ(names->itemText(0).toStdString(), "Renamed");
  EXPECT_EQ(names->currentText().toStdString(), "Ship 2");
  EXPECT_EQ(view.current(), 2);
}

// Page Up and Page Down step one record from any field, as the bar's page step does, and
// the bar itself takes the keyboard: a list box, a spin box or an edit field must not do
// its own thing with them (a list box would choose another name, or another owner).
TEST(ViewWindowTest, PageKeysInEveryFieldAndTheBarsKeysStepOneRecord) {
  test::TestApp();
  test::ViewRig rig;
  constexpr int kShips = 40;
  for (int k = 0; k < kShips; ++k) rig.game.hShips[static_cast<std::size_t>(k)] = test::ShipRecord(k + 1, 1 + k % 3);
  rig.game.iShipCount = kShips;
  ShipWindow ship(rig);
  ViewWindow& window = ship.window;
  ShipView& view = ship.view;
  window.show();
  auto* bar = GetDlgItemAs<QScrollBar>(&window, ViewDlgBox::kScrollBar);
  for (int k = 1; k < 10; ++k) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(view.current(), 10);

  std::vector<QWidget*> fields{GetDlgItem(&window, ViewShipDlgBox::kName), GetDlgItem(&window, ViewShipDlgBox::kOwner),
                               GetDlgItem(&window, ViewShipDlgBox::kSupplies)};
  for (QWidget* field : fields) {
    SCOPED_TRACE(field->metaObject()->className() + std::string(" ") + std::to_string(idOf(field)));
    const std::string owner = GetDlgItemText(&window, ViewShipDlgBox::kOwner);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_PageDown);
    EXPECT_EQ(view.current(), 11);
    EXPECT_EQ(bar->sliderPosition(), 11);
    QTest::keyClick(field, Qt::Key_PageUp);
    EXPECT_EQ(view.current(), 10);
    EXPECT_EQ(GetDlgItemText(&window, ViewShipDlgBox::kOwner), owner);  // the record's own owner, not the next item
  }

  EXPECT_NE(bar->focusPolicy() & Qt::TabFocus, 0);
  bar->setFocus();
  const struct {
    Qt::Key key;
    int record;
  } barKeys[] = {{Qt::Key_Down, 11}, {Qt::Key_PageDown, 12}, {Qt::Key_PageUp, 11}, {Qt::Key_Up, 10}};
  for (const auto& k : barKeys) {
    QTest::keyClick(bar, k.key);
    EXPECT_EQ(view.current(), k.record) << k.key;
  }
}

}  // namespace
}  // namespace vt
