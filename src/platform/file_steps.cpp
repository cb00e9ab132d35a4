// The hook through which tests make a step of the file layer fail.
#include "platform/file_steps.h"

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

ScopedFileStepHook::ScopedFileStepHook(FileStepHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook))) {}

ScopedFileStepHook::~ScopedFileStepHook() { currentHook() = std::move(previous_); }

}  // namespace vt
