// The user's state directory moved into a test's directory for the test's lifetime, so that
// journals of writes in place never land in the home directory of whoever runs the tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/env_vars.h"

namespace vt::test {

class StateHome {
 public:
  explicit StateHome(const std::filesystem::path& dir) {
    if (const char* old = std::getenv(kStateHomeVariable)) saved_ = old;
    SetEnv(kStateHomeVariable, dir.string());
  }
  ~StateHome() { SetEnv(kStateHomeVariable, saved_.value_or("")); }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace vt::test
