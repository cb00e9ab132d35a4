// vt_fuzz_seeds DIR: writes the seed inputs of every fuzz target, cut from the demo game,
// into DIR/<target>/ (the layout of fuzz/corpus).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_game.h"
#include "demo/demo_messages.h"
#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "gamefiles/settings.h"
#include "messages/packed_data.h"
#include "platform/file_journal.h"
#include "platform/font_attributes.h"
#include "platform/profile.h"
#include "scripts/message_scanner.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // relative path to content

class Seeds {
 public:
  Seeds(fs::path root, const Files& files) : root_(std::move(root)), files_(files) {}

  // An input of the target: the options byte (if any), then the named files with the
  // separator between them; an empty name stands for a missing file.
  void files(const std::string& target, const std::string& seed, std::optional<std::uint8_t> options,
             const std::vector<std::string>& names) {
    std::string input;
    if (options) input += static_cast<char>(*options);
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (k > 0) input += vt::fuzz::kFileSeparator;
      input += names[k].empty() ? std::string(vt::fuzz::kNoFile) : files_.at(names[k]);
    }
    write(target, seed, input);
  }

  void write(const std::string& target, const std::string& seed, std::string_view input) {
    const fs::path dir = root_ / target;
    fs::create_directories(dir);
    std::ofstream(dir / ("seed-" + seed), std::ios::binary)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
  }

 private:
  fs::path root_;
  const Files& files_;
};

// The demo settings as the program leaves them at exit, having last been player 1.
std::string SettingsAfterARun(const std::string& demoIni) {
  const fs::path file = vt::fuzz::FuzzDir::get().path() / "VORTANIS.INI";
  std::ofstream(file, std::ios::binary) << demoIni;
  vt::Profile ini(file);
  vt::GameState game;
  game.fSave = vt::kAllSaveFlags;
  vt::WriteExitSettings(ini, game, vt::ProgramSettings{.iZoom = 9, .xOffset = 1500, .yOffset = 1200});
  vt::WriteStoredPlayer(ini, 1);
  ini.writeString(vt::szOptionsSection, vt::szFontAttributesKey, "-10 700 1 34 FF");
  ini.writeString(vt::szOptionsSection, vt::szFaceNameKey, vt::kDefaultFaceName);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: vt_fuzz_seeds DIR\n";
    return 1;
  }
  Files files;
  for (const auto& [name, bytes] : vt::demo::BuildDemoGame().files) files[name].assign(bytes.begin(), bytes.end());
  files["VORTANIS-RUN.INI"] = SettingsAfterARun(files.at("VORTANIS.INI"));
  Seeds seeds(argv[1], files);

  const std::vector<std::string> galaxy = {"TRUEHULL.DAT", "PLANET.NM",    "XYPLAN.DAT",
                                         "HULLSPEC.DAT", "BEAMSPEC.DAT", "TORPSPEC.DAT",
                                         "ENGSPEC.DAT",  "RACE.NM"};
  seeds.files("galaxy", "demo", std::nullopt, galaxy);

  for (const char* base : {"PDATA", "BDATA"}) {
    const std::string target = std::string(base) == "PDATA" ? "planet_data" : "starbase_data";
    seeds.files(target, "host", 0, {std::string("host/") + base + ".HST"});
    seeds.files(target, "player1", 1, {std::string("player1/") + base + "1.DAT"});
  }
  seeds.files("turn", "player1", 0, {"player1/GEN1.DAT"});
  seeds.files("ship_data", "host", 0, {"host/SHIP.HST"});
  seeds.files("ship_data", "player1", 1,
              {"player1/SHIP1.DAT", "player1/TARGET1.DAT", "player1/SHIPXY1.DAT", "player1/SHIPS1.DAT"});

  // The demo's log alone, with the ship table, and merged with itself as the clipboard's text.
  seeds.files("captains_log", "player1", 0, {"player1/SHIPS1.DAT"});
  seeds.files("captains_log", "player2-with-ships", 0x81, {"player2/SHIPS2.DAT"});
  seeds.files("captains_log", "player1-merge", 0, {"player1/SHIPS1.DAT", "player2/SHIPS2.DAT"});

  seeds.files("views", "host", 12, {"host/PDATA.HST", "host/BDATA.HST", "host/SHIP.HST"});
  seeds.files("views", "player1", 1,
              {"player1/PDATA1.DAT", "player1/BDATA1.DAT", "player1/SHIP1.DAT", "player1/TARGET1.DAT",
               "player1/SHIPXY1.DAT"});

  seeds.files("message_file", "incoming", std::nullopt, {"player1/MDATA1.DAT"});
  seeds.files("message_file", "outgoing", std::nullopt, {"player1/MESS1.DAT"});
  seeds.files("outgoing_image", "demo", std::nullopt, {"player1/MESS1.DAT"});
  seeds.files("get_data", "incoming", std::nullopt, {"player1/MDATA1.DAT"});
  seeds.files("get_data", "outgoing", std::nullopt, {"player1/MESS1.DAT"});
  const std::string treaty = vt::demo::PackedFileContent();
  const auto parts = vt::PackData(vt::kPackedFileType, vt::demo::kPackedFileName,
                                  std::span(reinterpret_cast<const std::uint8_t*>(treaty.data()), treaty.size()));
  for (std::size_t k = 0; k < parts.size(); ++k) seeds.write("packed_data", "part" + std::to_string(k + 1), parts[k]);

  // The journal a write in place of the host's planet data leaves until it is done, beside
  // the file cut short.
  {
    const fs::path target = vt::fuzz::FuzzDir::get().path() / "PDATA.HST";
    std::ofstream(target, std::ios::binary) << files.at("host/PDATA.HST");
    const auto write = vt::JournalledWrite::begin(target, nullptr);
    std::ifstream in(target.parent_path() / ".PDATA.HST.journal", std::ios::binary);
    files["journal"].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (write) write->discard();
    files["torn"] = files.at("host/PDATA.HST").substr(0, 100);
  }
  seeds.files("journal", "torn", std::nullopt, {"torn", "journal"});

  seeds.files("profile", "demo", 0, {"VORTANIS.INI"});
  seeds.files("profile", "after-a-run", 5, {"VORTANIS-RUN.INI"});

  seeds.files("vtmail", "incoming", 0, {"player1/MDATA1.DAT", "RACE.NM"});
  seeds.files("vtmail", "outgoing-utf8", 3, {"player1/MESS1.DAT", "RACE.NM"});
  seeds.files("vtmail", "outgoing-stdin", 4, {"player1/MESS1.DAT", "RACE.NM"});
  seeds.files("vtbackup", "messages", std::nullopt, {"player1/GEN1.DAT", "player1/MESS1.DAT"});
  seeds.files("vtfleet", "host", std::nullopt, {"host/SHIP.HST"});
  // Options: role in the low bits, the records in bits 4 and 5, JSON in bit 6.
  seeds.files("vtexport", "planets-json", 0x42,
              {"player2/PDATA2.DAT", "", "PLANET.NM", "XYPLAN.DAT", "player2/BDATA2.DAT"});
  seeds.files("vtexport", "host-bases", 0x10, {"host/BDATA.HST"});
  seeds.files("vtexport", "ships", 0x21, {"player1/SHIP1.DAT"});
  seeds.files("vtexport", "targets-json", 0x71, {"player1/TARGET1.DAT"});

  // The settings of a game directory, first as the demo writes them, then as a run leaves
  // them, with player 1's files.
  const std::vector<std::string> player1 = {"player1/PDATA1.DAT", "player1/BDATA1.DAT", "player1/GEN1.DAT",
                                            "player1/SHIP1.DAT",  "player1/TARGET1.DAT", "player1/SHIPXY1.DAT",
                                            "player1/SHIPS1.DAT"};
  std::vector<std::string> game = {"VORTANIS.INI"};
  game.insert(game.end(), player1.begin(), player1.end());
  seeds.files("session", "demo", std::nullopt, game);
  game.front() = "VORTANIS-RUN.INI";
  seeds.files("session", "after-a-run", std::nullopt, game);
  // The scanner's built-in definitions as its first run writes them, the demo's messages,
  // and the temporary script they give beside the player's own script.
  const fs::path scanIni = vt::fuzz::FuzzDir::get().path() / "SCAN.INI";
  std::ofstream(scanIni, std::ios::binary).flush();
  vt::Profile scanProfile(scanIni);
  const auto definitions = vt::LoadScanDefinitions(scanProfile, "Message scanner");
  {
    std::ifstream in(scanIni, std::ios::binary);
    files["SCAN.INI"].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string& mdata = files.at("player1/MDATA1.DAT");
  std::uint16_t count = 0;
  files["player1/TEMP1.DAT"] = vt::ScanMessageFile(
      std::span(reinterpret_cast<const std::uint8_t*>(mdata.data()), mdata.size()), definitions,
      vt::demo::BuildDemoGame().host, count);
  seeds.files("scanner", "demo", std::nullopt, {"SCAN.INI", "player1/MDATA1.DAT"});
  seeds.files("map_script", "demo", 9, {"player1/SCRIPT1.DAT", "player1/TEMP1.DAT"});
  seeds.files("map_script", "zoom36", 35, {"player2/SCRIPT2.DAT", ""});
  std::cout << "Seeds written to " << argv[1] << "\n";
  return 0;
}
