// The operating system's file calls that the file layer builds on, one implementation per
// system (system_files_posix.cpp, system_files_win32.cpp). Files are the C runtime's
// descriptors on both; paths are UTF-8 inside the program. A call that fails returns -1 (or
// false) with errno set, as the POSIX calls do, so the file layer's steps and the hook that
// makes them fail in tests work alike on both systems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vt::sys {

// What the file layer needs to know of a file.
struct FileInfo {
  bool regular = false;
  bool directory = false;
  bool link = false;  // a symbolic link (only when links are not followed)
  std::uint64_t links = 1;  // the number of its hard links
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // since 1970, UTC
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  unsigned owner = 0;  // user and group ids; 0 where the system has none
  unsigned group = 0;
  unsigned mode = 0;   // the permission bits (07777)
};

enum class Access {
  Read,          // reading; a FIFO or device opens without waiting for a peer
  ReadNoFollow,  // reading, but not through a symbolic link
  Write,         // writing an existing file, from its start
  ReadWrite,     // reading and writing an existing file
  CreateNew,     // reading and writing a new file only this user may read (never an existing one)
};

int Open(const std::filesystem::path& file, Access access);
int Close(int fd);
// A lock of the whole file for this descriptor, without waiting; other descriptors of the
// file can still read and write it. False when another holds it.
bool LockExclusive(int fd);

long long Read(int fd, void* buffer, std::size_t size);
long long ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset);
long long Write(int fd, const void* bytes, std::size_t size);
long long WriteAt(int fd, const void* bytes, std::size_t size, std::uint64_t offset);
int Truncate(int fd, std::uint64_t size);
int Sync(int fd);  // the file's content and size on the disk

// The next stretch of data in a file of the given size from pos on: [data, end). False when
// only a hole is left. Where the system cannot tell holes, all of the file is data.
bool NextData(int fd, std::uint64_t pos, std::uint64_t size, std::uint64_t& data, std::uint64_t& end);

int InfoOf(const std::filesystem::path& file, bool followLinks, FileInfo& info);
int InfoOfOpen(int fd, FileInfo& info);

// Makes a new file from a name ending in six 'X', which are replaced with the name made.
int CreateTemporary(std::string& name);
// Moves from over to, which it replaces when it exists (keeping what the system keeps of a
// replaced file); the move is on the disk when it returns.
int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
int Remove(const std::filesystem::path& file);
int SetOwner(int fd, unsigned owner, unsigned group);
int SetMode(int fd, unsigned mode);
// The permission bits a created file loses (the umask).
unsigned CreationMask();
// 0 when this process may open the file for writing.
int CanWrite(const std::filesystem::path& file);
// Flushes a directory's entries (0 or the errno value); nothing to do where the system
// flushes them with the file.
int SyncDirectoryEntries(const std::filesystem::path& dir);

}  // namespace vt::sys
