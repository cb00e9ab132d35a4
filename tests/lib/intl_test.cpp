// Date and time conventions from locale formats and the date-and-time text.
#include "lib/intl.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "env_guard.h"
#include "support/temp_dir.h"


namespace vt {
namespace {

// Derives date and time conventions from locale format strings, prints moments in given
// conventions, and reads conventions from the locale that the environment names. The first two
// steps work on plain values; the last changes environment variables, which EnvGuard restores.
// moment() takes the calendar year and a month from 1, and its callers must pass the matching
// weekday, because nothing here works it out from the date.
std::tm moment(int year, int month, int day, int wday, int hour, int min, int sec) {
  // Zeroing first gives the fields not set below, such as tm_isdst, a defined value.
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so March 1994 is stored as 94 and 2.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = wday;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  return t;
}

// The name goes into every message because whole tables pass through these same lines, and the
// line number alone would not tell the cases apart.
void expectConventions(const International& got, int iDate, const std::string& sDate, int iTime,
                       const std::string& sTime, const std::string& am, const std::string& pm,
                       const std::string& name) {
  EXPECT_EQ(got.iDate, iDate) << name;
  EXPECT_EQ(got.sDate, sDate) << name;
  EXPECT_EQ(got.iTime, iTime) << name;
  EXPECT_EQ(got.sTime, sTime) << name;
  EXPECT_EQ(got.sAMPM[0], am) << name;
  EXPECT_EQ(got.sAMPM[1], pm) << name;
}

TEST(InternationalFromFormats, ReadsOrderSeparatorsAndClockFromLocaleFormats) {
  // iDate 0 puts the month first, 1 the day and 2 the year; iTime 0 is the 12-hour and 1 the
  // 24-hour clock. The separator is what follows the first date or time field: "%a %d-%m-%Y" gives
  // "-", not the blank after the weekday. Cuts count characters, not bytes, so four of the five
  // two-byte letters remain.
  const struct {
    const char* name;
    const char *dateFmt, *timeFmt, *am, *pm;
    int iDate;
    const char* sDate;
    int iTime;
    const char *sTime, *sAm, *sPm;
  } cases[] = {
      {"US", "%m/%d/%y", "%r", "AM", "PM", 0, "/", 0, ":", "AM", "PM"},
      {"German", "%d.%m.%Y", "%T", "", "", 1, ".", 1, ":", "AM", "PM"},
      {"ISO", "%Y-%m-%d", "%H:%M:%S", "", "", 2, "-", 1, ":", "AM", "PM"},
      {"combined %D and %R", "%D", "%R", "", "", 0, "/", 1, ":", "AM", "PM"},
      {"combined %F", "%F", "%l.%M %p", "", "", 2, "-", 0, ".", "AM", "PM"},
      {"flags and modifiers", "%-d/%-m/%EY", "%OH:%OM", "", "", 1, "/", 1, ":", "AM", "PM"},
      {"day with blank padding", "%e %b %Y", "%k.%M", "", "", 1, " ", 1, ".", "AM", "PM"},
      {"multibyte separators", "%Y\u5E74%m\u6708%d\u65E5", "%H\u6642%M\u5206%S\u79D2",
       "\u5348\u524D", "\u5348\u5F8C", 2, "\u5E74", 1, "\u6642", "\u5348\u524D", "\u5348\u5F8C"},
      {"longer separator cut to one character", "%d. %m. %Y", "%H h %M", "", "", 1, ".", 1, " ",
       "AM", "PM"},
      {"long AM/PM texts cut to four characters", "", "", "vorm.", "\u00D6\u00D6\u00D6\u00D6\u00D6",
       0, "/", 0, ":", "vorm", "\u00D6\u00D6\u00D6\u00D6"},
      {"nothing to tell", "", "", "", "", 0, "/", 0, ":", "AM", "PM"},
      {"weekday before the date", "%a %d-%m-%Y", "%I:%M:%S", "", "", 1, "-", 0, ":", "AM", "PM"},
  };
  for (const auto& c : cases) {
    expectConventions(InternationalFromFormats(c.dateFmt, c.timeFmt, c.am, c.pm), c.iDate, c.sDate,
                      c.iTime, c.sTime, c.sAm, c.sPm, c.name);
  }
}

TEST(GetTime, FormatsDateAndTimeInTheChosenConvention) {
  const International defaults;
  International h24;
  h24.iTime = 1;
  International german;
  // sTime keeps its default, so the German case still prints colons: 09:00:01.
  german.iDate = 1, german.sDate = ".", german.iTime = 1;
  International iso;
  iso.iDate = 2, iso.sDate = "-", iso.iTime = 1, iso.sTime = ".";
  International custom;
  custom.sAMPM = {"vm", "nm"};

  // The first date field and a 12-hour hour have no leading zero, the other numbers have two
  // digits: 3/07/94 and 2:05:09 PM, but 14:05:09 and 00:00:00 on the 24-hour clock.
  const std::tm monday = moment(1994, 3, 7, 1, 14, 5, 9);
  const struct {
    const char* name;
    const International& intl;
    std::tm when;
    const char* text;
  } cases[] = {
      {"the worked example", defaults, monday, "Mon  3/07/94   2:05:09 PM"},
      {"half past midnight", defaults, moment(1994, 3, 7, 1, 0, 30, 0),
       "Mon  3/07/94   12:30:00 AM"},
      {"half past noon", defaults, moment(1994, 3, 7, 1, 12, 30, 0), "Mon  3/07/94   12:30:00 PM"},
      {"just before noon", defaults, moment(1994, 3, 7, 1, 11, 59, 59),
       "Mon  3/07/94   11:59:59 AM"},
      {"24-hour clock", h24, monday, "Mon  3/07/94   14:05:09"},
      {"24-hour clock at midnight", h24, moment(1994, 3, 7, 1, 0, 0, 0), "Mon  3/07/94   00:00:00"},
      {"day-month-year", german, moment(1994, 12, 24, 6, 9, 0, 1), "Sat  24.12.94   09:00:01"},
      {"year-month-day", iso, monday, "Mon  94-03-07   14.05.09"},
      {"year first, without leading zero", iso, moment(2005, 1, 2, 0, 23, 59, 0),
       "Sun  5-01-02   23.59.00"},
      {"own AM/PM texts", custom, moment(2000, 10, 31, 2, 8, 7, 6), "Tue  10/31/00   8:07:06 vm"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetTime(c.intl, c.when), c.text) << c.name;
}

TEST(SetInternational, TheCLocaleAndLocalesThatCannotBeHadGiveTheDefaults) {
  // The guard has cleared the other variables, so LC_ALL alone decides; the empty name leaves it
  // unset as well.
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "xx_YY.UTF-8"}) {
    test::EnvGuard env;
    env.set("LC_ALL", name);
    expectConventions(SetInternational(), 0, "/", 0, ":", "AM", "PM", name);
  }
}

// A German locale compiled into a directory of the test's own; skipped where the system
// has no locale sources to compile it from.
class SetInternationalWithLocale : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the locale is compiled a single time and
  // shared.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    const std::string target = (dir_->path() / "de_DE.UTF-8").string();
    // The quotes keep a path with blanks in one piece for the shell.
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    // A missing tool or missing sources also end in a non-zero status, which SetUp turns into a
    // skip.
    available_ = std::system(cmd.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!available_) GTEST_SKIP() << "no de_DE locale can be compiled here";
    // The C library looks for compiled locales in LOCPATH, so the name de_DE.UTF-8 now leads to
    // the test's own directory.
    env_.set("LOCPATH", dir_->path().string());
  }

  // Static because the suite's setup runs before any fixture object exists.
  static inline test::TempDir* dir_ = nullptr;
  static inline bool available_ = false;
  // Belongs to the single test, so LOCPATH and the locale variables are restored after each one.
  test::EnvGuard env_;
};

TEST_F(SetInternationalWithLocale, ReadsTheLocaleNamedByLcAllThenLcTimeThenLang) {
  const struct {
    const char* name;
    std::string lcAll, lcTime, lang;
    bool german;
  } cases[] = {
      {"LANG alone", "", "", "de_DE.UTF-8", true},
      {"LC_TIME over LANG", "", "de_DE.UTF-8", "C", true},
      {"LC_ALL over LC_TIME", "C", "de_DE.UTF-8", "de_DE.UTF-8", false},
      {"LC_ALL", "de_DE.UTF-8", "C", "C", true},
  };
  // One guard serves all cases, so each round has to set all three variables; an empty value
  // removes what the round before left.
  for (const auto& c : cases) {
    env_.set("LC_ALL", c.lcAll);
    env_.set("LC_TIME", c.lcTime);
    env_.set("LANG", c.lang);
    if (c.german) {
      expectConventions(SetInternational(), 1, ".", 1, ":", "AM", "PM", c.name);
    } else {
      expectConventions(SetInternational(), 0, "/", 0, ":", "AM", "PM", c.name);
    }
  }
}

TEST_F(SetInternationalWithLocale, LeavesTheProcessLocaleAsItWas) {
  // Copied at once, since a later setlocale call may overwrite the text the pointer refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  env_.set("LC_ALL", "de_DE.UTF-8");
  (void)SetInternational();
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
}  // namespace vt
