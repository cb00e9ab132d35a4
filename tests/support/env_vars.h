// Setting and removing environment variables, the same on POSIX systems and on Windows.
#pragma once

#include <cstdlib>
#include <string>

namespace vt::test {

// An empty value removes the variable (Windows knows no empty ones).
inline void SetEnv(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  if (value.empty()) {
    ::unsetenv(name);
  } else {
    ::setenv(name, value.c_str(), 1);
  }
#endif
}

// The variable whose directory holds the user's state directory (see StateDirectory).
#ifdef _WIN32
inline constexpr const char* kStateHomeVariable = "LOCALAPPDATA";
#else
inline constexpr const char* kStateHomeVariable = "XDG_STATE_HOME";
#endif

inline void UnsetEnv(const char* name) { SetEnv(name, ""); }

}  // namespace vt::test
