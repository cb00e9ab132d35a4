// Game file lookup (exact, then case-insensitive, component by component) and files opened
// for writing in place.
#include "platform/game_dir.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "lib/utf8_path.h"
#include "platform/file_journal.h"
#include "platform/file_replace.h"
#include "platform/file_steps.h"
#include "platform/system_files.h"

namespace vt {
namespace fs = std::filesystem;

namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
  });
}

// The entry of dir that equals name ignoring case; of several such, the first in byte
// order, so the choice does not depend on the order the directory lists them in.
std::optional<fs::path> entryInAnyCase(const fs::path& dir, const std::string& name) {
  std::optional<fs::path> best;
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    fs::path entry = it->path().filename();
    if (equalsIgnoreCase(Utf8FromPath(entry), name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

// The name as a path, backslashes taken as separators.
fs::path normalName(std::string_view name) {
  std::string normal(name);
  std::ranges::replace(normal, '\\', '/');
  return PathFromUtf8(normal);
}

}  // namespace

int OpenForReading(const fs::path& file) {
  // A write in place that never finished is undone before anything reads the file.
  RollBackInterruptedWrite(file);
  // A FIFO opens without waiting for a writer, and is then refused.
  const int fd = sys::Open(file, sys::Access::Read);
  if (fd < 0) return -1;
  sys::FileInfo info;
  if (sys::InfoOfOpen(fd, info) != 0 || !info.regular) {
    sys::Close(fd);
    return -1;
  }
  return fd;
}

bool CanOpenForReading(const fs::path& file) {
  const int fd = OpenForReading(file);
  if (fd < 0) return false;
  sys::Close(fd);
  return true;
}

std::optional<Bytes> ReadFile(const fs::path& file, std::size_t limit, ReadExtent extent,
                              ReadFailure* failure) {
  const auto fail = [failure](ReadFailure why) -> std::optional<Bytes> {
    if (failure) *failure = why;
    return std::nullopt;
  };
  if (FileStepFailure(FileStep::Read, file) != 0) return fail(ReadFailure::CannotOpen);
  const int fd = OpenForReading(file);
  if (fd < 0) return fail(ReadFailure::CannotOpen);
  sys::FileInfo info;
  const std::uint64_t size = sys::InfoOfOpen(fd, info) == 0 ? info.size : 0;
  if (extent == ReadExtent::Whole && size > limit) {
    sys::Close(fd);
    return fail(ReadFailure::TooLarge);
  }
  constexpr std::size_t kChunk = 65536;
  // One byte past the limit tells a file that goes on (one that grew, or reports no size).
  const std::size_t want = limit + (limit < std::numeric_limits<std::size_t>::max() ? 1 : 0);
  // The size spares the growing buffer its copies; the first read asks for a byte more than
  // it, so that a file of the size it had comes in one call.
  const auto first = static_cast<std::size_t>(
      std::min<std::uint64_t>(want, std::max<std::uint64_t>(kChunk, size + 1)));
  Bytes bytes;
  bytes.reserve(first);
  long long got = 1;
  while (got != 0 && bytes.size() < want) {
    const std::size_t had = bytes.size();
    const std::size_t step = std::min(had == 0 ? first : kChunk, want - had);
    bytes.resize(had + step);
    got = sys::Read(fd, bytes.data() + had, step);
    bytes.resize(had + static_cast<std::size_t>(std::max<long long>(got, 0)));
    if (got < 0 && errno != EINTR) break;
  }
  sys::Close(fd);
  if (got < 0) return fail(ReadFailure::CannotOpen);
  return KeepWithinLimit(std::move(bytes), limit, extent, failure);
}

std::optional<Bytes> KeepWithinLimit(Bytes bytes, std::size_t limit, ReadExtent extent,
                                     ReadFailure* failure) {
  if (bytes.size() <= limit) return bytes;
  if (extent == ReadExtent::Head) {
    bytes.resize(limit);
    return bytes;
  }
  if (failure) *failure = ReadFailure::TooLarge;
  return std::nullopt;
}

fs::path GameDir::path(std::string_view name) const {
  fs::path p = normalName(name);
  return p.is_absolute() || base_.empty() ? p : base_ / p;
}

fs::path GameDir::locate(std::string_view name) const {
  const fs::path whole = path(name);
  std::error_code ec;
  if (fs::exists(whole, ec)) return whole;

  const fs::path rel = normalName(name);
  fs::path found = rel.is_absolute() ? rel.root_path() : base_;
  bool matching = true;
  for (const fs::path& part : rel.relative_path()) {
    const std::string text = Utf8FromPath(part);
    if (text.empty()) continue;
    const fs::path exact = found / part;
    if (!matching || text == "." || text == ".." || fs::exists(exact, ec)) {
      found = exact;
      continue;
    }
    if (auto entry = entryInAnyCase(found, text)) {
      found /= *entry;
    } else {
      // Nothing exists below a missing component: the rest stays as given.
      found = exact;
      matching = false;
    }
  }
  return found;
}

std::optional<fs::path> GameDir::find(std::string_view name) const {
  const fs::path p = locate(name);
  std::error_code ec;
  if (!fs::exists(p, ec)) return std::nullopt;
  return p;
}

std::optional<Bytes> GameDir::read(std::string_view name, std::size_t limit) const {
  const auto p = find(name);
  if (!p) return std::nullopt;
  return ReadFile(*p, limit, ReadExtent::Head);
}

std::optional<Bytes> GameDir::readWhole(std::string_view name, std::size_t limit,
                                        ReadFailure* failure) const {
  const auto p = find(name);
  if (!p) {
    if (failure) *failure = ReadFailure::CannotOpen;
    return std::nullopt;
  }
  return ReadWholeFile(*p, limit, failure);
}

bool GameDir::create(std::string_view name, std::span<const std::uint8_t> bytes,
                     std::string* error) const {
  FileError failure;
  if (ReplaceFile(locate(name), bytes, &failure)) return true;
  if (error) *error = failure.text();
  return false;
}

std::optional<InPlaceFile> InPlaceFile::open(const GameDir& dir, std::string_view name,
                                             std::size_t limit) {
  const auto found = dir.find(name);
  if (!found) return std::nullopt;
  std::error_code ec;
  // A link is followed: the file it names is the one replaced.
  const fs::path real = fs::canonical(*found, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
  const int access = FileStepFailure(FileStep::OpenForWriting, real) != 0 ? -1 : sys::CanWrite(real);
  if (access != 0) return std::nullopt;
  auto content = ReadWholeFile(real, limit);
  if (!content) return std::nullopt;
  return InPlaceFile(real, std::move(*content));
}

void InPlaceFile::write(std::size_t offset, std::span<const std::uint8_t> bytes) {
  if (content_.size() < offset + bytes.size()) content_.resize(offset + bytes.size(), 0);
  std::ranges::copy(bytes, content_.begin() + static_cast<std::ptrdiff_t>(offset));
}

bool InPlaceFile::commit(FileError* error) {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) {
    // Removed since it was opened: it is not created again.
    if (error) *error = FileError{FileStep::OpenForWriting, ENOENT};
    return false;
  }
  return ReplaceFile(path_, content_, error);
}

}  // namespace vt
