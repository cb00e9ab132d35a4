// Finding game files and writing them safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replace.h"

namespace vt {

using Bytes = std::vector<std::uint8_t>;

// The most that is read of a file without a fixed layout: the text files (settings, map
// scripts, the captain's log, the scanner's temporary script), the message files, and files
// written in place, which are read whole so that their trailing bytes survive. No real file
// comes near it; a larger one is refused, so that no file decides how much memory the
// program takes.
inline constexpr std::size_t kReadLimit = std::size_t{64} << 20;
// The reason given where a file is refused for holding more.
inline constexpr std::string_view kTooLargeText = "The file is larger than 64 MiB.";

// Why a read gave nothing.
enum class ReadFailure { CannotOpen, TooLarge };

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
  // The file's first bytes, at most limit (a fixed layout's largest valid size: what lies
  // beyond is never looked at), or nothing when it cannot be opened for reading.
  std::optional<Bytes> read(std::string_view name, std::size_t limit) const;
  // The whole file; nothing when it cannot be opened or holds more than limit bytes, the
  // reason in failure.
  std::optional<Bytes> readWhole(std::string_view name, std::size_t limit,
                                 ReadFailure* failure = nullptr) const;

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
  // Nothing when the file is missing, cannot be written or holds more than limit bytes:
  // it is read whole, so that the bytes past the written ranges survive.
  static std::optional<InPlaceFile> open(const GameDir& dir, std::string_view name,
                                         std::size_t limit = kReadLimit);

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

// Opens a regular file for reading, never blocking: a FIFO, a device or a directory in its
// place is refused, as is a link to one. The descriptor, closed on exec, is the caller's to
// close; -1 when the file is missing, is no regular file or cannot be opened.
// A write in place that never finished (its journal left behind) is rolled back first.
int OpenForReading(const std::filesystem::path& file);
// Whether OpenForReading would open the file.
bool CanOpenForReading(const std::filesystem::path& file);

// How much of a file a read takes.
enum class ReadExtent {
  Head,   // its first bytes up to the limit: a fixed layout, whose bytes past its largest
          // valid size are never looked at
  Whole,  // all of it, or nothing when it holds more than the limit
};

// Every read of a file goes through here: opened with OpenForReading, then at most limit
// bytes read (and one more, to tell a file that goes on). A file larger than the limit is
// cut for Head and refused for Whole (told from its size before any byte is read). Nothing
// when the file cannot be opened or a read fails, the reason in failure.
std::optional<Bytes> ReadFile(const std::filesystem::path& file, std::size_t limit,
                              ReadExtent extent, ReadFailure* failure = nullptr);

// What a bounded read keeps of the bytes it took (at most limit and one more, which tells a
// source that goes on): bytes past the limit are cut for Head and refuse the read for Whole.
std::optional<Bytes> KeepWithinLimit(Bytes bytes, std::size_t limit, ReadExtent extent,
                                     ReadFailure* failure = nullptr);

// The whole file at a path found already (no lookup).
inline std::optional<Bytes> ReadWholeFile(const std::filesystem::path& file, std::size_t limit,
                                          ReadFailure* failure = nullptr) {
  return ReadFile(file, limit, ReadExtent::Whole, failure);
}

}  // namespace vt
