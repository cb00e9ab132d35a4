// Game file lookup (exact, then case-insensitive, component by component) and files opened
// for writing in place.
#include "platform/game_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/file_journal.h"
#include "platform/file_replace.h"
#include "platform/file_steps.h"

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
    if (equalsIgnoreCase(entry.string(), name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

// The name as a path, backslashes taken as separators.
fs::path normalName(std::string_view name) {
  std::string normal(name);
  std::ranges::replace(normal, '\\', '/');
  return fs::path(normal);
}

}  // namespace

std::optional<Bytes> ReadStream(std::istream& in, std::size_t limit, std::size_t expected) {
  constexpr std::size_t kChunk = 65536;
  Bytes bytes;
  // Room for the last read too, which asks for a whole chunk past the expected end.
  bytes.reserve(std::min(limit, expected + kChunk));
  // Read straight into the buffer: a copy from chars to bytes would go one at a time.
  while (bytes.size() < limit) {
    const std::size_t had = bytes.size();
    // The first read asks for a byte more than expected, so that a file of the expected
    // size comes in one call; later reads take a chunk at a time.
    const std::size_t step = had == 0 ? std::max(kChunk, expected + 1) : kChunk;
    const std::size_t want = std::min(step, limit - had);
    bytes.resize(had + want);
    in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    bytes.resize(had + got);
    if (got < want) break;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The stream's read turns a failed read (a directory, an I/O error) into badbit, where
// reading through the stream buffer directly would throw.
std::optional<Bytes> ReadWholeFile(const fs::path& file) {
  RollBackInterruptedWrite(file);
  if (FileStepFailure(FileStep::Read, file) != 0) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The file's size, where it has one, spares the growing buffer its copies.
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ReadStream(in, std::numeric_limits<std::size_t>::max(), ec ? 0 : static_cast<std::size_t>(size));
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
    const std::string text = part.string();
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

std::optional<Bytes> GameDir::read(std::string_view name) const {
  const auto p = find(name);
  if (!p) return std::nullopt;
  return ReadWholeFile(*p);
}

bool GameDir::create(std::string_view name, std::span<const std::uint8_t> bytes,
                     std::string* error) const {
  FileError failure;
  if (ReplaceFile(locate(name), bytes, &failure)) return true;
  if (error) *error = failure.text();
  return false;
}

std::optional<InPlaceFile> InPlaceFile::open(const GameDir& dir, std::string_view name) {
  RollBackInterruptedWrite(dir.locate(name));
  const auto found = dir.find(name);
  if (!found) return std::nullopt;
  std::error_code ec;
  // A link is followed: the file it names is the one replaced.
  const fs::path real = fs::canonical(*found, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
  // Writable for this process's effective ids, as opening it for writing would need.
  const int access = FileStepFailure(FileStep::OpenForWriting, real) != 0
                         ? -1
                         : ::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS);
  if (access != 0) return std::nullopt;
  auto content = ReadWholeFile(real);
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
