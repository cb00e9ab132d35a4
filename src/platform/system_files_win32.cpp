// The file layer's system calls on Windows: files opened with CreateFileW and handed to the C
// runtime as descriptors, positioned reads and writes through OVERLAPPED offsets, and a
// replacement through ReplaceFileW (which keeps the replaced file's attributes and security)
// or MoveFileExW. Every file is opened sharing reading, writing and deletion, as a POSIX
// file is; one that another program holds without sharing fails to open with EACCES.
#include "platform/system_files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "lib/utf8_path.h"
#include "platform/file_journal.h"

namespace vt::sys {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Windows file times count 100 ns from 1601; the stamps count from 1970.
constexpr std::int64_t kEpochDifference = 116444736000000000LL;
// The lock is of one byte far past any end of file: locked bytes cannot be read by other
// handles on Windows, and this one holds no data.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;

int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

// The last Windows error as errno; -1 for the caller to return.
int failed() {
  errno = errnoOf(GetLastError());
  return -1;
}

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

int descriptorOf(HANDLE h, int flags) {
  if (h == INVALID_HANDLE_VALUE) return failed();
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), flags | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    errno = EMFILE;
  }
  return fd;
}

void fill(const BY_HANDLE_FILE_INFORMATION& st, FileInfo& info) {
  const auto written = (std::int64_t{st.ftLastWriteTime.dwHighDateTime} << 32) | st.ftLastWriteTime.dwLowDateTime;
  const bool directory = (st.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool link = (st.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  info = FileInfo{.regular = !directory && !link,
                  .directory = directory,
                  .link = link,
                  .links = st.nNumberOfLinks,
                  .size = (std::uint64_t{st.nFileSizeHigh} << 32) | st.nFileSizeLow,
                  .modifiedNs = (written - kEpochDifference) * 100,
                  .device = st.dwVolumeSerialNumber,
                  .inode = (std::uintmax_t{st.nFileIndexHigh} << 32) | st.nFileIndexLow,
                  .mode = (st.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444u : 0666u};
}

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED o{};
  o.Offset = static_cast<DWORD>(offset);
  o.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return o;
}

DWORD chunk(std::size_t size) { return size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size); }

}  // namespace

int Open(const std::filesystem::path& file, Access access) {
  switch (access) {
    case Access::Read:
      return descriptorOf(CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr), _O_RDONLY);
    case Access::ReadNoFollow:
      return descriptorOf(CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr), _O_RDONLY);
    case Access::Write:
      return descriptorOf(CreateFileW(file.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr), _O_WRONLY);
    case Access::ReadWrite:
      return descriptorOf(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr), _O_RDWR);
    case Access::CreateNew:
      return descriptorOf(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr), _O_RDWR);
  }
  errno = EINVAL;
  return -1;
}

int Close(int fd) { return _close(fd); }

bool LockExclusive(int fd) {
  OVERLAPPED o{};
  o.OffsetHigh = kLockOffsetHigh;
  return LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o) != 0;
}

long long Read(int fd, void* buffer, std::size_t size) {
  DWORD got = 0;
  if (!ReadFile(handleOf(fd), buffer, chunk(size), &got, nullptr)) {
    return GetLastError() == ERROR_HANDLE_EOF || GetLastError() == ERROR_BROKEN_PIPE ? 0 : failed();
  }
  return got;
}

long long ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
  OVERLAPPED o = at(offset);
  DWORD got = 0;
  if (!ReadFile(handleOf(fd), buffer, chunk(size), &got, &o)) {
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : failed();
  }
  return got;
}

long long Write(int fd, const void* bytes, std::size_t size) {
  DWORD put = 0;
  if (!WriteFile(handleOf(fd), bytes, chunk(size), &put, nullptr)) return failed();
  return put;
}

long long WriteAt(int fd, const void* bytes, std::size_t size, std::uint64_t offset) {
  OVERLAPPED o = at(offset);
  DWORD put = 0;
  if (!WriteFile(handleOf(fd), bytes, chunk(size), &put, &o)) return failed();
  return put;
}

int Truncate(int fd, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end) ? 0 : failed();
}

int Sync(int fd) { return FlushFileBuffers(handleOf(fd)) ? 0 : failed(); }

bool NextData(int, std::uint64_t pos, std::uint64_t size, std::uint64_t& data, std::uint64_t& end) {
  data = pos;
  end = size;
  return true;
}

int InfoOf(const std::filesystem::path& file, bool followLinks, FileInfo& info) {
  // No access asked: the information of a file that another program holds is still given.
  const HANDLE h = CreateFileW(file.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
                               nullptr);
  if (h == INVALID_HANDLE_VALUE) return failed();
  BY_HANDLE_FILE_INFORMATION st{};
  const bool ok = GetFileInformationByHandle(h, &st) != 0;
  if (!ok) failed();
  CloseHandle(h);
  if (!ok) return -1;
  fill(st, info);
  return 0;
}

int InfoOfOpen(int fd, FileInfo& info) {
  BY_HANDLE_FILE_INFORMATION st{};
  if (!GetFileInformationByHandle(handleOf(fd), &st)) return failed();
  fill(st, info);
  // A pipe or a console is no file of the disk.
  if (GetFileType(handleOf(fd)) != FILE_TYPE_DISK) info.regular = false;
  return 0;
}

int CreateTemporary(std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random(std::random_device{}());
  const std::size_t tail = name.size() - 6;
  for (int tries = 0; tries < 100; ++tries) {
    for (std::size_t i = tail; i < name.size(); ++i) name[i] = kLetters[random() % (sizeof kLetters - 1)];
    const int fd = Open(PathFromUtf8(name), Access::CreateNew);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return 0;
  }
  // ReplaceFileW needs a target, and may refuse a replacement that is still open (ours is,
  // until the rename is done): the file is then moved into its place, which fails as well
  // when another program holds the target.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : failed();
}

int Remove(const std::filesystem::path& file) { return DeleteFileW(file.c_str()) ? 0 : failed(); }

// A file keeps its owner and security through ReplaceFileW: nothing to give it here.
int SetOwner(int, unsigned, unsigned) { return 0; }
int SetMode(int, unsigned) { return 0; }
unsigned CreationMask() { return 0; }

int CanWrite(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failed();
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

// Windows writes a directory's entries through with the file (MOVEFILE_WRITE_THROUGH).
int SyncDirectoryEntries(const std::filesystem::path&) { return 0; }

}  // namespace vt::sys

namespace vt {

std::filesystem::path StateDirectory() {
  if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && local[0] != L'\0') {
    return std::filesystem::path(local) / "vortanis";
  }
  return {};
}

}  // namespace vt
