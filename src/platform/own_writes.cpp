// File stamps and the listeners to the file layer's own writes.
#include "platform/own_writes.h"

#include <utility>
#include <vector>

#include "platform/system_files.h"

namespace vt {

namespace {

FileStamp stampOf(const sys::FileInfo& info) {
  return FileStamp{.exists = true,
                   .size = info.size,
                   .modifiedNs = info.modifiedNs,
                   .device = info.device,
                   .inode = info.inode};
}

// The list is built on first use, so a listener with static lifetime can register during start-up
// and the list outlives it.
std::vector<const std::function<void(const OwnWrite&)>*>& handlers() {
  static std::vector<const std::function<void(const OwnWrite&)>*> all;
  return all;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
  sys::FileInfo info;
  // Any failed query, whatever its cause, yields the default stamp, which equals that of a missing
  // file.
  return sys::InfoOf(file, true, info) == 0 ? stampOf(info) : FileStamp{};
}

FileStamp StampOfOpenFile(int fd) {
  sys::FileInfo info;
  return sys::InfoOfOpen(fd, info) == 0 ? stampOf(info) : FileStamp{};
}

OwnWriteListener::OwnWriteListener(std::function<void(const OwnWrite&)> heard)
    : heard_(std::move(heard)) {
  // The list holds the member's address, so the listener must stay in place until its destructor
  // removes that entry.
  handlers().push_back(&heard_);
}

OwnWriteListener::~OwnWriteListener() { std::erase(handlers(), &heard_); }

void ReportOwnWrite(const OwnWrite& write) {
  // Handlers run in order of registration; one that creates or destroys a listener would
  // invalidate this loop's iterators.
  for (const auto* heard : handlers()) (*heard)(write);
}

}  // namespace vt
