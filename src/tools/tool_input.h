// Files named on the command lines of the tools: found as given or through the game's
// lookup (backslashes as separators, any case), read safely.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/file_journal.h"
#include "platform/game_dir.h"

namespace vt::tools {

// Opens a file for binary reading: the name as given first, then the game's lookup, so
// PLAYER1\MDATA1.DAT finds player1/mdata1.dat. A directory is not a file to read. Gives the
// path that was opened.
inline std::optional<std::filesystem::path> OpenInput(const std::string& name,
                                                      std::ifstream& in) {
  const auto readable = [&in](const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    RollBackInterruptedWrite(path);
    in.open(path, std::ios::binary);
    return in.is_open();
  };
  const std::filesystem::path given(name);
  if (readable(given)) return given;
  const auto found = GameDir{}.find(name);
  if (found && readable(*found)) return found;
  return std::nullopt;
}

// Where a file to be written goes: the name as given when that exists, otherwise the
// game's lookup of its existing directories and file (the rest of the name as given).
inline std::filesystem::path OutputPath(const std::string& name) {
  const std::filesystem::path given(name);
  std::error_code ec;
  if (std::filesystem::exists(given, ec)) return given;
  return GameDir{}.locate(name);
}

// Upper-cases the ASCII letters only, as the C library does in its default locale.
inline std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace vt::tools
