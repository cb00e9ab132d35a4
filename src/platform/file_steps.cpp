// The system steps of the file layer, and the hook through which tests make one fail.
#include "platform/file_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace vt {

namespace {

FileStepHook& currentHook() {
  static FileStepHook hook;
  return hook;
}

}  // namespace

int FileStepFailure(FileStep step, const std::filesystem::path& file) {
  const FileStepHook& hook = currentHook();
  return hook ? hook(step, file) : 0;
}

int WriteAllAt(int fd, FileStep step, const std::filesystem::path& file,
               std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = RunFileStep(step, file, [&] {
      return ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                      static_cast<off_t>(offset + done));
    });
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int SyncDirectory(const std::filesystem::path& given) {
  // The directory of a bare file name is the working directory.
  const std::filesystem::path dir = given.empty() ? std::filesystem::path(".") : given;
  const int fd = RunFileStep(FileStep::SyncDirectory, dir, [&] {
    return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  });
  if (fd < 0) return errno;
  const int code = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return code;
}

ScopedFileStepHook::ScopedFileStepHook(FileStepHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook))) {}

ScopedFileStepHook::~ScopedFileStepHook() { currentHook() = std::move(previous_); }

}  // namespace vt
