// The user's date and time conventions and the date-and-time text of the exported lists.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace vt {

struct International {
  int iDate = 0;  // 0 month-day-year, 1 day-month-year, 2 year-month-day
  int iTime = 0;  // 1: 24-hour clock, otherwise 12-hour clock
  std::string sDate = "/";                       // one character
  std::string sTime = ":";                       // one character
  std::array<std::string, 2> sAMPM{"AM", "PM"};  // at most 4 characters each
};

// Conventions from locale formats in the strftime notation (the D_FMT and T_FMT of a POSIX
// locale) and its AM/PM texts; what the formats do not tell keeps its default.
International InternationalFromFormats(std::string_view dateFormat, std::string_view timeFormat,
                                       std::string_view am, std::string_view pm);

// Conventions of the user's locale (LC_ALL, LC_TIME, LANG; on Windows the user's regional
// settings); the C and POSIX locales, and a locale that cannot be had, give the defaults.
International SetInternational();

// The local time of a moment, in the system's time zone.
std::tm LocalTime(std::time_t when);

// "%s  %d%s%02d%s%02d " date and the time in the chosen convention, for the given moment.
std::string GetTime(const International& intl, const std::tm& when);
// The same for the current local time.
std::string GetTime(const International& intl);

}  // namespace vt
