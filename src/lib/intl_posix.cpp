// The user's date and time conventions from the POSIX locale, and the local time.
#include "lib/intl.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "lib/posix_locale.h"

namespace vt {

International SetInternational() {
  const std::string name = PosixLocaleName("LC_TIME");
  // The C locale (also in its UTF-8 form) stands for "no settings made".
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.")) return {};
  // A locale object of its own leaves the process locale untouched.
  locale_t loc = ::newlocale(LC_TIME_MASK, name.c_str(), locale_t{});
  if (loc == locale_t{}) return {};
  International intl = InternationalFromFormats(
      ::nl_langinfo_l(D_FMT, loc), ::nl_langinfo_l(T_FMT, loc), ::nl_langinfo_l(AM_STR, loc),
      ::nl_langinfo_l(PM_STR, loc));
  ::freelocale(loc);
  return intl;
}

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  return local;
}

}  // namespace vt
