// The file layer's system calls on a POSIX system.
#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_journal.h"

namespace vt::sys {

namespace {

// Maps the program's file calls onto POSIX ones, mostly one to one, so errno stays as the system
// set it and callers must read it before making another call. Descriptors from Open and
// CreateTemporary belong to the caller, who ends them with Close. This helper gives path and
// descriptor queries the same FileInfo. StateDirectory, at the end, only reads the environment and
// creates nothing.
void fill(const struct stat& st, FileInfo& info) {
  info = FileInfo{.regular = S_ISREG(st.st_mode),
                  .directory = S_ISDIR(st.st_mode),
                  .link = S_ISLNK(st.st_mode),
                  .links = static_cast<std::uint64_t>(st.st_nlink),
                  .size = static_cast<std::uint64_t>(st.st_size),
                  .modifiedNs = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec,
                  .device = static_cast<std::uintmax_t>(st.st_dev),
                  .inode = static_cast<std::uintmax_t>(st.st_ino),
                  .owner = st.st_uid,
                  .group = st.st_gid,
                  .mode = static_cast<unsigned>(st.st_mode & 07777)};
}

}  // namespace

int Open(const std::filesystem::path& file, Access access) {
  switch (access) {
    case Access::Read:
      // Without O_NONBLOCK the open of a FIFO would wait for a writer. The flag means nothing
      // to a regular file, so it stays set for the reads.
      return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Fails with ELOOP when the last part of the path is a link; links among its directories are
    // still followed.
    case Access::ReadNoFollow:
      return ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // There is no O_TRUNC, so old bytes past the newly written ones stay until Truncate cuts them
    // off.
    case Access::Write:
      return ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    case Access::ReadWrite:
      return ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    // O_EXCL makes an existing name fail with EEXIST, even when it is a dangling link.
    case Access::CreateNew:
      return ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  // Reached only by a value outside the enum.
  errno = EINVAL;
  return -1;
}

int Close(int fd) { return ::close(fd); }

// The lock belongs to this opening of the file: a second Open in the same process is refused too,
// and closing the descriptor releases it.
bool LockExclusive(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// May return fewer bytes than asked for, and 0 at the end of the file.
long long Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

// Leaves the descriptor's position alone, unlike Read.
long long ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
  return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}

long long Write(int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); }

long long WriteAt(int fd, const void* bytes, std::size_t size, std::uint64_t offset) {
  return ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
}

int Truncate(int fd, std::uint64_t size) { return ::ftruncate(fd, static_cast<off_t>(size)); }

int Sync(int fd) { return ::fsync(fd); }

bool NextData(int fd, std::uint64_t pos, std::uint64_t size, std::uint64_t& data, std::uint64_t& end) {
  // These seeks move the descriptor's position, so a plain Read or Write afterwards would start
  // elsewhere; ReadAt and WriteAt are not affected.
  off_t at = ::lseek(fd, static_cast<off_t>(pos), SEEK_DATA);
  if (at < 0 && errno == ENXIO) return false;  // only a hole is left
  // Where SEEK_DATA does not work, everything from pos on counts as data.
  if (at < 0) at = static_cast<off_t>(pos);
  const off_t hole = ::lseek(fd, at, SEEK_HOLE);
  data = static_cast<std::uint64_t>(at);
  // The end of a file counts as a hole: in 100000 bytes whose last data starts at 65536, asking
  // from a hole before it gives [65536, 100000). The cap at size keeps out what was added since
  // the caller measured the file.
  end = hole < 0 || static_cast<std::uint64_t>(hole) > size ? size : static_cast<std::uint64_t>(hole);
  return true;
}

int InfoOf(const std::filesystem::path& file, bool followLinks, FileInfo& info) {
  struct stat st{};
  // Only lstat can report a link, as stat describes its target. On failure info is left unchanged.
  if ((followLinks ? ::stat(file.c_str(), &st) : ::lstat(file.c_str(), &st)) != 0) return -1;
  fill(st, info);
  return 0;
}

int InfoOfOpen(int fd, FileInfo& info) {
  struct stat st{};
  if (::fstat(fd, &st) != 0) return -1;
  fill(st, info);
  return 0;
}

// Overwrites the six X in the caller's string, which then holds the real name for a later
// RenameOver or Remove.
int CreateTemporary(std::string& name) { return ::mkostemp(name.data(), O_CLOEXEC); }

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}

int Remove(const std::filesystem::path& file) { return ::unlink(file.c_str()); }

// Changing the owner can clear the set-user-ID and set-group-ID bits, so SetMode belongs after
// this call.
int SetOwner(int fd, unsigned owner, unsigned group) { return ::fchown(fd, owner, group); }

int SetMode(int fd, unsigned mode) { return ::fchmod(fd, static_cast<mode_t>(mode)); }

unsigned CreationMask() {
  // umask tells the old mask only while setting a new one, so the next call puts it back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

int CanWrite(const std::filesystem::path& file) {
  // For this process's effective ids, as opening it for writing would need.
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS);
}

int SyncDirectoryEntries(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The error is saved before close, which could overwrite errno.
  const int code = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return code;
}

}  // namespace vt::sys

namespace vt {

// A relative XDG_STATE_HOME is passed over and HOME is tried: "/root" gives
// "/root/.local/state/vortanis". An empty path means that neither variable helped.
std::filesystem::path StateDirectory() {
  // Only an absolute XDG_STATE_HOME counts.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    return std::filesystem::path(state) / "vortanis";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "state" / "vortanis";
  }
  return {};
}

}  // namespace vt
