// The About box: title, version and its OK button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/about_dialog.h"
#include "shell/about_ids.h"
#include "support/qt_app.h"

namespace vt {
namespace {

TEST(AboutDialog, ShowsTheProgramTitleAndTheVersionOfThisBuild) {
  test::TestApp();
  AboutDialog about;
  EXPECT_TRUE(about.isModal());
  auto* title = GetDlgItemAs<QLabel>(&about, AboutBox::kTitle);
  auto* version = GetDlgItemAs<QLabel>(&about, AboutBox::kVersion);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Vortanis II v2.02"));
  EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version 2.02, built with Qt " QT_VERSION_STR)))
      << version->text().toStdString();
  EXPECT_FALSE(GetDlgItemAs<QLabel>(&about, AboutBox::kDescription)->text().isEmpty());
}

TEST(AboutDialog, OkClosesItAccepted) {
  test::TestApp();
  AboutDialog about;
  about.open();
  auto* ok = GetDlgItemAs<QPushButton>(&about, kOk);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  ok->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vt
