// VTFLEET: one line with ID, damage and torpedoes or fighters of every ship of a ship file.
#include "tools/vtfleet/vtfleet.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

#include "gamefiles/game_state.h"
#include "gamefiles/records.h"
#include "gamefiles/ship_files.h"
#include "lib/byte_reader.h"
#include "tools/tool_input.h"
#include "tools/tool_options.h"

namespace vt {

namespace {

// Prints the ID, damage and torpedo words of the used slots of a ship file as one tab-separated
// line. RunVtfleet first lets the shared argument reader settle the command line, then takes the
// file or the standard input into memory and walks the records behind the leading count word. The
// line is collected in a string and written at the end, so nothing of it goes out when the file
// cannot be opened.
constexpr std::string_view kUsage =
    "VTFLEET - Lists the ships in the specified file. Version 1.0.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTFLEET <Novarch SHIP.HST file>\n\n"
    "Output:   Sequence of <ID ship> <Damage%> <Fighters/Torps> for each\n"
    "          ship on a single line.\n\n"
    "Example:  VTFLEET SIMSHIP.HST >>MSIM.LOG\n";

constexpr std::string_view kOptions =
    "\nOptions:  -          Read the ship file from the standard input.\n"
    "          --help     Show this text.\n"
    "          --version  Show the version.\n";

// Takes the word as a signed 16-bit number: 65535 prints as -1, 32767 stays 32767.
std::string signedText(std::uint16_t word) {
  return std::to_string(static_cast<std::int16_t>(word));
}

}  // namespace

int RunVtfleet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool /*utf8*/) {
  std::vector<std::string> files;
  const std::string help = std::string(kUsage) + std::string(kOptions);
  // A code returned here ends the run at once; without one, files may still be empty.
  if (const auto code = tools::ReadFileArguments(args, "vtfleet", help, 1, files, out, err)) {
    return *code;
  }
  if (files.empty()) {
    out << kUsage;
    return 1;
  }
  const std::string& name = files[0];
  const std::optional<Bytes> file =
      name == tools::kStandardInput ? tools::ReadStream(std::cin, kShipFileSize, ReadExtent::Head)
                                    : tools::ReadInput(name, kShipFileSize);
  if (!file) {
    err << "Cannot open " << tools::AsciiUpper(name) << " for reading.\n";
    return 1;
  }

  ByteReader reader(*file);
  reader.readWord();  // the ship count is not needed: empty slots are skipped by race
  std::string line;
  SHIPDATA ship{};
  // Stops at the first record the reader cannot deliver, so a short file still lists the ships
  // before that point.
  for (int k = 0; k < kMaxShips && reader.readRecord(ship); ++k) {
    if (ship.wRace == 0) continue;
    line += "ID" + signedText(ship.wID) + '\t' + signedText(ship.wDamage) + "%\t" +
            signedText(ship.wTorps) + '\t';
  }
  // Without any ship the output is a bare line end, still with exit code 0.
  line += '\n';
  out << line;
  return 0;
}

}  // namespace vt
