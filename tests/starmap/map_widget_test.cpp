// The map widget's keys: each becomes its scroll or zoom signal; other keys pass on.
#include "starmap/map_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>
#include <vector>

#include "support/qt_app.h"

namespace vt {
namespace {

TEST(MapWidgetTest, ArrowsPagesHomePlusAndMinusBecomeScrollAndZoomSignals) {
  test::TestApp();
  auto map = std::make_unique<StarMap>();
  MapWidget widget(*map);
  std::vector<std::string> seen;
  // The signals arrive directly within sendEvent, so the list is complete as soon as that call
  // returns and no event loop is needed.
  QObject::connect(&widget, &MapWidget::linesScrolled, [&](int dx, int dy) {
    seen.push_back("lines " + std::to_string(dx) + "," + std::to_string(dy));
  });
  QObject::connect(&widget, &MapWidget::pageScrolled,
                   [&](int up) { seen.push_back("page " + std::to_string(up)); });
  QObject::connect(&widget, &MapWidget::homePressed, [&] { seen.push_back("home"); });
  QObject::connect(&widget, &MapWidget::zoomStepped,
                   [&](int step) { seen.push_back("zoom " + std::to_string(step)); });

  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* signal;  // nullptr: the key is not the map's
  };
  // Up is +1 for both lines and pages, since map coordinates grow upwards. Equal zooms in like
  // Plus, which spares the Shift key on keyboards where the two share a key.
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, "lines -1,0"},  {Qt::Key_Right, Qt::NoModifier, "lines 1,0"},
      {Qt::Key_Up, Qt::NoModifier, "lines 0,1"},     {Qt::Key_Down, Qt::NoModifier, "lines 0,-1"},
      {Qt::Key_PageUp, Qt::NoModifier, "page 1"},    {Qt::Key_PageDown, Qt::NoModifier, "page -1"},
      {Qt::Key_Home, Qt::NoModifier, "home"},        {Qt::Key_Plus, Qt::KeypadModifier, "zoom 1"},
      {Qt::Key_Equal, Qt::NoModifier, "zoom 1"},     {Qt::Key_Minus, Qt::NoModifier, "zoom -1"},
      {Qt::Key_X, Qt::NoModifier, nullptr},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(c.key);
    // The list is emptied for each key, so the comparison below also catches a second, unwanted
    // signal.
    seen.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(&widget, &press);
    if (c.signal) {
      // Exactly one signal with the right arguments is expected; an accepted event goes no
      // further.
      EXPECT_EQ(seen, std::vector<std::string>{c.signal});
      EXPECT_TRUE(press.isAccepted());
    } else {
      EXPECT_TRUE(seen.empty());
      // An event left unaccepted is what lets Qt offer the key to a parent widget. This widget has
      // no parent, so the flag can be read here.
      EXPECT_FALSE(press.isAccepted());
    }
  }
}

}  // namespace
}  // namespace vt
