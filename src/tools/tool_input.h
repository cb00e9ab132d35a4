// Files named on the command lines of the tools: found as given or through the game's
// lookup (backslashes as separators, any case), read safely.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <utility>

#include "lib/utf8_path.h"
#include "platform/game_dir.h"

namespace vt::tools {

// The file a name on the command line stands for: the name as given first, then the game's
// lookup, so PLAYER1\MDATA1.DAT finds player1/mdata1.dat. Only a regular file that opens
// counts: a directory, a FIFO or a device is no input (and is never waited on).
inline std::optional<std::filesystem::path> FindInput(const std::string& name) {
  const std::filesystem::path given = PathFromUtf8(name);
  if (CanOpenForReading(given)) return given;
  const auto found = GameDir{}.find(name);
  if (found && CanOpenForReading(*found)) return found;
  return std::nullopt;
}

// Opens the file FindInput finds for binary reading. Gives the path that was opened.
inline std::optional<std::filesystem::path> OpenInput(const std::string& name,
                                                      std::ifstream& in) {
  const auto found = FindInput(name);
  if (!found) return std::nullopt;
  in.open(*found, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  return found;
}

// The first bytes of the file FindInput finds, at most limit: all a fixed layout holds.
inline std::optional<Bytes> ReadInput(const std::string& name, std::size_t limit) {
  const auto found = FindInput(name);
  if (!found) return std::nullopt;
  return ReadFile(*found, limit, ReadExtent::Head);
}

// The bytes of a stream that cannot seek (the standard input), read as ReadFile reads a
// file: at most limit of them, and one more to tell a stream that goes on, which is cut for
// Head and refused for Whole. Nothing when a read fails or the stream holds too much, the
// reason in failure.
inline std::optional<Bytes> ReadStream(std::istream& in, std::size_t limit, ReadExtent extent,
                                       ReadFailure* failure = nullptr) {
  constexpr std::size_t kPiece = 64 * 1024;
  Bytes bytes;
  while (bytes.size() <= limit && in) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::min(kPiece, limit + 1 - at));
    in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(bytes.size() - at));
    bytes.resize(at + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    if (failure) *failure = ReadFailure::CannotOpen;
    return std::nullopt;
  }
  return KeepWithinLimit(std::move(bytes), limit, extent, failure);
}

// Where a file to be written goes: the name as given when that exists, otherwise the
// game's lookup of its existing directories and file (the rest of the name as given).
inline std::filesystem::path OutputPath(const std::string& name) {
  const std::filesystem::path given = PathFromUtf8(name);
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
