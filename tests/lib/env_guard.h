// Sets locale variables for one test and restores the caller's values afterwards.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "support/env_vars.h"

namespace vt::test {

class EnvGuard {
 public:
  EnvGuard() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_TIME", "LANG", "LOCPATH"}) {
      const char* v = std::getenv(name);
      saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
      UnsetEnv(name);
    }
  }
  ~EnvGuard() {
    for (const auto& [name, value] : saved_) {
      SetEnv(name.c_str(), value.value_or(""));
    }
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  // An empty value leaves the variable unset.
  void set(const char* name, const std::string& value) {
    SetEnv(name, value);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace vt::test
