// VTFLEET: one line with ID, damage and torpedoes or fighters of every ship of a ship file.
#include "tools/vtfleet/vtfleet.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "gamefiles/game_state.h"
#include "gamefiles/records.h"
#include "gamefiles/ship_files.h"
#include "lib/byte_reader.h"
#include "tools/tool_input.h"

namespace vt {

namespace {

constexpr std::string_view kUsage =
    "VTFLEET - Lists the ships in the specified file. Version 1.0.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTFLEET <Novarch SHIP.HST file>\n\n"
    "Output:   Sequence of <ID ship> <Damage%> <Fighters/Torps> for each\n"
    "          ship on a single line.\n\n"
    "Example:  VTFLEET SIMSHIP.HST >>MSIM.LOG\n";

std::string signedText(std::uint16_t word) {
  return std::to_string(static_cast<std::int16_t>(word));
}

}  // namespace

int RunVtfleet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool /*utf8*/) {
  if (args.size() != 1) {
    out << kUsage;
    return 1;
  }
  const std::optional<Bytes> file = tools::ReadInput(args[0], kShipFileSize);
  if (!file) {
    err << "Cannot open " << tools::AsciiUpper(args[0]) << " for reading.\n";
    return 1;
  }

  ByteReader reader(*file);
  reader.readWord();  // the ship count is not needed: empty slots are skipped by race
  std::string line;
  SHIPDATA ship{};
  for (int k = 0; k < kMaxShips && reader.readRecord(ship); ++k) {
    if (ship.wRace == 0) continue;
    line += "ID" + signedText(ship.wID) + '\t' + signedText(ship.wDamage) + "%\t" +
            signedText(ship.wTorps) + '\t';
  }
  line += '\n';
  out << line;
  return 0;
}

}  // namespace vt
