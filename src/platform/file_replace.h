// Replacing a file's whole content safely.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file_steps.h"

namespace vt {

// Why a file could not be given its new content.
struct FileError {
  FileStep step = FileStep::Write;  // the step that failed
  int code = 0;                     // the system's errno value
  bool inPlace = false;  // the file itself was being written and may be incomplete until its
                         // journal is rolled back

  // The system's reason, and for a failure in place that the file may be incomplete.
  std::string text() const;
};

// Gives target the bytes as its whole content. Normally through a temporary file beside
// it (".<name>.XXXXXX"), written, given the original's owner, group and mode (a new file
// gets the usual permissions of a created file), flushed and renamed over the target, and
// the directory flushed after: a failure then leaves the old file whole. A link is followed
// and stays a link. Where a rename would lose something the file itself is written instead,
// under a journal of its old bytes (see JournalledWrite): when it has more than one hard
// link, when the directory allows no new file but the file is writable, and when the
// temporary file cannot be given the original's owner; a failure then gives the file its old
// bytes back. A write of the file that was killed before it finished is rolled back first,
// and temporaries of earlier saves that were never renamed are removed. Only a regular file
// or a missing one is replaced. Every write is reported to the OwnWriteListeners. Returns
// false with the reason in error.
bool ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                 FileError* error = nullptr);

// The whole content of a source at once; nothing when it cannot be held (too large).
using WholeSource = std::function<std::optional<std::vector<std::uint8_t>>()>;

// One of several files given their new content together: bytes, or an open source file
// copied as it is read (with the source read whole for a write in place).
struct FileContent {
  std::filesystem::path target;
  std::span<const std::uint8_t> bytes;
  int source = -1;
  const WholeSource* whole = nullptr;
};

// Gives several files their new content as one save, each as ReplaceFile does: every new
// content is written and flushed (to its temporary, or in place under its journal) before
// the first temporary is renamed over its file, and the renames follow one after another.
// A failure before the renames leaves every file as it was and no temporary behind. Returns
// false with the reason in error and the index of the file that failed in failed.
bool ReplaceFiles(std::span<const FileContent> files, FileError* error = nullptr,
                  std::size_t* failed = nullptr);

// ReplaceFile with the content of an open source file, copied a chunk at a time so that no
// size of it is held in memory (the holes of a sparse source stay holes). Where ReplaceFile
// would write the target in place, the content is taken from whole instead, and nothing is
// written when that gives nothing.
bool ReplaceFileFrom(const std::filesystem::path& target, int source, const WholeSource& whole,
                     FileError* error = nullptr);

// The permissions a file created now gets: read and write for all, less the umask.
std::filesystem::perms CreatedFilePermissions();

}  // namespace vt
