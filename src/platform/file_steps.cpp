// The system steps of the file layer, and the hook through which tests make one fail.
#include "platform/file_steps.h"

#include <utility>

#include "platform/system_files.h"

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
    const long long n = RunFileStep(step, file, [&] {
      return sys::WriteAt(fd, bytes.data() + done, bytes.size() - done, offset + done);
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
  if (const int code = FileStepFailure(FileStep::SyncDirectory, dir)) return code;
  return sys::SyncDirectoryEntries(dir);
}

ScopedFileStepHook::ScopedFileStepHook(FileStepHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook))) {}

ScopedFileStepHook::~ScopedFileStepHook() { currentHook() = std::move(previous_); }

}  // namespace vt
