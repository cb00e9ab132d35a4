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

namespace vt {

using Bytes = std::vector<std::uint8_t>;

// The game's main directory. Names are taken relative to it (an empty base is the working
// directory); a backslash counts as a separator, as game settings come from DOS. A name is
// looked up exactly first, then case-insensitively in its directory, since game files
// arrive as PDATA3.DAT or pdata3.dat.
class GameDir {
 public:
  explicit GameDir(std::filesystem::path base = {}) : base_(std::move(base)) {}

  const std::filesystem::path& base() const { return base_; }

  // The name as a path below the base, separators normalised, nothing looked up.
  std::filesystem::path path(std::string_view name) const;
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

// A game file opened "for writing in place": it must exist (nothing is created), and bytes
// beyond the written ranges keep their content. The new content is built in memory and
// commit() replaces the file safely: a temporary file beside it, flushed, renamed over the
// original with its permissions kept. A failed commit leaves the old file whole.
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

  bool commit(std::string* error = nullptr);

 private:
  InPlaceFile(std::filesystem::path path, Bytes content)
      : path_(std::move(path)), content_(std::move(content)) {}
  std::filesystem::path path_;
  Bytes content_;
};

// The rest of a stream, at most limit bytes; nothing after a read error (a directory, an
// I/O error), which a stream reports instead of throwing.
std::optional<Bytes> ReadStream(std::istream& in,
                                std::size_t limit = std::numeric_limits<std::size_t>::max());

// Writes bytes to target through a temporary file beside it and a rename; mode, when
// given, becomes the new file's permissions.
bool ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                 std::optional<std::filesystem::perms> mode, std::string* error);

}  // namespace vt
