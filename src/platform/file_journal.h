// The rollback journal that makes a file written in place whole again after a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/file_replace.h"
#include "platform/own_writes.h"

namespace vt {

// A write of a file in place, for where a rename cannot serve. Before the first byte of the
// file changes, its old bytes are in a journal that is flushed with its directory: beside
// the file (".<name>.journal"), or in the user's state directory when the file's directory
// allows no new file. A process killed while writing leaves the journal behind, and the next
// read or write of the file rolls it back (RollBackInterruptedWrite).
class JournalledWrite {
 public:
  // Opens the existing file for writing and puts its bytes into a flushed journal. Nothing,
  // with the reason in error, when either cannot be done; the file is then untouched.
  static std::unique_ptr<JournalledWrite> begin(const std::filesystem::path& target,
                                                FileError* error);
  // Closes the files; a journal still there stays for the next reader to roll back.
  ~JournalledWrite();
  JournalledWrite(const JournalledWrite&) = delete;
  JournalledWrite& operator=(const JournalledWrite&) = delete;

  // Gives the file the bytes as its whole content: written from offset 0, cut to their
  // length, flushed.
  bool write(std::span<const std::uint8_t> bytes, FileError* error);
  // Ends a finished write: removes the journal.
  bool finish(FileError* error);
  // Gives the file its old bytes back and removes the journal; false leaves the journal.
  bool rollBack();
  // Ends a write that never touched the file: removes the journal.
  void discard();

  const std::filesystem::path& target() const { return target_; }
  const FileStamp& before() const { return before_; }
  // What the file looks like now.
  FileStamp stamp() const;

 private:
  JournalledWrite(std::filesystem::path target, int file, FileStamp before)
      : target_(std::move(target)), file_(file), before_(before) {}

  std::filesystem::path target_;
  std::filesystem::path journal_;
  int file_ = -1;
  int journalFile_ = -1;
  FileStamp before_;
  std::uint64_t oldLength_ = 0;
  std::uint64_t oldOffset_ = 0;  // where the old bytes start in the journal
};

// Rolls back a write in place of target that never finished: a complete journal of it, beside
// it or in the user's state directory, gives the file its old bytes back and is removed; an
// incomplete one (the crash came before the file was touched) is only removed. A journal
// whose writer is still at work is left alone. Returns false, with the reason in error, when
// a journal of target remains that could not be rolled back.
bool RollBackInterruptedWrite(const std::filesystem::path& target, FileError* error = nullptr);

// The user's state directory for the program's own files: $XDG_STATE_HOME/vortanis, or
// ~/.local/state/vortanis (on Windows %LOCALAPPDATA%\vortanis); empty when none is known.
std::filesystem::path StateDirectory();

}  // namespace vt
