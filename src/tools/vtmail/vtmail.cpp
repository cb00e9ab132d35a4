// VTMAIL: prints the messages of a message file, with sender and recipient when outgoing.
#include "tools/vtmail/vtmail.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "gamefiles/race_names.h"
#include "lib/console_text.h"
#include "lib/utf8_path.h"
#include "messages/message_files.h"
#include "platform/game_dir.h"
#include "tools/tool_input.h"
#include "tools/tool_options.h"
#include "tools/vtmail/file_window.h"
#include "tools/vtmail/listing_output.h"

namespace vt {

namespace {

constexpr std::string_view kUsage =
    "VTMAIL - Write Novarch 3.0 messages. Version 1.1.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTMAIL <message file>\n\n"
    "Examples: VTMAIL MDATA1.DAT >PRN      - Print incoming messages player 1.\n"
    "          VTMAIL MESS1.DAT >>MESS.LOG - Append outgoing messages to file.\n\n";

constexpr std::string_view kOptions =
    "Options:  -          Read the message file from the standard input.\n"
    "          --help     Show this text.\n"
    "          --version  Show the version.\n";

constexpr int kRuleLength = 40;
constexpr char kRuleChar = static_cast<char>(196);  // the DOS horizontal line

// The message file opened for listing: a regular file, or the standard input read into
// memory, so that it can seek and has a size.
struct MessageInput {
  std::filesystem::path path;  // of the file opened; "-" for the standard input
  std::unique_ptr<std::istream> file;
  std::uint64_t size = 0;

  // The bytes [0, n) of the file, fewer when it is shorter, read at once.
  Bytes head(std::size_t n) {
    Bytes bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(n, size)));
    file->clear();
    file->seekg(0);
    file->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file->gcount(), 0)));
    return bytes;
  }
};

// Opens the named file, or takes the standard input whole for "-" (as much as a message
// file may hold). Nothing when it cannot be read, the reason in failure.
bool openMessages(const std::string& name, MessageInput& input, ReadFailure& failure) {
  failure = ReadFailure::CannotOpen;
  if (name == tools::kStandardInput) {
    auto bytes = tools::ReadStream(std::cin, kReadLimit, ReadExtent::Whole, &failure);
    if (!bytes) return false;
    input.path = name;
    input.size = bytes->size();
    input.file = std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
    return true;
  }
  auto file = std::make_unique<std::ifstream>();
  const auto opened = tools::OpenInput(name, *file);
  if (!opened) return false;
  input.path = *opened;
  const std::streamoff size = file->seekg(0, std::ios::end).tellg();
  if (size < 0) return false;
  input.size = static_cast<std::uint64_t>(size);
  input.file = std::move(file);
  return true;
}

// Where RACE.NM may lie: it belongs to the game's main directory, which is the working
// directory when vtmail runs there, and the message file's directory or its parent when the
// file comes from a player's directory or vtmail runs in one. Each directory once, in this
// order.
std::vector<std::filesystem::path> raceFilePlaces(const std::filesystem::path& messageFile) {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  const std::filesystem::path beside =
      std::filesystem::absolute(messageFile, ec).lexically_normal().parent_path();
  std::vector<std::filesystem::path> places;
  for (const std::filesystem::path& dir : {here, beside, beside.parent_path()}) {
    if (std::find(places.begin(), places.end(), dir) == places.end()) places.push_back(dir);
  }
  return places;
}

// "MESS" in the last path component of the upper-cased name means outgoing.
bool namedOutgoing(const std::string& upperName) {
  const std::size_t slash = upperName.find_last_of("\\/");
  const std::string_view last =
      std::string_view(upperName).substr(slash == std::string::npos ? 0 : slash + 1);
  return last.find("MESS") != std::string_view::npos;
}

// Long names of the players as printed; numbers the race table does not hold are shown
// as numbers.
class PlayerNames {
 public:
  PlayerNames(const RaceNames& names, bool utf8) {
    for (int r = 0; r < kNumRaces; ++r) printed_[r] = ToConsole(names[r][0], utf8);
  }
  std::string operator()(unsigned player) const {
    if (player >= 1 && player <= static_cast<unsigned>(kNumRaces)) return printed_[player - 1];
    return "player " + std::to_string(player);
  }

 private:
  std::array<std::string, kNumRaces> printed_;
};

}  // namespace

int RunVtmail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              bool utf8) {
  std::vector<std::string> files;
  const std::string help = std::string(kUsage) + std::string(kOptions);
  if (const auto code = tools::ReadFileArguments(args, "vtmail", help, 1, files, out, err)) {
    return *code;
  }
  if (files.empty()) {
    out << kUsage;
    return 1;
  }
  const std::string& name = files[0];
  const std::string upperName = tools::AsciiUpper(name);
  // The name decides the layout first. A name without "MESS" (a copy such as OUT1_12.OLD,
  // or the standard input) leaves it to the content: only an outgoing file's first text
  // starts at 503.
  MessageInput input;
  ReadFailure failure{};
  const bool opened = openMessages(name, input, failure);
  const bool outgoing = namedOutgoing(upperName) || (opened && IsOutgoingLayout(input.head(6)));

  ListingOutput listing(out, utf8);
  listing.put(outgoing ? "\nList of outgoing mail.\n" : "\nList of incoming mail.\n");

  const auto places = raceFilePlaces(opened ? input.path : GameDir{}.path(name));
  std::optional<Bytes> raceFile;
  for (std::size_t p = 0; p < places.size() && !raceFile; ++p) {
    raceFile = tools::ReadInput(Utf8FromPath(places[p] / szRaceFile), kRaceFileSize);
  }
  if (!raceFile) {
    listing.put("Cannot open RACE.NM for reading!\n");
    listing.flush();
    out.flush();
    // Where it was looked for goes to the terminal even when the listing goes to a file.
    err << "Looked for RACE.NM in";
    for (std::size_t p = 0; p < places.size(); ++p) {
      err << (p == 0 ? " " : ", ") << Utf8FromPath(places[p]);
    }
    err << ".\n";
    return 1;
  }
  RaceNames names{};
  ReadRaceNames(*raceFile, names);
  const PlayerNames playerName(names, utf8);

  if (!opened) {
    listing.flush();
    out.flush();
    if (failure == ReadFailure::TooLarge) {
      err << "Cannot read the standard input: it holds more than 64 MiB.\n";
    } else {
      err << "Cannot open " << upperName << " for reading.\n";
    }
    return 1;
  }

  // The directory is read whole (at most 65,535 entries); the texts, wherever it points,
  // through a window of fixed size, and the listing goes out as it grows.
  const std::size_t entrySize = outgoing ? kOutgoingEntrySize : kIncomingEntrySize;
  const Bytes countWord = input.head(2);
  const std::uint16_t count = MessageFileView(countWord, outgoing).count();
  const Bytes directoryBytes = input.head(2 + count * entrySize);
  const MessageFileView directory(directoryBytes, outgoing);
  FileWindow texts(*input.file, input.size);

  listing.put(count == 0 ? "No messages!\n" : std::to_string(count) + " messages:\n");
  listing.put(ToConsole(std::string(kRuleLength, kRuleChar), utf8));
  listing.put("\n\n");
  // A directory entry the file does not hold whole ends the listing.
  for (std::size_t j = 0; j < directory.entries(); ++j) {
    const MESSAGE_ENTRY entry = directory.entry(j);
    if (outgoing) {
      listing.put("Message from " + playerName(entry.iFrom) + "\n");
      listing.put("        to   " + playerName(entry.iTo) + "\n");
    }
    // A text is printed whole, as far as the file holds it.
    const TextRange range = StoredTextRange(entry, input.size);
    listing.putStored(texts.get(range.start, range.length));
    listing.put("\n\n");
  }
  listing.flush();
  return 0;
}

}  // namespace vt
