// File stamps and the listeners to the file layer's own writes.
#include "platform/own_writes.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace vt {

namespace {

FileStamp stampOf(const struct stat& st) {
  return FileStamp{.exists = true,
                   .size = static_cast<std::uintmax_t>(st.st_size),
                   .modifiedNs = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec,
                   .device = static_cast<std::uintmax_t>(st.st_dev),
                   .inode = static_cast<std::uintmax_t>(st.st_ino)};
}

std::vector<const std::function<void(const OwnWrite&)>*>& handlers() {
  static std::vector<const std::function<void(const OwnWrite&)>*> all;
  return all;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat st{};
  return ::stat(file.c_str(), &st) == 0 ? stampOf(st) : FileStamp{};
}

FileStamp StampOfOpenFile(int fd) {
  struct stat st{};
  return ::fstat(fd, &st) == 0 ? stampOf(st) : FileStamp{};
}

OwnWriteListener::OwnWriteListener(std::function<void(const OwnWrite&)> heard)
    : heard_(std::move(heard)) {
  handlers().push_back(&heard_);
}

OwnWriteListener::~OwnWriteListener() { std::erase(handlers(), &heard_); }

void ReportOwnWrite(const OwnWrite& write) {
  for (const auto* heard : handlers()) (*heard)(write);
}

}  // namespace vt
