// The locale name the environment gives a category, for the POSIX sides of the text helpers.
#pragma once

#include <cstdlib>
#include <string>

namespace vt {

// The name by the POSIX precedence: LC_ALL, then the category's own variable (LC_CTYPE,
// LC_TIME), then LANG; empty when none of them is set.
inline std::string PosixLocaleName(const char* categoryVariable) {
  for (const char* var : {"LC_ALL", categoryVariable, "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace vt
