// The generator commands of the host's Library menu.
#include "generators/qt_generator_commands.h"

#include "generators/generator_dialog.h"
#include "platform/command_ids.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_history.h"

namespace vt {

namespace {

inline constexpr const char* szNotImplemented = "Not implemented\nWill not work!";

// Runs the dialog, then shows the galaxy as it now is.
template <typename Dialog, typename... Args>
void run(const AppServices& app, Args&... args) {
  Dialog dialog(app.map, app.prompter, args..., app.parent);
  dialog.exec();
  RefreshSelection(app.map);
  app.window.refreshInfoBar();
  app.window.repaintMap();
}

// One draw source per generation, seeded from the clock.
template <typename Dialog>
void runGenerator(const AppServices& app) {
  RandomDraws draws = RandomDraws::FromClock();
  run<Dialog>(app, draws);
}

}  // namespace

void RegisterGeneratorCommands(CommandTable& commands, const AppServices& app) {
  // A run is one step to undo; a cancelled one changed nothing and is none.
  commands.add(kSpiralCommand, GalaxyEdit(app.map, "spiral galaxy", [app] { runGenerator<SpiralDialog>(app); }));
  commands.add(kEllipseCommand, GalaxyEdit(app.map, "ellipse galaxy", [app] { runGenerator<EllipseDialog>(app); }));
  commands.add(kRectangleCommand, GalaxyEdit(app.map, "rectangle galaxy", [app] { runGenerator<RectDialog>(app); }));
  commands.add(kBarSpiralCommand, GalaxyEdit(app.map, "bar-spiral galaxy", [app] {
    app.prompter.messageBox(szNotImplemented, {.icon = Icon::None});
    run<BarDialog>(app);
  }));
}

}  // namespace vt
