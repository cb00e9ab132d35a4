// The progress window: the page text, and every way of cancelling.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "printing/print_progress_ids.h"
#include "printing/print_progress_window.h"
#include "support/qt_app.h"

namespace vt {
namespace {

TEST(PrintProgressWindow, ShowsThePageTextAndStaysOpenUntilTheJobEnds) {
  test::TestApp();
  PrintProgressWindow window;
  // Read before any showText, so this is the text a new window starts with, capital "Page"
  // included.
  EXPECT_EQ(GetDlgItemText(&window, AbortDlg::kText), "Printing Page 1 of 1.");
  window.showText("Printing page 2 of 4.");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(GetDlgItemText(&window, AbortDlg::kText), "Printing page 2 of 4.");
  EXPECT_FALSE(window.cancelled());
  // Closing counts as a request to cancel: the flag is set, but the window stays visible.
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.cancelled());
}

TEST(PrintProgressWindow, CancelAndEscapeCancel) {
  test::TestApp();
  {
    // The block destroys this window first; its flag is already set and would hide whether Escape
    // works.
    PrintProgressWindow window;
    window.showText("Printing page 1 of 2.");
    GetDlgItemAs<QPushButton>(&window, kCancel)->click();
    EXPECT_TRUE(window.cancelled());
    EXPECT_TRUE(window.isVisible());
  }
  PrintProgressWindow window;
  window.showText("Printing page 1 of 2.");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so a stack event works and no event
  // loop is needed before the check.
  QCoreApplication::sendEvent(&window, &escape);
  EXPECT_TRUE(window.cancelled());
}

}  // namespace
}  // namespace vt
