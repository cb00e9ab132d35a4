// Numbers read from dialog fields (the strict 16-bit reading and the 32-bit "%ld" one), and
// controls looked up by id.
#include "platform/qt_dialog_items.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "support/qt_app.h"

namespace vt {
namespace {

constexpr int kField = 101;  // the test dialog's one control, a text field

class DialogItemsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::TestApp(); }
  void SetUp() override { SetDlgId(new QLineEdit(&dialog), kField); }

  QWidget dialog;
};

TEST_F(DialogItemsTest, A16BitFieldIsValidOnlyAsAWholeNumberInRange) {
  const struct {
    const char* text;
    bool isSigned;
    bool valid;
    int value;
  } cases[] = {
      {"0", false, true, 0},          {"65535", false, true, 65535},
      {"  123\t ", false, true, 123}, {"007", false, true, 7},
      {"65536", false, false, 0},     {"99999999999", false, false, 0},
      {"", false, false, 0},          {"   ", false, false, 0},
      {"-1", false, false, 0},        {"+1", false, false, 0},
      {"12a", false, false, 0},       {"1 2", false, false, 0},
      {"1.5", false, false, 0},       {"-32768", true, true, -32768},
      {"32767", true, true, 32767},   {" -0 ", true, true, 0},
      {"32768", true, false, 0},      {"-32769", true, false, 0},
      {"-", true, false, 0},          {"--5", true, false, 0},
      {"- 5", true, false, 0},        {"5-", true, false, 0},
  };
  for (const auto& c : cases) {
    SetDlgItemText(&dialog, kField, c.text);
    bool translated = !c.valid;
    EXPECT_EQ(GetDlgItemInt(&dialog, kField, &translated, c.isSigned), c.value) << '"' << c.text << '"';
    EXPECT_EQ(translated, c.valid) << '"' << c.text << '"';
  }
  SetDlgItemText(&dialog, kField, "42");
  EXPECT_EQ(GetDlgItemInt(&dialog, kField, nullptr, false), 42);
}

TEST_F(DialogItemsTest, ALongFieldIsReadWholeAndKeptInThe32BitRange) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"1234567890", 1234567890},  // ten characters: not cut to 123456789
      {"2147483647", 2147483647},
      {"99999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-5000000000", INT32_MIN},
      {"  +42 kt", 42},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SetDlgItemText(&dialog, kField, c.text);
    EXPECT_EQ(GetDlgItemLong(&dialog, kField), c.value) << '"' << c.text << '"';
  }
}

#ifndef QT_NO_DEBUG
// The template carries every control the program looks up with its type: a debug build stops
// at a missing one or one of another type instead of handing back a null to dereference.
TEST_F(DialogItemsTest, ATypedLookUpOfAMissingOrOtherControlStopsADebugBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetDlgItemAs<QLineEdit>(&dialog, kField + 1), "GetDlgItemAs");
  EXPECT_DEATH(GetDlgItemAs<QPushButton>(&dialog, kField), "GetDlgItemAs");
}
#endif

}  // namespace
}  // namespace vt
