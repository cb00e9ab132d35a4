// Game file lookup (exact, then case-insensitive) and safe replacement of files.
#include "platform/game_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace vt {
namespace fs = std::filesystem;

namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
  });
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// The bytes of a file found already; the path is not a name to look up again. The stream's
// read turns a failed read (a directory, an I/O error) into badbit, where reading through
// the stream buffer directly would throw.
std::optional<Bytes> readWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return ReadStream(in);
}

}  // namespace

std::optional<Bytes> ReadStream(std::istream& in, std::size_t limit) {
  Bytes bytes;
  char chunk[65536];
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (got < want) break;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

fs::path GameDir::path(std::string_view name) const {
  std::string normal(name);
  std::ranges::replace(normal, '\\', '/');
  fs::path p(normal);
  return p.is_absolute() || base_.empty() ? p : base_ / p;
}

std::optional<fs::path> GameDir::find(std::string_view name) const {
  const fs::path p = path(name);
  std::error_code ec;
  if (fs::exists(p, ec)) return p;
  const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
  const std::string wanted = p.filename().string();
  if (wanted.empty()) return std::nullopt;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalsIgnoreCase(it->path().filename().string(), wanted)) {
      return p.has_parent_path() ? dir / it->path().filename() : it->path().filename();
    }
  }
  return std::nullopt;
}

std::optional<Bytes> GameDir::read(std::string_view name) const {
  const auto p = find(name);
  if (!p) return std::nullopt;
  return readWhole(*p);
}

bool GameDir::create(std::string_view name, std::span<const std::uint8_t> bytes,
                     std::string* error) const {
  const fs::path target = find(name).value_or(path(name));
  std::error_code ec;
  std::optional<fs::perms> mode;
  if (const auto st = fs::status(target, ec); !ec && fs::exists(st)) mode = st.permissions();
  return ReplaceFile(target, bytes, mode, error);
}

std::optional<InPlaceFile> InPlaceFile::open(const GameDir& dir, std::string_view name) {
  const auto found = dir.find(name);
  if (!found) return std::nullopt;
  std::error_code ec;
  // A link is followed: the file it names is the one replaced.
  const fs::path real = fs::canonical(*found, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
  if (::access(real.c_str(), W_OK) != 0) return std::nullopt;
  auto content = readWhole(real);
  if (!content) return std::nullopt;
  return InPlaceFile(real, std::move(*content));
}

void InPlaceFile::write(std::size_t offset, std::span<const std::uint8_t> bytes) {
  if (content_.size() < offset + bytes.size()) content_.resize(offset + bytes.size(), 0);
  std::ranges::copy(bytes, content_.begin() + static_cast<std::ptrdiff_t>(offset));
}

bool InPlaceFile::commit(std::string* error) {
  std::error_code ec;
  const auto st = fs::status(path_, ec);
  if (ec || !fs::exists(st)) {
    setError(error, "the file no longer exists");
    return false;
  }
  return ReplaceFile(path_, content_, st.permissions(), error);
}

bool ReplaceFile(const fs::path& target, std::span<const std::uint8_t> bytes,
                 std::optional<fs::perms> mode, std::string* error) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    setError(error, std::strerror(errno));
    return false;
  }
  const auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    setError(error, std::strerror(err));
    return false;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // A new file gets the usual permissions of a created file (mkstemp makes it 0600).
  mode_t m = 0;
  if (mode) {
    m = static_cast<mode_t>(*mode) & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    m = 0666 & ~mask;
  }
  if (::fchmod(fd, m) != 0) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    setError(error, std::strerror(err));
    return false;
  }
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    setError(error, std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace vt
