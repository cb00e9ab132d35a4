// A complete, consistent, deterministic synthetic game for the demo and the tests.
#include "demo/demo_game.h"

#include <algorithm>
#include <system_error>

#include "demo/demo_messages.h"
#include "demo/demo_names.h"
#include "demo/demo_pictures.h"
#include "demo/demo_player.h"
#include "demo/demo_script.h"
#include "demo/demo_specs.h"
#include "demo/demo_universe.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/race_names.h"
#include "gamefiles/ship_files.h"
#include "gamefiles/spec_files.h"
#include "lib/byte_writer.h"
#include "lib/fqsort.h"
#include "lib/utf8_path.h"
#include "platform/game_dir.h"
#include "specs/ship_pictures.h"

namespace vt::demo {

namespace {

// A leading word followed by the records.
Bytes WithWord(int word, const Bytes& records) {
  Bytes bytes;
  bytes.reserve(2 + records.size());
  // The word is cut to 16 bits and takes the 2 bytes reserved in front of the records.
  AppendWord(bytes, static_cast<std::uint16_t>(word));
  bytes.insert(bytes.end(), records.begin(), records.end());
  return bytes;
}

Bytes PlanetDataRecords(const GameState& game) {
  // Copies the records byte for byte from memory, so the layout of PLANETDATA is also the layout
  // of the file.
  const auto* p = reinterpret_cast<const std::uint8_t*>(game.hPlanetData.data());
  return Bytes(p, p + game.iNumPlanetData * sizeof(PLANETDATA));
}

std::string IniFile(int players) {
  std::string ini = "; Settings of the Vortanis demo game\n[Player directories]\n";
  for (int p = 1; p <= players; ++p) ini += "Player " + std::to_string(p) + "=" + PlayerDir(p) + "\n";
  ini += std::string("Zodi=") + kHostDir + "\n";
  return ini;
}

}  // namespace

std::string PlayerDir(int player) { return "player" + std::to_string(player) + "/"; }

// One generator, seeded once, runs through all the builders. The same options thus give the same
// files, and adding, removing or reordering a call that draws from it changes what is built after
// it.
DemoGame BuildDemoGame(const DemoOptions& options) {
  DemoGame demo;
  GameState& game = demo.host;
  DemoRandom rnd(options.seed);
  game.szRaceNames = DemoRaceNames();
  // The galaxy comes first: the home worlds it returns are needed to build the host's tables.
  const HomeWorlds homes = BuildGalaxy(rnd, game);
  BuildSpecs(rnd, game);
  BuildHostTables(rnd, homes, game);
  // The host's files hold the starbases and ships by ID, as the host program keeps them.
  fqsort(game.hStarbases.data(), game.iNumStarbases, sort_ID_bases);
  // Has to happen before the images and the players' files are made below, since they are built
  // from the tables in the order they then have.
  fqsort(game.hShips.data(), game.iShipCount, sort_ID_ships);

  auto& f = demo.files;
  f[szNamesFile] = PlanetNamesImage(game);
  f[szCoordsFile] = PlanetCoordsImage(game);
  f[szTHullFile] = TrueHullImage(game);
  f[szHullFile] = HullSpecImage(game);
  f[szBeamFile] = BeamSpecImage(game);
  f[szTorpFile] = TorpSpecImage(game);
  f[szEngineFile] = EngineSpecImage(game);
  f[szRaceFile] = RaceNamesImage(game.szRaceNames);
  f[szBitmapFile] = DemoPictureFile();
  const std::string host = kHostDir;
  // The word in front is the fixed kNumPlanets, while the records number iNumPlanetData; the two
  // must agree for the file to be consistent.
  f[host + "PDATA.HST"] = WithWord(kNumPlanets, PlanetDataRecords(game));
  f[host + "BDATA.HST"] = WithWord(kNumPlanets, StarbaseSlotsImage(game));
  f[host + "SHIP.HST"] = WithWord(game.iShipCount, ShipSlotsImage(game));

  // A count below 0 gives a game with only the host's files, and one above kNumRaces is cut to it,
  // which keeps the race names and szPlayerDir within their bounds.
  const int players = std::clamp(options.players, 0, kNumRaces);
  for (int p = 1; p <= players; ++p) {
    const std::string dir = PlayerDir(p);
    // For player 2 the names all start with "player2/", and the files added below carry the number
    // too, as in "player2/MDATA2.DAT".
    for (auto& [name, bytes] : PlayerResultFiles(rnd, game, p, options.turn)) f[dir + name] = std::move(bytes);
    f[dir + "MDATA" + std::to_string(p) + ".DAT"] = IncomingMessages(rnd, game, p, options.turn);
    f[dir + "MESS" + std::to_string(p) + ".DAT"] = OutgoingMessages(game, p);
    f[dir + "SCRIPT" + std::to_string(p) + ".DAT"] = MapScriptFile(game, p);
  }
  const std::string ini = IniFile(players);
  f["VORTANIS.INI"] = Bytes(ini.begin(), ini.end());

  // The state as a reader would see it: the role directories of the settings.
  for (int p = 1; p <= players; ++p) game.dirs.szPlayerDir[p - 1] = PlayerDir(p);
  game.dirs.szZodiDir = kHostDir;
  return demo;
}

bool WriteDemoGame(const std::filesystem::path& dir, const DemoOptions& options, std::string* error) {
  const DemoGame demo = BuildDemoGame(options);
  const GameDir target(dir);
  for (const auto& [name, bytes] : demo.files) {
    std::error_code ec;
    // For a file of the main directory the parent is dir itself, so this creates that one too. A
    // directory that already exists is no error, which is why ec is tested and not the returned
    // value.
    std::filesystem::create_directories(target.path(name).parent_path(), ec);
    if (ec) {
      if (error) *error = Utf8FromPath(target.path(name).parent_path()) + ": " + ec.message();
      return false;
    }
    std::string why;
    // The first failure ends the writing; files written before it stay on the disk.
    if (!target.create(name, bytes, &why)) {
      if (error) *error = Utf8FromPath(target.path(name)) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace vt::demo
