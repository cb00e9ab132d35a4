// The menu commands of the hull, engine, torpedo and beam windows.
#include "specs/qt_specs_commands.h"

#include "specs/engine_window.h"
#include "specs/hull_window.h"
#include "specs/weapon_window.h"

namespace vt {

namespace {

// Opens the window, then refreshes the info bar, which shows hull and component names.
template <typename Window, typename... Extra>
void run(const AppServices& app, const SpecWindowServices& services, Extra&... extra) {
  Window window(app.map.game, services, extra..., app.parent);
  window.exec();
  app.window.refreshInfoBar();
}

}  // namespace

void RegisterSpecsCommands(CommandTable& commands, const AppServices& app) {
  // The conventions are the session's, read at start-up after the commands are registered.
  const International& intl = app.intl;
  const SpecWindowServices services{app.prompter, app.fileDialogs, [&intl] { return GetTime(intl); }};
  commands.add(175, [app, services] { run<HullWindow>(app, services, app.clipboard); });
  commands.add(176, [app, services] { run<EngineWindow>(app, services); });
  commands.add(177, [app, services] { run<TorpWindow>(app, services); });
  commands.add(178, [app, services] { run<BeamWindow>(app, services); });
}

}  // namespace vt
