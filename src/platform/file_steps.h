// The system steps of reading and writing files, each of which a test can make fail.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace vt {

// The steps the file layer takes on the way to a file's new content.
enum class FileStep {
  Read,             // reading a file whole
  OpenForWriting,   // opening an existing file to write it in place
  CreateTemporary,  // making the temporary file beside the target
  Write,            // one write of new bytes (temporary file or in place)
  ChangeOwner,      // giving the temporary file the original's owner and group
  ChangeMode,       // giving the temporary file its permissions
  Truncate,         // cutting a file written in place to its new length
  Sync,             // flushing the new content to the disk
  Rename,           // moving the temporary file over the target
  SyncDirectory,    // flushing a directory (of a renamed file, or of a journal)
  CreateJournal,    // making the journal that holds a file's old bytes while it is written in place
  WriteJournal,     // one write into the journal
  SyncJournal,      // flushing the journal before the file itself is touched
  RemoveJournal,    // removing the journal once the file holds its new content
};

// Called before each step with the file it concerns; a non-zero result is an errno value
// the step then fails with, as if the system had reported it.
using FileStepHook = std::function<int(FileStep, const std::filesystem::path&)>;

// The errno value the step is to fail with, 0 when it is to run (always 0 without a hook).
int FileStepFailure(FileStep step, const std::filesystem::path& file);

// Runs one system step unless a test makes it fail; either way the result is the call's
// (-1 with errno set on failure).
template <typename Call>
auto RunFileStep(FileStep step, const std::filesystem::path& file, Call call) -> decltype(call()) {
  if (const int code = FileStepFailure(step, file)) {
    errno = code;
    return -1;
  }
  return call();
}

// Writes all bytes into the open file fd from offset on, one step of the given kind per
// system write. Returns 0, or the errno value of the write that failed.
int WriteAllAt(int fd, FileStep step, const std::filesystem::path& file,
               std::span<const std::uint8_t> bytes, std::uint64_t offset = 0);

// Flushes a directory, so that a file made, renamed or removed in it stays so. Returns 0 or
// the errno value.
int SyncDirectory(const std::filesystem::path& dir);

// Installs a hook for its lifetime (the previous one returns afterwards). The file layer
// runs on one thread; a hook is for tests that need a failure permissions cannot give,
// since a test may run as root.
class ScopedFileStepHook {
 public:
  explicit ScopedFileStepHook(FileStepHook hook);
  ~ScopedFileStepHook();
  ScopedFileStepHook(const ScopedFileStepHook&) = delete;
  ScopedFileStepHook& operator=(const ScopedFileStepHook&) = delete;

 private:
  FileStepHook previous_;
};

}  // namespace vt
