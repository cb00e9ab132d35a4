// Paths are UTF-8 text inside the program. On POSIX systems a path is its bytes and these
// are the identity (names that are not valid UTF-8 keep their bytes); on Windows a path is
// wide characters, and a plain std::string would be read in the ANSI code page instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vt {

// The path a UTF-8 name stands for. A name that is not UTF-8 (from an old settings file
// written in the system's code page) is taken in the system's narrow encoding instead, as a
// plain std::string is, rather than refused.
inline std::filesystem::path PathFromUtf8(std::string_view name) {
  try {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  } catch (const std::filesystem::filesystem_error&) {
    return std::filesystem::path(std::string(name));
  }
}

// The path as UTF-8 text, for messages, listings, settings and name comparisons.
inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace vt
