// Safe replacement of files: a temporary file renamed over each, or the file written in place
// under a journal where a rename would lose its links, its owner or cannot be made.
#include "platform/file_replace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "lib/utf8_path.h"
#include "platform/file_journal.h"
#include "platform/own_writes.h"
#include "platform/system_files.h"

namespace vt {
namespace fs = std::filesystem;

namespace {

// The piece of a source that a copy holds at a time.
constexpr std::uint64_t kCopyChunk = 65536;

// When this process started, near enough: the time its libraries were initialised (in
// nanoseconds since 1970, as file times are given).
const std::int64_t kProcessStartNs =
    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();

bool fail(FileError* error, FileStep step, int code, bool inPlace = false) {
  if (error) *error = FileError{step, code, inPlace};
  return false;
}

// Copies the source's bytes into fd at the same offsets, a chunk at a time. The holes of a
// sparse source are skipped rather than read, so the copy has them too and costs no more
// than the data it holds. Returns 0 or the errno value.
int copyAll(int source, int fd, const fs::path& file) {
  sys::FileInfo info;
  if (sys::InfoOfOpen(source, info) != 0) return errno;
  const std::uint64_t size = info.size;
  std::vector<std::uint8_t> buffer(kCopyChunk);
  std::uint64_t pos = 0;
  while (pos < size) {
    std::uint64_t data = 0;
    std::uint64_t end = 0;
    if (!sys::NextData(source, pos, size, data, end)) break;
    for (std::uint64_t at = data; at < end;) {
      const long long n = sys::ReadAt(source, buffer.data(),
                                      static_cast<std::size_t>(std::min(kCopyChunk, end - at)), at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) break;  // the source got shorter while it was copied
      if (const int code = WriteAllAt(fd, FileStep::Write, file,
                                      std::span(buffer.data(), static_cast<std::size_t>(n)),
                                      at)) {
        return code;
      }
      at += static_cast<std::uint64_t>(n);
    }
    pos = end;
  }
  // The length, trailing hole included.
  if (RunFileStep(FileStep::Truncate, file, [&] { return sys::Truncate(fd, size); }) != 0) return errno;
  return 0;
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// Removes the temporaries an earlier save of target left when it was killed before its
// rename. A writer holds a lock on its temporary from right after creating it until the
// rename; a leftover is removed only when nobody holds that lock and it was last written
// before this process started, so a live writer's file is never taken, not even in the
// moment between its creation and its lock. Nothing here is a failure of the save.
void removeStaleTemporaries(const fs::path& dir, const std::string& name) {
  const std::string prefix = "." + name + ".";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path leftover = it->path();
    if (!isTemporaryName(Utf8FromPath(leftover.filename()), prefix)) continue;
    sys::FileInfo st;
    if (sys::InfoOf(leftover, false, st) != 0 || !st.regular || st.modifiedNs >= kProcessStartNs) {
      continue;
    }
    const int fd = sys::Open(leftover, sys::Access::ReadNoFollow);
    if (fd < 0) continue;
    sys::FileInfo held;
    if (sys::LockExclusive(fd) && sys::InfoOfOpen(fd, held) == 0 && held.device == st.device &&
        held.inode == st.inode) {
      sys::Remove(leftover);
    }
    sys::Close(fd);
  }
}

unsigned createdFileMode() { return 0666 & ~sys::CreationMask(); }

// One file on its way to its new content: a flushed temporary beside it, to be renamed over
// it, or a write of the file itself under a journal.
struct Pending {
  fs::path target;
  fs::path dir;
  std::span<const std::uint8_t> bytes;
  std::optional<std::vector<std::uint8_t>> sourceBytes;  // a source read whole, for a write in place
  FileStamp before;
  std::string temporary;  // the temporary, while fd is open and it is not yet renamed
  int fd = -1;
  std::unique_ptr<JournalledWrite> inPlace;
  bool written = false;  // the file itself has been written

  bool write(FileError* error) {
    written = true;
    return inPlace->write(bytes, error);
  }

  bool rename(FileError* error) {
    if (RunFileStep(FileStep::Rename, target,
                    [&] { return sys::RenameOver(PathFromUtf8(temporary), target); }) != 0) {
      return fail(error, FileStep::Rename, errno);
    }
    const FileStamp after = StampOfOpenFile(fd);
    sys::Close(fd);
    fd = -1;
    // The file holds its new content and the old one is gone: a directory that cannot be
    // flushed does not make the save a failure.
    SyncDirectory(dir);
    ReportOwnWrite({target, before, after});
    return true;
  }

  bool finish(FileError* error) {
    if (!inPlace->finish(error)) return false;
    ReportOwnWrite({target, before, inPlace->stamp()});
    inPlace.reset();
    return true;
  }

  // Undoes what is not yet done: the temporary removed, a file written in place given its
  // old bytes back. False when that could not be done and the file may be incomplete.
  bool undo() {
    if (fd >= 0) {
      sys::Remove(PathFromUtf8(temporary));
      sys::Close(fd);
      fd = -1;
    }
    if (!inPlace) return true;
    bool whole = true;
    if (written) {
      whole = inPlace->rollBack();
      ReportOwnWrite({target, before, inPlace->stamp()});
    } else {
      inPlace->discard();
    }
    inPlace.reset();
    return whole;
  }
};

// Readies one file of a save: its interrupted write rolled back, its new content flushed to
// a temporary, or its old bytes to a journal where it is to be written in place.
bool prepare(const FileContent& file, Pending& p, FileError* error) {
  p.bytes = file.bytes;
  if (!RollBackInterruptedWrite(file.target, error)) return false;
  p.target = file.target;
  sys::FileInfo st;
  if (sys::InfoOf(file.target, false, st) == 0 && st.link) {
    std::error_code ec;
    p.target = fs::canonical(file.target, ec);
    if (ec) return fail(error, FileStep::OpenForWriting, ec.value());
  }
  bool exists = false;
  if (sys::InfoOf(p.target, true, st) == 0) {
    // A directory, device or pipe is not replaced by a file of ours.
    if (!st.regular) {
      return fail(error, FileStep::OpenForWriting, st.directory ? EISDIR : ENOTSUP);
    }
    exists = true;
    p.before = StampOf(p.target);
  } else if (errno != ENOENT) {
    return fail(error, FileStep::OpenForWriting, errno);
  }

  p.dir = p.target.has_parent_path() ? p.target.parent_path() : fs::path(".");
  removeStaleTemporaries(p.dir, Utf8FromPath(p.target.filename()));
  // A write in place needs the whole content at once: a source is then read whole, and one
  // that cannot be is a failure to open the file for writing.
  const auto inPlace = [&](int code) {
    if (file.source >= 0) {
      p.sourceBytes = (*file.whole)();
      if (!p.sourceBytes) return fail(error, FileStep::OpenForWriting, code);
      p.bytes = *p.sourceBytes;
    }
    p.inPlace = JournalledWrite::begin(p.target, error);
    return p.inPlace != nullptr;
  };
  // A rename would give the new content to this name only, not to the file's other links.
  if (exists && st.links > 1) return inPlace(EMLINK);

  p.temporary = Utf8FromPath(p.dir / PathFromUtf8("." + Utf8FromPath(p.target.filename()) + ".XXXXXX"));
  p.fd = RunFileStep(FileStep::CreateTemporary, p.target,
                     [&] { return sys::CreateTemporary(p.temporary); });
  if (p.fd < 0) {
    const int code = errno;
    // A directory that allows no new file: the file itself may still be writable.
    if (exists && (code == EACCES || code == EPERM)) return inPlace(code);
    return fail(error, FileStep::CreateTemporary, code);
  }
  // The lock marks the temporary as live until it is renamed (see removeStaleTemporaries);
  // where the file system has no locks it is simply never taken for a leftover.
  sys::LockExclusive(p.fd);
  const auto failHere = [&](FileStep step, int code) {
    p.undo();
    return fail(error, step, code);
  };

  if (exists) {
    sys::FileInfo own;
    if (sys::InfoOfOpen(p.fd, own) != 0) return failHere(FileStep::ChangeOwner, errno);
    if (own.owner != st.owner || own.group != st.group) {
      if (RunFileStep(FileStep::ChangeOwner, p.target,
                      [&] { return sys::SetOwner(p.fd, st.owner, st.group); }) != 0) {
        const int code = errno;
        // Only root may give a file away: written in place, the file keeps its owner.
        if (code != EPERM) return failHere(FileStep::ChangeOwner, code);
        p.undo();
        return inPlace(code);
      }
    }
  }
  if (const int code = file.source >= 0 ? copyAll(file.source, p.fd, p.target)
                                        : WriteAllAt(p.fd, FileStep::Write, p.target, p.bytes)) {
    return failHere(FileStep::Write, code);
  }
  // After the owner: changing the owner clears the set-id bits.
  const unsigned mode = exists ? st.mode : createdFileMode();
  if (RunFileStep(FileStep::ChangeMode, p.target, [&] { return sys::SetMode(p.fd, mode); }) != 0) {
    return failHere(FileStep::ChangeMode, errno);
  }
  if (RunFileStep(FileStep::Sync, p.target, [&] { return sys::Sync(p.fd); }) != 0) {
    return failHere(FileStep::Sync, errno);
  }
  return true;
}

}  // namespace

std::filesystem::perms CreatedFilePermissions() {
  return static_cast<std::filesystem::perms>(createdFileMode());
}

std::string FileError::text() const {
  std::string reason = std::strerror(code);
  if (inPlace) reason += "; the file was being written in place and may be incomplete";
  return reason;
}

bool ReplaceFile(const fs::path& target, std::span<const std::uint8_t> bytes, FileError* error) {
  const FileContent file{target, bytes};
  return ReplaceFiles(std::span(&file, 1), error);
}

bool ReplaceFileFrom(const fs::path& target, int source, const WholeSource& whole,
                     FileError* error) {
  const FileContent file{target, {}, source, &whole};
  return ReplaceFiles(std::span(&file, 1), error);
}

bool ReplaceFiles(std::span<const FileContent> files, FileError* error, std::size_t* failed) {
  std::vector<Pending> pending(files.size());
  const auto failAt = [&](std::size_t i) {
    if (failed) *failed = i;
    return false;
  };
  // Undoes what is not yet done: temporaries removed, files written in place given their old
  // bytes back. Says whether every file is whole.
  const auto undo = [&] {
    bool whole = true;
    for (Pending& p : pending) whole = p.undo() && whole;
    return whole;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!prepare(files[i], pending[i], error)) {
      undo();
      return failAt(i);
    }
  }
  // The files written in place first: until they are finished, each failure can still give
  // them their old bytes back.
  const auto each = [&](auto&& step) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (!step(pending[i])) {
        const bool whole = undo();
        if (error) error->inPlace = !whole;
        return failAt(i);
      }
    }
    return true;
  };
  return each([&](Pending& p) { return !p.inPlace || p.write(error); }) &&
         each([&](Pending& p) { return p.inPlace || p.rename(error); }) &&
         each([&](Pending& p) { return !p.inPlace || p.finish(error); });
}

}  // namespace vt
