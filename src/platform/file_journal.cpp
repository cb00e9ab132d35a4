// Journals of files written in place: their format, where they lie, writing and rolling back.
#include "platform/file_journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "lib/byte_writer.h"
#include "lib/utf8_path.h"
#include "platform/file_steps.h"
#include "platform/system_files.h"

namespace vt {
namespace fs = std::filesystem;

namespace {

// A journal holds the magic, the length of the target's absolute path (uint32) and the path,
// the length of the old content (uint64) and the old bytes, and last a checksum (FNV-1a, 64
// bits) of everything before it. One of another size or checksum was cut short by a crash
// while it was written, before the file itself was touched.
constexpr std::array<std::uint8_t, 8> kMagic = {'V', 'T', 'J', 'R', 'N', 'L', '1', '\n'};
constexpr std::size_t kHeadSize = kMagic.size() + 4;  // the magic and the path's length
constexpr std::uint32_t kMaxPath = 65536;
constexpr std::size_t kChunk = 65536;
constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ULL;

std::uint64_t checksum(std::uint64_t sum, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) sum = (sum ^ b) * 0x100000001b3ULL;
  return sum;
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool fail(FileError* error, FileStep step, int code, bool inPlace = false) {
  if (error) *error = FileError{step, code, inPlace};
  return false;
}

fs::path besideJournal(const fs::path& target) {
  return target.parent_path() / PathFromUtf8("." + Utf8FromPath(target.filename()) + ".journal");
}

// In the state directory a journal is named after its target's path, which it also holds.
fs::path stateJournal(const fs::path& target) {
  const fs::path dir = StateDirectory();
  if (dir.empty()) return {};
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.journal",
                static_cast<unsigned long long>(checksum(kChecksumStart, bytesOf(Utf8FromPath(target)))));
  return dir / name;
}

// Reads exactly bytes.size() bytes from offset on; false for a short read or an error.
bool readAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long long n = sys::ReadAt(fd, bytes.data() + done, bytes.size() - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

template <typename T>
std::optional<T> readWordAt(int fd, std::uint64_t offset) {
  T word{};
  if (!readAt(fd, std::span(reinterpret_cast<std::uint8_t*>(&word), sizeof word), offset)) return {};
  return word;
}

// Copies length bytes, a chunk at a time, from `from` at fromOffset into `to` at toOffset,
// each write a step of the given kind; sum, when given, takes in the bytes. Returns 0 or the
// errno value (EIO for a source that ends early).
int copyBytes(int from, std::uint64_t fromOffset, int to, std::uint64_t toOffset,
              std::uint64_t length, FileStep step, const fs::path& file, std::uint64_t* sum) {
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(length, kChunk)));
  for (std::uint64_t done = 0; done < length;) {
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(length - done, kChunk));
    const std::span<std::uint8_t> part(chunk.data(), n);
    if (!readAt(from, part, fromOffset + done)) return errno != 0 ? errno : EIO;
    if (sum) *sum = checksum(*sum, part);
    if (const int code = WriteAllAt(to, step, file, part, toOffset + done)) return code;
    done += n;
  }
  return 0;
}

// Where the old bytes of a complete journal lie, and whose they are.
struct JournalContent {
  std::string path;
  std::uint64_t oldOffset = 0;
  std::uint64_t oldLength = 0;
};

// The content of a complete journal; nothing for one cut short or no journal at all.
std::optional<JournalContent> readJournal(int fd) {
  sys::FileInfo info;
  if (sys::InfoOfOpen(fd, info) != 0) return {};
  const std::uint64_t size = info.size;
  std::array<std::uint8_t, kMagic.size()> magic{};
  if (!readAt(fd, magic, 0) || magic != kMagic) return {};
  const auto pathLength = readWordAt<std::uint32_t>(fd, kMagic.size());
  if (!pathLength || *pathLength > kMaxPath) return {};
  JournalContent content;
  content.path.resize(*pathLength);
  if (!readAt(fd, std::span(reinterpret_cast<std::uint8_t*>(content.path.data()), *pathLength), kHeadSize)) {
    return {};
  }
  const auto oldLength = readWordAt<std::uint64_t>(fd, kHeadSize + *pathLength);
  content.oldOffset = kHeadSize + *pathLength + 8;
  if (!oldLength || size < content.oldOffset + 8 || size - content.oldOffset - 8 != *oldLength) return {};
  content.oldLength = *oldLength;
  // Everything up to the checksum, summed a chunk at a time.
  const std::uint64_t summed = size - 8;
  std::uint64_t sum = kChecksumStart;
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(summed, kChunk)));
  for (std::uint64_t done = 0; done < summed;) {
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(summed - done, kChunk));
    if (!readAt(fd, std::span(chunk.data(), n), done)) return {};
    sum = checksum(sum, std::span(chunk.data(), n));
    done += n;
  }
  if (readWordAt<std::uint64_t>(fd, summed) != sum) return {};
  return content;
}

// Gives the open file target the old bytes of the journal: written, cut to their length,
// flushed.
bool restore(int journal, const JournalContent& content, int file, const fs::path& target,
             FileError* error) {
  if (const int code = copyBytes(journal, content.oldOffset, file, 0, content.oldLength,
                                 FileStep::Write, target, nullptr)) {
    return fail(error, FileStep::Write, code, true);
  }
  if (RunFileStep(FileStep::Truncate, target, [&] {
        return sys::Truncate(file, content.oldLength);
      }) != 0) {
    return fail(error, FileStep::Truncate, errno, true);
  }
  if (RunFileStep(FileStep::Sync, target, [&] { return sys::Sync(file); }) != 0) {
    return fail(error, FileStep::Sync, errno, true);
  }
  return true;
}

int removeJournal(const fs::path& journal) {
  if (RunFileStep(FileStep::RemoveJournal, journal, [&] { return sys::Remove(journal); }) != 0) {
    return errno;
  }
  // A removal lost to a power cut brings the journal back, which then only rolls a finished
  // write back: the file is whole either way.
  SyncDirectory(journal.parent_path());
  return 0;
}

// Rolls target back from one journal; see RollBackInterruptedWrite. mustName: the journal
// is only taken when it names target (in the state directory, where journals of all
// files lie together).
bool rollBackFrom(const fs::path& target, const fs::path& journal, bool mustName, FileError* error) {
  if (journal.empty()) return true;
  const int fd = sys::Open(journal, sys::Access::ReadNoFollow);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? true
                                                                  : fail(error, FileStep::OpenForWriting, errno);
  }
  struct Closer {
    int fd;
    ~Closer() { sys::Close(fd); }
  } closer{fd};
  sys::FileInfo info;
  // The writer holds a lock on its journal until it is removed.
  if (sys::InfoOfOpen(fd, info) != 0 || !info.regular || !sys::LockExclusive(fd)) return true;
  const auto content = readJournal(fd);
  if (!content) {
    removeJournal(journal);
    return true;
  }
  if (mustName && content->path != Utf8FromPath(target)) return true;

  const int file = RunFileStep(FileStep::OpenForWriting, target,
                               [&] { return sys::Open(target, sys::Access::Write); });
  if (file < 0) return fail(error, FileStep::OpenForWriting, errno, true);
  const FileStamp before = StampOfOpenFile(file);
  const bool restored = restore(fd, *content, file, target, error);
  const FileStamp after = StampOfOpenFile(file);
  sys::Close(file);
  if (!restored) return false;
  if (const int code = removeJournal(journal)) return fail(error, FileStep::RemoveJournal, code);
  ReportOwnWrite({target, before, after});
  return true;
}

int createJournal(const fs::path& journal) {
  // Never over another journal: one that is still there belongs to a live writer, or could
  // not be rolled back.
  return RunFileStep(FileStep::CreateJournal, journal, [&] {
    return sys::Open(journal, sys::Access::CreateNew);
  });
}

}  // namespace

std::unique_ptr<JournalledWrite> JournalledWrite::begin(const fs::path& target, FileError* error) {
  const int file = RunFileStep(FileStep::OpenForWriting, target,
                               [&] { return sys::Open(target, sys::Access::ReadWrite); });
  if (file < 0) {
    fail(error, FileStep::OpenForWriting, errno);
    return nullptr;
  }
  std::unique_ptr<JournalledWrite> w(new JournalledWrite(target, file, StampOfOpenFile(file)));
  // The journal names its file by the path a reader of any name of it finds again.
  std::error_code ec;
  const fs::path absolute = fs::canonical(target, ec);
  if (ec) {
    fail(error, FileStep::OpenForWriting, ec.value());
    return nullptr;
  }

  // Beside the file, or where the directory allows no new file, in the state directory.
  w->journal_ = besideJournal(target);
  w->journalFile_ = createJournal(w->journal_);
  int code = w->journalFile_ < 0 ? errno : 0;
  if ((code == EACCES || code == EPERM) && !(w->journal_ = stateJournal(absolute)).empty()) {
    fs::create_directories(w->journal_.parent_path(), ec);
    w->journalFile_ = createJournal(w->journal_);
    code = w->journalFile_ < 0 ? errno : 0;
  }
  if (w->journalFile_ < 0) {
    fail(error, FileStep::CreateJournal, code);
    return nullptr;
  }
  // The lock marks the journal as live until it is removed (see rollBackFrom).
  sys::LockExclusive(w->journalFile_);
  const auto failHere = [&](FileStep step, int why) {
    w->discard();
    fail(error, step, why);
    return nullptr;
  };

  const std::string path = Utf8FromPath(absolute);
  std::vector<std::uint8_t> head(kMagic.begin(), kMagic.end());
  AppendRecord(head, static_cast<std::uint32_t>(path.size()));
  head.insert(head.end(), path.begin(), path.end());
  w->oldLength_ = w->before_.size;
  AppendRecord(head, w->oldLength_);
  w->oldOffset_ = head.size();
  std::uint64_t sum = checksum(kChecksumStart, head);
  if (const int c = WriteAllAt(w->journalFile_, FileStep::WriteJournal, w->journal_, head)) {
    return failHere(FileStep::WriteJournal, c);
  }
  if (const int c = copyBytes(file, 0, w->journalFile_, w->oldOffset_, w->oldLength_,
                              FileStep::WriteJournal, w->journal_, &sum)) {
    return failHere(FileStep::WriteJournal, c);
  }
  std::vector<std::uint8_t> tail;
  AppendRecord(tail, sum);
  if (const int c = WriteAllAt(w->journalFile_, FileStep::WriteJournal, w->journal_, tail,
                               w->oldOffset_ + w->oldLength_)) {
    return failHere(FileStep::WriteJournal, c);
  }
  // The journal and its name are on the disk before the first byte of the file changes.
  if (RunFileStep(FileStep::SyncJournal, w->journal_, [&] { return sys::Sync(w->journalFile_); }) != 0) {
    return failHere(FileStep::SyncJournal, errno);
  }
  if (const int c = SyncDirectory(w->journal_.parent_path())) return failHere(FileStep::SyncDirectory, c);
  return w;
}

JournalledWrite::~JournalledWrite() {
  if (journalFile_ >= 0) sys::Close(journalFile_);
  if (file_ >= 0) sys::Close(file_);
}

bool JournalledWrite::write(std::span<const std::uint8_t> bytes, FileError* error) {
  if (const int code = WriteAllAt(file_, FileStep::Write, target_, bytes)) {
    return fail(error, FileStep::Write, code, true);
  }
  if (RunFileStep(FileStep::Truncate, target_,
                  [&] { return sys::Truncate(file_, bytes.size()); }) != 0) {
    return fail(error, FileStep::Truncate, errno, true);
  }
  if (RunFileStep(FileStep::Sync, target_, [&] { return sys::Sync(file_); }) != 0) {
    return fail(error, FileStep::Sync, errno, true);
  }
  return true;
}

bool JournalledWrite::finish(FileError* error) {
  // A journal that stays would roll the finished write back at the next read.
  if (const int code = removeJournal(journal_)) return fail(error, FileStep::RemoveJournal, code, true);
  sys::Close(journalFile_);
  journalFile_ = -1;
  return true;
}

bool JournalledWrite::rollBack() {
  const JournalContent content{Utf8FromPath(target_), oldOffset_, oldLength_};
  if (!restore(journalFile_, content, file_, target_, nullptr)) return false;
  return finish(nullptr);
}

void JournalledWrite::discard() {
  sys::Remove(journal_);
  sys::Close(journalFile_);
  journalFile_ = -1;
}

FileStamp JournalledWrite::stamp() const { return StampOfOpenFile(file_); }

bool RollBackInterruptedWrite(const fs::path& given, FileError* error) {
  std::error_code ec;
  const fs::path target = fs::canonical(given, ec);
  if (ec) return true;  // no file, nothing to roll back
  return rollBackFrom(target, besideJournal(target), false, error) &&
         rollBackFrom(target, stateJournal(target), true, error);
}

}  // namespace vt
