// Whether the terminal speaks UTF-8, by the locale's character encoding.
#include "lib/console_text.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace vt {

namespace {

// The locale that decides the character encoding, by the POSIX precedence.
std::string ctypeLocaleName() {
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return value;
  }
  return "C";
}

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
  const std::string name = ctypeLocaleName();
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
