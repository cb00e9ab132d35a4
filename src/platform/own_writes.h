// What a file looks like on disk, and the notice the file layer gives of each of its writes,
// so that a watcher can tell the program's own writes from those of other programs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace vt {

// A file's size, modification time and identity; all zero for a missing file. Two stamps
// differ when the file was written or replaced in between.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at a path (links followed), or of an open file.
FileStamp StampOf(const std::filesystem::path& file);
FileStamp StampOfOpenFile(int fd);

// One write of the file layer: the file, what it looked like before and right after.
struct OwnWrite {
  std::filesystem::path file;
  FileStamp before;
  FileStamp after;
};

// Hears of every write the file layer makes, for its lifetime. The file layer runs on one
// thread; the notice comes right after the write, before anyone else can have changed the file.
class OwnWriteListener {
 public:
  explicit OwnWriteListener(std::function<void(const OwnWrite&)> heard);
  ~OwnWriteListener();
  OwnWriteListener(const OwnWriteListener&) = delete;
  OwnWriteListener& operator=(const OwnWriteListener&) = delete;

 private:
  std::function<void(const OwnWrite&)> heard_;
};

// Tells every listener of a write just made.
void ReportOwnWrite(const OwnWrite& write);

}  // namespace vt
