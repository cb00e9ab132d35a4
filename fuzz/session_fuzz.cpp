// A whole game directory loaded without a window, as the program starts and as the map
// export runs: settings, galaxy and static files, the starting role's files, then the map
// drawn at the settings' view and as the whole galaxy. The label order that the export
// computes in between is left out, as in the galaxy target.
//
// The directory is the demo game, written once. The input is the settings file and, after
// it, the files of player 1 (a part left out keeps the demo's file): the settings choose
// which directories, the demo's or player 1's, each role is read from. The galaxy and the
// host's files are fuzzed by their own targets.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "demo/demo_game.h"
#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "platform/recording_canvas.h"
#include "shell/session.h"
#include "silent_prompter.h"
#include "starmap/xymap.h"

namespace {

constexpr const char* kFiles[] = {"VORTANIS.INI",        "player1/PDATA1.DAT", "player1/BDATA1.DAT",
                                  "player1/GEN1.DAT",    "player1/SHIP1.DAT",  "player1/TARGET1.DAT",
                                  "player1/SHIPXY1.DAT", "player1/SHIPS1.DAT"};

// The map window's drawing area at start-up, in twips.
constexpr std::uint32_t kWindowWidth = 9600;
constexpr std::uint32_t kWindowHeight = 7200;

// The demo game in the fuzz directory; the contents of the files an input may replace.
const std::map<std::string, std::string>& demoGame() {
  static const auto files = [] {
    std::map<std::string, std::string> contents;
    for (const auto& [name, bytes] : vt::demo::BuildDemoGame().files) {
      std::string content(bytes.begin(), bytes.end());
      vt::fuzz::FuzzDir::get().put(name, content);
      contents.emplace(name, std::move(content));
    }
    return contents;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& demo = demoGame();
  const auto& dir = vt::fuzz::FuzzDir::get();
  const vt::fuzz::FuzzInput input(data, size, false);
  for (std::size_t k = 0; k < std::size(kFiles); ++k) {
    dir.put(kFiles[k], k < input.parts() ? input.file(k) : demo.at(kFiles[k]));
  }

  vt::fuzz::SilentPrompter prompter;
  const auto session = std::make_unique<vt::Session>("VORTANIS.INI", dir.path());
  vt::ReadSessionSettings(*session);
  if (!vt::ReadGalaxy(prompter, *session)) return 0;
  vt::ReadRoleFiles(prompter, *session, vt::ChooseStartingRole(*session));

  vt::RecordingCanvas window;
  vt::XYMap(window, session->map, session->map.DisplayOptions, kWindowWidth, kWindowHeight);
  const vt::GalaxyPicture whole = vt::WholeGalaxyPicture(session->map);
  vt::RecordingCanvas picture;
  vt::XYMap(picture, session->map, whole.view, whole.cx, whole.cy);
  return 0;
}
