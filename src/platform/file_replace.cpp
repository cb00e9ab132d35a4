// Safe replacement of a file: a temporary file renamed over it, or the file written in place
// where a rename would lose its links, its owner or cannot be made.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

namespace vt {
namespace fs = std::filesystem;

namespace {

// The piece of a source that a copy holds at a time.
constexpr off_t kCopyChunk = 65536;

// When this process started, near enough: the time its libraries were initialised.
const std::timespec kProcessStart = [] {
  std::timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

// Runs one system step unless a test makes it fail; either way the result is the call's
// (-1 with errno set on failure).
template <typename Call>
auto runStep(FileStep step, const fs::path& file, Call call) -> decltype(call()) {
  if (const int code = FileStepFailure(step, file)) {
    errno = code;
    return -1;
  }
  return call();
}

bool fail(FileError* error, FileStep step, int code, bool inPlace = false) {
  if (error) *error = FileError{step, code, inPlace};
  return false;
}

// Writes all bytes from offset at on.
bool writeAll(int fd, const fs::path& file, std::span<const std::uint8_t> bytes, int& code,
              off_t at = 0) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = runStep(FileStep::Write, file, [&] {
      return ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    });
    if (n < 0) {
      if (errno == EINTR) continue;
      code = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the source's bytes into fd at the same offsets, a chunk at a time. The holes of a
// sparse source are skipped rather than read, so the copy has them too and costs no more
// than the data it holds.
bool copyAll(int source, int fd, const fs::path& file, int& code) {
  struct stat st{};
  if (::fstat(source, &st) != 0) {
    code = errno;
    return false;
  }
  const off_t size = st.st_size;
  std::vector<std::uint8_t> buffer(kCopyChunk);
  off_t pos = 0;
  while (pos < size) {
    // Where the system cannot tell holes, all of the file counts as data.
    off_t data = ::lseek(source, pos, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // only a hole is left
    if (data < 0) data = pos;
    off_t end = ::lseek(source, data, SEEK_HOLE);
    if (end < 0 || end > size) end = size;
    for (off_t at = data; at < end;) {
      const ssize_t n = ::pread(source, buffer.data(),
                                static_cast<std::size_t>(std::min<off_t>(kCopyChunk, end - at)), at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        code = errno;
        return false;
      }
      if (n == 0) break;  // the source got shorter while it was copied
      if (!writeAll(fd, file, std::span(buffer.data(), static_cast<std::size_t>(n)), code, at))
        return false;
      at += n;
    }
    pos = end;
  }
  // The length, trailing hole included.
  if (runStep(FileStep::Truncate, file, [&] { return ::ftruncate(fd, size); }) != 0) {
    code = errno;
    return false;
  }
  return true;
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

bool before(const std::timespec& a, const std::timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes the temporaries an earlier save of target left when it was killed before its
// rename. A writer holds a lock on its temporary from right after creating it until the
// rename; a leftover is removed only when nobody holds that lock and it was last written
// before this process started, so a live writer's file is never taken, not even in the
// moment between its creation and its lock. Nothing here is a failure of the save.
void removeStaleTemporaries(const fs::path& dir, const std::string& name) {
  const std::string prefix = "." + name + ".";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path leftover = it->path();
    if (!isTemporaryName(leftover.filename().string(), prefix)) continue;
    struct stat st{};
    if (::lstat(leftover.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !before(st.st_mtim, kProcessStart)) {
      continue;
    }
    const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
        held.st_dev == st.st_dev && held.st_ino == st.st_ino) {
      ::unlink(leftover.c_str());
    }
    ::close(fd);
  }
}

// Writes the file itself: all bytes from offset 0, cut to their length, flushed. A failure
// part way leaves the file incomplete, which is why this is only the fallback.
bool writeInPlace(const fs::path& target, std::span<const std::uint8_t> bytes, FileError* error) {
  const int fd = runStep(FileStep::OpenForWriting, target,
                         [&] { return ::open(target.c_str(), O_WRONLY | O_CLOEXEC); });
  if (fd < 0) return fail(error, FileStep::OpenForWriting, errno);
  const auto failHere = [&](FileStep step, int code) {
    ::close(fd);
    return fail(error, step, code, true);
  };
  int code = 0;
  if (!writeAll(fd, target, bytes, code)) return failHere(FileStep::Write, code);
  if (runStep(FileStep::Truncate, target,
              [&] { return ::ftruncate(fd, static_cast<off_t>(bytes.size())); }) != 0) {
    return failHere(FileStep::Truncate, errno);
  }
  if (runStep(FileStep::Sync, target, [&] { return ::fsync(fd); }) != 0) {
    return failHere(FileStep::Sync, errno);
  }
  if (::close(fd) != 0) return fail(error, FileStep::Sync, errno, true);
  return true;
}

// Flushes the directory entry of a renamed file. The file already holds its new content
// and the old one is gone, so a directory that cannot be flushed does not make the save a
// failure.
void syncDirectory(const fs::path& dir) {
  const int fd = runStep(FileStep::SyncDirectory, dir, [&] {
    return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  });
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

mode_t createdFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::filesystem::perms CreatedFilePermissions() {
  return static_cast<std::filesystem::perms>(createdFileMode());
}

std::string FileError::text() const {
  std::string reason = std::strerror(code);
  if (inPlace) reason += "; the file was being written in place and may be incomplete";
  return reason;
}

namespace {

// What a replacement gives the file: bytes in memory, or a source file copied as it is read.
struct Content {
  std::span<const std::uint8_t> bytes;
  int source = -1;
  const WholeSource* whole = nullptr;  // the source's bytes, for a write in place
};

// ReplaceFile for either kind of content. A write in place needs the whole content at
// once, so a source is then read whole; one that cannot be is a failure to open for writing.
bool replaceWith(const fs::path& given, const Content& content, FileError* error) {
  const auto inPlace = [&](const fs::path& target, int code) {
    if (content.source < 0) return writeInPlace(target, content.bytes, error);
    const std::optional<std::vector<std::uint8_t>> bytes = (*content.whole)();
    if (!bytes) return fail(error, FileStep::OpenForWriting, code);
    return writeInPlace(target, *bytes, error);
  };
  fs::path target = given;
  struct stat st{};
  if (::lstat(given.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    target = fs::canonical(given, ec);
    if (ec) return fail(error, FileStep::OpenForWriting, ec.value());
  }
  bool exists = false;
  if (::stat(target.c_str(), &st) == 0) {
    // A directory, device or pipe is not replaced by a file of ours.
    if (!S_ISREG(st.st_mode)) {
      return fail(error, FileStep::OpenForWriting, S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP);
    }
    exists = true;
  } else if (errno != ENOENT) {
    return fail(error, FileStep::OpenForWriting, errno);
  }

  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  removeStaleTemporaries(dir, target.filename().string());
  // A rename would give the new content to this name only, not to the file's other links.
  if (exists && st.st_nlink > 1) return inPlace(target, EMLINK);

  std::string temporary = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = runStep(FileStep::CreateTemporary, target,
                         [&] { return ::mkostemp(temporary.data(), O_CLOEXEC); });
  if (fd < 0) {
    const int code = errno;
    // A directory that allows no new file: the file itself may still be writable.
    if (exists && (code == EACCES || code == EPERM)) return inPlace(target, code);
    return fail(error, FileStep::CreateTemporary, code);
  }
  // The lock marks the temporary as live until it is renamed (see removeStaleTemporaries);
  // where the file system has no locks it is simply never taken for a leftover.
  ::flock(fd, LOCK_EX | LOCK_NB);
  const auto discard = [&] {
    ::unlink(temporary.c_str());
    ::close(fd);
  };
  const auto failHere = [&](FileStep step, int code) {
    discard();
    return fail(error, step, code);
  };

  if (exists) {
    struct stat own{};
    if (::fstat(fd, &own) != 0) return failHere(FileStep::ChangeOwner, errno);
    if (own.st_uid != st.st_uid || own.st_gid != st.st_gid) {
      if (runStep(FileStep::ChangeOwner, target,
                  [&] { return ::fchown(fd, st.st_uid, st.st_gid); }) != 0) {
        const int code = errno;
        // Only root may give a file away: written in place, the file keeps its owner.
        if (code != EPERM) return failHere(FileStep::ChangeOwner, code);
        discard();
        return inPlace(target, code);
      }
    }
  }
  int code = 0;
  const bool written = content.source >= 0 ? copyAll(content.source, fd, target, code)
                                           : writeAll(fd, target, content.bytes, code);
  if (!written) return failHere(FileStep::Write, code);
  // After the owner: changing the owner clears the set-id bits.
  const mode_t mode = exists ? st.st_mode & 07777 : createdFileMode();
  if (runStep(FileStep::ChangeMode, target, [&] { return ::fchmod(fd, mode); }) != 0) {
    return failHere(FileStep::ChangeMode, errno);
  }
  if (runStep(FileStep::Sync, target, [&] { return ::fsync(fd); }) != 0) {
    return failHere(FileStep::Sync, errno);
  }
  if (runStep(FileStep::Rename, target,
              [&] { return ::rename(temporary.c_str(), target.c_str()); }) != 0) {
    return failHere(FileStep::Rename, errno);
  }
  ::close(fd);
  syncDirectory(dir);
  return true;
}

}  // namespace

bool ReplaceFile(const fs::path& target, std::span<const std::uint8_t> bytes, FileError* error) {
  return replaceWith(target, Content{bytes, -1, nullptr}, error);
}

bool ReplaceFileFrom(const fs::path& target, int source, const WholeSource& whole, FileError* error) {
  return replaceWith(target, Content{{}, source, &whole}, error);
}

}  // namespace vt
