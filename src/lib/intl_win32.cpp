// The user's date and time conventions from the Windows regional settings, and the local time.
#include "lib/intl.h"

#include <windows.h>

namespace vt {

namespace {

// One of the user's locale texts, as UTF-8.
std::string localeText(LCTYPE what) {
  wchar_t wide[128];
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, wide, 128) <= 0) return {};
  char text[512];
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n - 1)) : std::string();
}

// A Windows date or time picture ("dd.MM.yyyy", "h:mm:ss tt") in the strftime notation:
// each run of a picture letter becomes its field, a quoted text stays as it is.
std::string strftimeOf(std::string_view picture) {
  std::string format;
  for (std::size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    if (c == '\'') {
      const std::size_t close = picture.find('\'', i + 1);
      const std::size_t end = close == std::string_view::npos ? picture.size() : close;
      format += picture.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    switch (c) {
      case 'd': format += run > 2 ? "%a" : "%d"; break;
      case 'M': format += run > 2 ? "%b" : "%m"; break;
      case 'y': format += "%Y"; break;
      case 'H': format += "%H"; break;
      case 'h': format += "%I"; break;
      case 'm': format += "%M"; break;
      case 's': format += "%S"; break;
      case 't': format += "%p"; break;
      case '%': format += "%%"; break;
      default: format.append(run, c);
    }
    i += run;
  }
  return format;
}

}  // namespace

International SetInternational() {
  return InternationalFromFormats(strftimeOf(localeText(LOCALE_SSHORTDATE)),
                                  strftimeOf(localeText(LOCALE_STIMEFORMAT)),
                                  localeText(LOCALE_S1159), localeText(LOCALE_S2359));
}

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

}  // namespace vt
