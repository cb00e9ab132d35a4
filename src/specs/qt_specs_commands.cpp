// The menu commands of the hull, engine, torpedo and beam windows.
#include "specs/qt_specs_commands.h"

#include <array>

#include "gamefiles/spec_files.h"
#include "platform/command_ids.h"
#include "specs/engine_window.h"
#include "specs/hull_window.h"
#include "specs/weapon_window.h"

namespace vt {

namespace {

// The bytes the hull, beam, torpedo and engine files are written from.
std::array<Bytes, 4> specBytes(const GameState& game) {
  return {HullSpecImage(game), BeamSpecImage(game), TorpSpecImage(game), EngineSpecImage(game)};
}

// Opens the window, then refreshes the info bar, which shows hull and component names. The
// windows store into the tables as the user goes: what differs afterwards is an edit.
template <typename Window, typename... Extra>
void run(const AppServices& app, const SpecWindowServices& services, Extra&... extra) {
  GameState& game = app.map.game;
  const std::array<Bytes, 4> before = specBytes(game);
  Window window(game, services, extra..., app.parent);
  window.exec();
  if (specBytes(game) != before) game.edited.specs = true;
  app.window.refreshInfoBar();
}

}  // namespace

void RegisterSpecsCommands(CommandTable& commands, const AppServices& app) {
  // The conventions are the session's, read at start-up after the commands are registered.
  const International& intl = app.intl;
  const SpecWindowServices services{app.prompter, app.fileDialogs, [&intl] { return GetTime(intl); }};
  commands.add(kHullSpecsCommand, [app, services] { run<HullWindow>(app, services, app.clipboard); });
  commands.add(kEngineSpecsCommand, [app, services] { run<EngineWindow>(app, services); });
  commands.add(kTorpSpecsCommand, [app, services] { run<TorpWindow>(app, services); });
  commands.add(kBeamSpecsCommand, [app, services] { run<BeamWindow>(app, services); });
}

}  // namespace vt
