// The menu commands of the planet, starbase and ship views.
#include "views/qt_view_commands.h"

#include <memory>

#include "lib/intl.h"
#include "views/planet_view.h"
#include "views/ship_view.h"
#include "views/starbase_view.h"
#include "views/view_window.h"
#include "ui_ViewPlanetDataDlgBox.h"
#include "ui_ViewPlanetDataDlgBox2.h"
#include "ui_ViewShipDlgBox.h"
#include "ui_ViewShipDlgBox2.h"
#include "ui_ViewStarbaseDlgBox.h"
#include "ui_ViewStarbaseDlgBox2.h"

namespace vt {

namespace {

// The template of the role: the host's or the player's.
template <typename HostUi, typename PlayerUi>
std::function<void(QDialog*)> templateFor(bool host) {
  if (host) return [](QDialog* d) { HostUi().setupUi(d); };
  return [](QDialog* d) { PlayerUi().setupUi(d); };
}

// Opens a view modally on the current tables; what it stores is drawn at once.
template <typename View, typename... Extra>
void run(const AppServices& app, int command, int param, Extra&&... extra) {
  StarMap& map = app.map;
  const bool host = map.game.iPlanetData == 0;
  ViewWindow window(ViewTemplate(command, host), app.parent);
  MapWindow& mapWindow = app.window;
  const ViewContext context{map.game, map.BarInfo, app.prompter, window.controls(), host, [&mapWindow] {
                              mapWindow.repaintMap();
                              mapWindow.refreshInfoBar();
                            }};
  View view(context, std::forward<Extra>(extra)...);
  if (!view.open(param)) return;
  window.attach(view, [&mapWindow](int id) { mapWindow.postCommand(id); });
  window.exec();
}

}  // namespace

std::function<void(QDialog*)> ViewTemplate(int command, bool host) {
  switch (command) {
    case kPlanetViewCommand: return templateFor<Ui::ViewPlanetDataDlgBox, Ui::ViewPlanetDataDlgBox2>(host);
    case kStarbaseViewCommand: return templateFor<Ui::ViewStarbaseDlgBox, Ui::ViewStarbaseDlgBox2>(host);
    default: return templateFor<Ui::ViewShipDlgBox, Ui::ViewShipDlgBox2>(host);
  }
}

void RegisterViewCommands(CommandTable& commands, const AppServices& app) {
  // New ships are numbered across the openings of the view, for the whole run.
  auto iNewShipName = std::make_shared<int>(1);
  const International& intl = app.intl;
  const CommandTable& table = commands;
  commands.add(kPlanetViewCommand, [app, &table] { run<PlanetView>(app, kPlanetViewCommand, table.lParam()); });
  commands.add(kStarbaseViewCommand, [app] { run<StarbaseView>(app, kStarbaseViewCommand, 0); });
  commands.add(kShipViewCommand, [app, iNewShipName, &intl] {
    run<ShipView>(app, kShipViewCommand, 0,
                  ShipViewServices{app.fileDialogs, [&intl] { return GetTime(intl); }, *iNewShipName});
  });
}

}  // namespace vt
