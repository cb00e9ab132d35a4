// The Zoom dialog driven through its scroll bar 204.
#include "platform/dialog_ids.h"
#include "starmap/zoom_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "platform/qt_dialog_items.h"
#include "selection_fixture.h"
#include "starmap/zoom_ids.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using test::MapFixture;

// Gives null when the dialog has no scroll bar under that id, so the first test asserts on it
// before reading through the pointer.
QScrollBar* Bar(const QWidget& dlg) { return GetDlgItemAs<QScrollBar>(&dlg, ZoomDlgBox::kZoomBar); }

TEST(ZoomDialog, TemplateHoldsTheScaleAndThePrinterTexts) {
  test::TestApp();
  MapFixture f;
  f.map.DisplayOptions.iZoom = 9;
  ZoomDialog dlg(f.map, f.window);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zoom"));
  ASSERT_NE(Bar(dlg), nullptr);
  EXPECT_EQ(Bar(dlg)->orientation(), Qt::Vertical);
  EXPECT_EQ(Bar(dlg)->minimum(), 1);
  EXPECT_EQ(Bar(dlg)->maximum(), 36);
  EXPECT_EQ(Bar(dlg)->value(), 9);
  EXPECT_NE(GetDlgItemAs<QGroupBox>(&dlg, ZoomDlgBox::kMapSize), nullptr);
  EXPECT_NE(GetDlgItemAs<QLabel>(&dlg, ZoomDlgBox::kPageSize), nullptr);
  EXPECT_NE(GetDlgItemAs<QLabel>(&dlg, ZoomDlgBox::kPages), nullptr);
  EXPECT_EQ(GetDlgItemText(&dlg, kOk), "OK");
  // The scale texts are looked up by their wording, in no particular order. The match is exact,
  // down to the blank that leads " Printer output:".
  QStringList labels;
  for (const QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
  for (const char* text : {"1.4 x 1.4 Inch", "12 x 12 Inch", "25 x 25 Inch", "32 x 32 Inch",
                           "50 x 50 Inch", " Printer output:", "Page size:", "Pages:"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
  }
  // Opening shows the figures of the current zoom.
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kMapSize), "Galaxy map 12 x 12");
  // This test sets no sheet size on the map, and both printer figures then show dashes.
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kPageSize), "- x -");
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kPages), "- x -");
  EXPECT_EQ(f.window.repaints, 0);
}

TEST(ZoomDialog, ThumbBeyond36ClampsAndRepaintsOnce) {
  test::TestApp();
  MapFixture f;
  f.map.DisplayOptions.iZoom = 30;
  ZoomDialog dlg(f.map, f.window);
  // Called on the dialog directly, because the scroll bar would itself hold a position of 40 to
  // its maximum of 36 and the dialog's own limit would go untested.
  dlg.scroll(ZoomScroll::Thumb, 40);
  EXPECT_EQ(f.map.DisplayOptions.iZoom, 36);
  EXPECT_EQ(Bar(dlg)->value(), 36);
  EXPECT_EQ(f.window.repaints, 1);
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kMapSize), "Galaxy map 50 x 50");
  dlg.scroll(ZoomScroll::LineDown);  // already at the end: nothing happens
  EXPECT_EQ(f.window.repaints, 1);
}

TEST(ZoomDialog, ScrollBarActionsStepTheZoomAndUpdateTheTexts) {
  test::TestApp();
  MapFixture f;
  // Sheet sizes are in millimetres and shown in inches: 210 / 25.4 gives 8.3 and 297 / 25.4 gives
  // 11.7.
  f.map.xSheet = 210;
  f.map.ySheet = 297;
  f.map.DisplayOptions.iZoom = 21;
  ZoomDialog dlg(f.map, f.window);
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kPageSize), "8.3 x 11.7");
  struct Step {
    QAbstractSlider::SliderAction action;
    int zoom;
  };
  // Each step starts from the zoom the last one left: 21 + 4 = 25, 25 - 1 = 24, unchanged, 24 + 1
  // = 25.
  for (const Step s : {Step{QAbstractSlider::SliderPageStepAdd, 25}, Step{QAbstractSlider::SliderSingleStepSub, 24},
                       Step{QAbstractSlider::SliderToMinimum, 24},  // not a step of the dialog
                       Step{QAbstractSlider::SliderSingleStepAdd, 25}}) {
    // Goes through Qt's own signal path. For SliderToMinimum Qt moves the slider to 1 by itself,
    // so the value check below also proves that the dialog puts it back to 24.
    Bar(dlg)->triggerAction(s.action);
    EXPECT_EQ(f.map.DisplayOptions.iZoom, s.zoom) << s.action;
    EXPECT_EQ(Bar(dlg)->value(), s.zoom) << s.action;
  }
  // Four actions but three repaints, as the ignored one must not redraw the map.
  EXPECT_EQ(f.window.repaints, 3);
  EXPECT_EQ(GetDlgItemText(&dlg, ZoomDlgBox::kPages), "5 x 4");
}

TEST(ZoomDialog, OkAndCloseKeepTheZoom) {
  test::TestApp();
  MapFixture f;
  // The 0 stands for closing without OK. Both passes share one map, so the second dialog opens at
  // the 6 the first one left.
  for (const int button : {kOk, 0}) {
    ZoomDialog dlg(f.map, f.window);
    dlg.open();
    dlg.scroll(ZoomScroll::PageUp);
    if (button == kOk) GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
    else dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
  }
  EXPECT_EQ(f.map.DisplayOptions.iZoom, 2);  // 10, then two pages of 4 up
}

}  // namespace
}  // namespace vt
