// The system steps of reading and writing files, each of which a test can make fail.
#pragma once

#include <filesystem>
#include <functional>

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
  SyncDirectory,    // flushing the directory that holds the renamed file
};

// Called before each step with the file it concerns; a non-zero result is an errno value
// the step then fails with, as if the system had reported it.
using FileStepHook = std::function<int(FileStep, const std::filesystem::path&)>;

// The errno value the step is to fail with, 0 when it is to run (always 0 without a hook).
int FileStepFailure(FileStep step, const std::filesystem::path& file);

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
