// Whether the terminal speaks UTF-8, by the locale's character encoding.
#include "lib/console_text.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <string>

#include "lib/posix_locale.h"

namespace vt {

namespace {

// "en_US.UTF-8", "de_DE.utf8@euro": whether the codeset part of the name says UTF-8.
bool nameSaysUtf8(const std::string& name) {
  const auto dot = name.find('.');
  if (dot == std::string::npos) return false;
  std::string codeset;
  for (std::size_t i = dot + 1; i < name.size() && name[i] != '@'; ++i) {
    const char c = name[i];
    if (c == '-' || c == '_') continue;
    codeset += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return codeset == "utf8";
}

}  // namespace

bool LocaleIsUtf8() {
  // The locale that decides the character encoding; with none set, the C locale.
  std::string name = PosixLocaleName("LC_CTYPE");
  if (name.empty()) name = "C";
  // A locale object of its own leaves the process locale as the caller set it.
  if (locale_t loc = ::newlocale(LC_CTYPE_MASK, name.c_str(), locale_t{}); loc != locale_t{}) {
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, loc), "UTF-8") == 0;
    ::freelocale(loc);
    return utf8;
  }
  // A locale that is not installed still tells what the terminal speaks by its name.
  return nameSaysUtf8(name);
}

}  // namespace vt
