// VTBACKUP: copies a file, writing the turn number of a turn file into the destination name.
#include "tools/vtbackup/vtbackup.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/game_dir.h"
#include "platform/system_files.h"
#include "tools/tool_input.h"
#include "tools/tool_options.h"

namespace vt {

namespace {

constexpr std::string_view kUsage =
    "VTBACKUP - Backup Novarch 3.0 files. Version 1.0.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax      VTBACKUP <GEN??.DAT> <source> <destination>\n\n"
    "Description VTBACKUP performs a normal DOS-copy execpt that question marks\n"
    "            in the destination file are substituted by the turn number\n"
    "            obtained from GEN??.DAT. Wildcards are not allowed.\n\n"
    "Examples    The following example makes a copy of the outgoing messages:\n"
    "            VTBACKUP GEN1.DAT MESS1.DAT OUT1_?.OLD \n\n";

constexpr std::string_view kOptions =
    "Options     --help     Show this text.\n"
    "            --version  Show the version.\n";

constexpr std::size_t kTurnOffset = 153;

// The signed turn word of the turn file's bytes; 0 when they do not hold it whole.
std::int16_t turnOf(const Bytes& file) {
  if (file.size() < kTurnOffset + 2) return 0;
  return static_cast<std::int16_t>(file[kTurnOffset] | (file[kTurnOffset + 1] << 8));
}

// The pattern with every question mark replaced by the turn number; no length limit.
std::string stampedName(std::string_view pattern, std::int16_t turn) {
  const std::string number = std::to_string(turn);
  std::string name;
  name.reserve(pattern.size());
  for (const char c : pattern) {
    if (c == '?') {
      name += number;
    } else {
      name += c;
    }
  }
  return name;
}

// Whether the destination failed before any byte of it was written: it could not be
// opened or created at all, or the copy could not take its place because another program
// holds it open (Windows refuses that rename as access denied).
bool failedToOpen(const FileError& error) {
  return error.step == FileStep::OpenForWriting || error.step == FileStep::CreateTemporary ||
         (error.step == FileStep::Rename && error.code == EACCES);
}

}  // namespace

int RunVtbackup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool /*utf8*/) {
  std::vector<std::string> files;
  const std::string help = std::string(kUsage) + std::string(kOptions);
  if (const auto code = tools::ReadFileArguments(args, "vtbackup", help, 3, files, out, err)) {
    return *code;
  }
  if (files.size() < 3) {
    out << kUsage;
    return 1;
  }
  const std::string& turnName = files[0];
  const std::string& sourceName = files[1];

  const auto turnFile = tools::ReadInput(turnName, kTurnOffset + 2);
  if (!turnFile) {
    err << "Cannot open " << turnName << " for reading.\n";
    return 1;
  }
  const std::int16_t turn = turnOf(*turnFile);

  const auto sourcePath = tools::FindInput(sourceName);
  const int source = sourcePath ? OpenForReading(*sourcePath) : -1;
  if (source < 0) {
    err << "Cannot open " << sourceName << " for reading.\n";
    return 1;
  }
  const std::string destinationName = stampedName(files[2], turn);
  // Copied as it is read, through the safe replacement: a copy that fails part way (a full
  // disk) leaves an existing backup of the name whole, and an existing one keeps its owner
  // and mode.
  FileError failure;
  const bool copied = ReplaceFileFrom(
      tools::OutputPath(destinationName), source,
      [&] { return ReadWholeFile(*sourcePath, kReadLimit); }, &failure);
  sys::Close(source);
  if (!copied) {
    if (failedToOpen(failure)) {
      err << "Cannot open " << destinationName << " for writing.\n";
    } else {
      err << "Error copying " << sourceName << " to " << destinationName << ".\n";
    }
    return 1;
  }
  return 0;
}

}  // namespace vt
