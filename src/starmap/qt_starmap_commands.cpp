// The star map's menu commands: zoom, find, display options, label alignment.
#include "starmap/qt_starmap_commands.h"

#include <cstring>

#include "gamefiles/galaxy_files.h"
#include "platform/command_ids.h"
#include "starmap/display_options_dialog.h"
#include "starmap/find_dialog.h"
#include "starmap/galaxy_history.h"
#include "starmap/zoom_dialog.h"

namespace vt {

void RegisterStarmapCommands(CommandTable& commands, const AppServices& app) {
  commands.add(kZoomCommand, [app] {
    ZoomDialog dialog(app.map, app.window, app.parent);
    dialog.exec();
    app.window.updateScrollBars();
  });
  commands.add(kFindPlanetCommand, [app] {
    FindDialog dialog(app.map, app.window, app.prompter, app.parent);
    dialog.refreshInfoBar = [app] { app.window.refreshInfoBar(); };
    if (dialog.hasPlanets()) dialog.exec();
  });
  commands.add(kDisplayOptionsCommand, [app] {
    DisplayOptionsDialog dialog(app.map.iStat, app.parent);
    dialog.exec();
    app.window.repaintMap();
  });
  commands.add(kAlignNamesCommand, GalaxyEdit(app.map, "aligning names", [app] {
    GameState& game = app.map.game;
    const auto before = game.hPlanets;
    app.map.BarInfo.dx += OrderPlanetNames(game);
    // Moved planets and new label alignments are galaxy edits to offer saving on leaving.
    if (std::memcmp(before.data(), game.hPlanets.data(), sizeof before) != 0) game.edited.galaxy = true;
    app.window.refreshInfoBar();
    app.window.repaintMap();
  }));
}

}  // namespace vt
