// The user's state directory moved into a test's directory for the test's lifetime, so that
// journals of writes in place never land in the home directory of whoever runs the tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace vt::test {

class StateHome {
 public:
  explicit StateHome(const std::filesystem::path& dir) {
    if (const char* old = std::getenv("XDG_STATE_HOME")) saved_ = old;
    ::setenv("XDG_STATE_HOME", dir.c_str(), 1);
  }
  ~StateHome() {
    if (saved_) {
      ::setenv("XDG_STATE_HOME", saved_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace vt::test
