// Input files of the command-line tools: found as given or case-insensitively, read safely.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/game_dir.h"

namespace vt::tools {

// Opens a file for binary reading: the name as given first, then the game's
// case-insensitive lookup (game files arrive as MDATA3.DAT or mdata3.dat). A directory is
// not a file to read. Gives the path that was opened.
inline std::optional<std::filesystem::path> OpenInput(const std::string& name,
                                                      std::ifstream& in) {
  const auto readable = [&in](const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    in.open(path, std::ios::binary);
    return in.is_open();
  };
  const std::filesystem::path given(name);
  if (readable(given)) return given;
  const auto found = GameDir{}.find(name);
  if (found && readable(*found)) return found;
  return std::nullopt;
}

// Upper-cases the ASCII letters only, as the C library does in its default locale.
inline std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace vt::tools
