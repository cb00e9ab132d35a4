// Paths are UTF-8 text inside the program. On POSIX systems a path is its bytes and these
// are the identity (names that are not valid UTF-8 keep their bytes); on Windows a path is
// wide characters, and a plain std::string would be read in the ANSI code page instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vt {

// The path a UTF-8 name stands for.
inline std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The path as UTF-8 text, for messages, listings, settings and name comparisons.
inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace vt
