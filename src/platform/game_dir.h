// Finding game files and writing them safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replace.h"

namespace vt {

using Bytes = std::vector<std::uint8_t>;

// The game's main directory. Names are taken relative to it (an empty base is the working
// directory); a backslash counts as a separator, as game settings come from DOS. A name is
// looked up component by component: each one below the base that does not exist exactly
// is matched case-insensitively in its parent, since game files arrive as PDATA3.DAT or
// pdata3.dat and directories stored as PLAYER1\ may be player1/ on disk. The base itself
// is taken as given.
class GameDir {
 public:
  explicit GameDir(std::filesystem::path base = {}) : base_(std::move(base)) {}

  const std::filesystem::path& base() const { return base_; }

  // The name as a path below the base, separators normalised, nothing looked up.
  std::filesystem::path path(std::string_view name) const;
  // The name with every component that exists found in its case; the components from the
  // first missing one on stay as given (where a new file of the name would go).
  std::filesystem::path locate(std::string_view name) const;
  // The existing file the name stands for, if any.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  // The whole file, or nothing when it cannot be opened for reading.
  std::optional<Bytes> read(std::string_view name) const;

  // Creates or truncates a file of the system's own (an existing file of the name in
  // another case is the one replaced). Returns false with the reason in error.
  bool create(std::string_view name, std::span<const std::uint8_t> bytes,
              std::string* error = nullptr) const;

 private:
  std::filesystem::path base_;
};

// A game file opened "for writing in place": it must exist and be writable (nothing is
// created), and bytes beyond the written ranges keep their content. The new content is
// built in memory and commit() gives it to the file through ReplaceFile, which keeps its
// owner, group, mode and links. A failed commit leaves the old file whole, except where
// the file had to be written in place (its error text then says so).
class InPlaceFile {
 public:
  // Nothing when the file is missing or cannot be written.
  static std::optional<InPlaceFile> open(const GameDir& dir, std::string_view name);

  // Overwrites bytes from offset on, growing the file where the range passes its end.
  void write(std::size_t offset, std::span<const std::uint8_t> bytes);
  template <typename T>
  void writeRecord(std::size_t offset, const T& record) {
    write(offset, std::span(reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)));
  }

  const Bytes& content() const { return content_; }
  const std::filesystem::path& path() const { return path_; }

  bool commit(FileError* error = nullptr);

 private:
  InPlaceFile(std::filesystem::path path, Bytes content)
      : path_(std::move(path)), content_(std::move(content)) {}
  std::filesystem::path path_;
  Bytes content_;
};

// The rest of a stream, at most limit bytes; nothing after a read error (a directory, an
// I/O error), which a stream reports instead of throwing. expected is room made at once.
std::optional<Bytes> ReadStream(std::istream& in,
                                std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                std::size_t expected = 0);

// The whole file at a path found already (no lookup), or nothing when it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& file);

}  // namespace vt
