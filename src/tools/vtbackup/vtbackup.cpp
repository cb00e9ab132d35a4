// VTBACKUP: copies a file, writing the turn number of a turn file into the destination name.
#include "tools/vtbackup/vtbackup.h"

#include <cstdint>
#include <fstream>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/game_dir.h"
#include "tools/tool_input.h"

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

constexpr std::streamoff kTurnOffset = 153;

// The signed turn word of the turn file; 0 when the file does not hold it whole.
std::int16_t readTurn(std::ifstream& in) {
  unsigned char word[2] = {0, 0};
  in.seekg(kTurnOffset);
  in.read(reinterpret_cast<char*>(word), 2);
  if (in.gcount() != 2) return 0;
  return static_cast<std::int16_t>(word[0] | (word[1] << 8));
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
// opened or created at all.
bool failedToOpen(const FileError& error) {
  return error.step == FileStep::OpenForWriting || error.step == FileStep::CreateTemporary;
}

}  // namespace

int RunVtbackup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool /*utf8*/) {
  if (args.size() != 3) {
    out << kUsage;
    return 1;
  }
  const std::string& turnName = args[0];
  const std::string& sourceName = args[1];

  std::ifstream turnFile;
  if (!tools::OpenInput(turnName, turnFile)) {
    err << "Cannot open " << turnName << " for reading.\n";
    return 1;
  }
  const std::int16_t turn = readTurn(turnFile);
  turnFile.close();

  std::ifstream source;
  if (!tools::OpenInput(sourceName, source)) {
    err << "Cannot open " << sourceName << " for reading.\n";
    return 1;
  }
  const std::string destinationName = stampedName(args[2], turn);
  const auto bytes = ReadStream(source);
  if (!bytes) {
    err << "Error copying " << sourceName << " to " << destinationName << ".\n";
    return 1;
  }
  // Through the safe replacement: a copy that fails part way (a full disk) leaves an
  // existing backup of the name whole, and an existing one keeps its owner and mode.
  FileError failure;
  if (!ReplaceFile(tools::OutputPath(destinationName), *bytes, &failure)) {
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
