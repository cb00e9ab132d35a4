// Whether the console speaks UTF-8, by its output code page.
#include "lib/console_text.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace vt {
namespace {

TEST(ConsoleText, LocaleIsUtf8FollowsTheConsoleOutputCodePage) {
  const UINT saved = GetConsoleOutputCP();
  if (saved == 0 || !SetConsoleOutputCP(CP_UTF8)) GTEST_SKIP() << "no console to set";
  EXPECT_TRUE(LocaleIsUtf8());
  ASSERT_TRUE(SetConsoleOutputCP(850));
  EXPECT_FALSE(LocaleIsUtf8());
  SetConsoleOutputCP(saved);
}

}  // namespace
}  // namespace vt
