// Whether the terminal speaks UTF-8, by the POSIX locale.
#include "lib/console_text.h"

#include <gtest/gtest.h>

#include <string>

#include "env_guard.h"

namespace vt {
namespace {

// The first non-empty value of LC_ALL, LC_CTYPE and LANG decides alone: with LC_CTYPE at C, a LANG
// of C.UTF-8 no longer counts.
TEST(ConsoleText, LocaleIsUtf8FollowsThePosixPrecedence) {
  const struct {
    const char* name;
    std::string lcAll, lcCtype, lang;
    bool utf8;
  } cases[] = {
      {"nothing set", "", "", "", false},
      {"LANG UTF-8", "", "", "C.UTF-8", true},
      {"LC_CTYPE over LANG", "", "C", "C.UTF-8", false},
      {"LC_ALL over both", "C.UTF-8", "C", "C", true},
      {"POSIX", "POSIX", "", "", false},
      {"uninstalled UTF-8 locale, by its name", "xx_YY.utf8", "", "", true},
      {"uninstalled 8-bit locale", "xx_YY.ISO-8859-1", "", "", false},
  };
  for (const auto& c : cases) {
    // A guard per row clears the caller's locale variables before the row sets its own, and puts
    // them back before the next row.
    test::EnvGuard env;
    env.set("LC_ALL", c.lcAll);
    env.set("LC_CTYPE", c.lcCtype);
    env.set("LANG", c.lang);
    EXPECT_EQ(LocaleIsUtf8(), c.utf8) << c.name;
  }
}

}  // namespace
}  // namespace vt
