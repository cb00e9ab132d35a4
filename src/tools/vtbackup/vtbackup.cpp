// VTBACKUP: copies a file, writing the turn number of a turn file into the destination name.
#include "tools/vtbackup/vtbackup.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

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

bool copyAll(std::ifstream& source, std::ofstream& destination) {
  char chunk[1 << 16];
  for (;;) {
    source.read(chunk, sizeof chunk);
    const std::streamsize got = source.gcount();
    if (got > 0 && !destination.write(chunk, got)) return false;
    if (got < static_cast<std::streamsize>(sizeof chunk)) break;
  }
  if (source.bad()) return false;
  destination.close();
  return !destination.fail();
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
  const auto sourcePath = tools::OpenInput(sourceName, source);
  if (!sourcePath) {
    err << "Cannot open " << sourceName << " for reading.\n";
    return 1;
  }
  const std::string destinationName = stampedName(args[2], turn);

  // Truncating the source itself would lose it; it already holds what the copy would.
  std::error_code ec;
  if (std::filesystem::equivalent(*sourcePath, destinationName, ec)) return 0;

  std::ofstream destination(destinationName, std::ios::binary | std::ios::trunc);
  if (!destination) {
    err << "Cannot open " << destinationName << " for writing.\n";
    return 1;
  }
  if (!copyAll(source, destination)) {
    err << "Error copying " << sourceName << " to " << destinationName << ".\n";
    return 1;
  }
  return 0;
}

}  // namespace vt
