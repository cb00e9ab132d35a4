// VTMAIL: prints the messages of a message file, with sender and recipient when outgoing.
#include "tools/vtmail/vtmail.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "gamefiles/race_names.h"
#include "lib/byte_reader.h"
#include "lib/console_text.h"
#include "messages/message_files.h"
#include "platform/game_dir.h"
#include "tools/tool_input.h"

namespace vt {

namespace {

constexpr std::string_view kUsage =
    "VTMAIL - Write Novarch 3.0 messages. Version 1.1.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTMAIL <message file>\n\n"
    "Examples: VTMAIL MDATA1.DAT >PRN      - Print incoming messages player 1.\n"
    "          VTMAIL MESS1.DAT >>MESS.LOG - Append outgoing messages to file.\n\n";

constexpr int kRuleLength = 40;
constexpr char kRuleChar = static_cast<char>(196);  // the DOS horizontal line

std::optional<Bytes> readWhole(const std::string& name) {
  std::ifstream in;
  if (!tools::OpenInput(name, in)) return std::nullopt;
  return ReadStream(in);
}

// The layout follows the name: "MESS" in the last path component means outgoing.
bool namedOutgoing(const std::string& upperName) {
  const std::size_t slash = upperName.find_last_of("\\/");
  const std::string_view last =
      std::string_view(upperName).substr(slash == std::string::npos ? 0 : slash + 1);
  return last.find("MESS") != std::string_view::npos;
}

// Long name of a player; numbers the race table does not hold are shown as numbers.
std::string playerName(const RaceNames& names, unsigned player, bool utf8) {
  if (player >= 1 && player <= static_cast<unsigned>(kNumRaces)) {
    return ToConsole(names[player - 1][0], utf8);
  }
  return "player " + std::to_string(player);
}

// Appends a stored text as printed: the line-end byte is a line end, every other byte is
// shifted back; characters above 127 follow the locale.
void appendPrinted(std::string& out, std::string_view stored, bool utf8) {
  const std::size_t start = out.size();
  out.resize(start + stored.size());
  char* text = out.data() + start;
  bool high = false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const auto b = static_cast<unsigned char>(stored[i]);
    const auto c = static_cast<unsigned char>(b == kLineEnd ? '\n' : b - kTextShift);
    high |= c >= 0x80;
    text[i] = static_cast<char>(c);
  }
  if (high && utf8) {
    const std::string converted = ToConsole(std::string_view(text, stored.size()), utf8);
    out.replace(start, stored.size(), converted);
  }
}

}  // namespace

int RunVtmail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              bool utf8) {
  if (args.size() != 1) {
    out << kUsage;
    return 1;
  }
  const std::string upperName = tools::AsciiUpper(args[0]);
  const bool outgoing = namedOutgoing(upperName);
  std::string listing = "\nList of ";
  listing += outgoing ? "outgoing" : "incoming";
  listing += " mail.\n";

  const auto raceFile = readWhole(szRaceFile);
  if (!raceFile) {
    listing += "Cannot open RACE.NM for reading!\n";
    out << listing;
    return 1;
  }
  RaceNames names{};
  ReadRaceNames(*raceFile, names);

  const auto file = readWhole(args[0]);
  if (!file) {
    out << listing;
    out.flush();
    err << "Cannot open " << upperName << " for reading.\n";
    return 1;
  }

  listing.reserve(file->size() + 64);
  ByteReader reader(*file);
  const std::uint16_t count = reader.readWord();
  if (count == 0) {
    listing += "No messages!\n";
  } else {
    listing += std::to_string(count) + " messages:\n";
  }
  listing += ToConsole(std::string(kRuleLength, kRuleChar), utf8);
  listing += "\n\n";

  const std::size_t entrySize = outgoing ? kOutgoingEntrySize : kIncomingEntrySize;
  for (std::size_t j = 0; j < count; ++j) {
    // A directory entry the file does not hold whole ends the listing.
    reader.seek(2 + j * entrySize);
    MESSAGE_ENTRY entry{};
    if (reader.read(&entry, entrySize) != entrySize) break;
    if (outgoing) {
      listing += "Message from " + playerName(names, entry.iFrom, utf8) + "\n";
      listing += "        to   " + playerName(names, entry.iTo, utf8) + "\n";
    }
    // A text is printed whole, as far as the file holds it.
    const std::int64_t offset = std::int64_t(std::int32_t(entry.lOffset)) - 1;
    if (offset >= 0 && static_cast<std::uint64_t>(offset) < file->size()) {
      const auto start = static_cast<std::size_t>(offset);
      const std::size_t length = std::min<std::size_t>(entry.wLength, file->size() - start);
      const std::string_view stored(reinterpret_cast<const char*>(file->data()) + start, length);
      appendPrinted(listing, stored, utf8);
    }
    listing += "\n\n";
  }
  out << listing;
  return 0;
}

}  // namespace vt
