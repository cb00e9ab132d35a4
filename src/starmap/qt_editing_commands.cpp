// The host's galaxy editing commands: place, remove, next planet, remove and restore all,
// checksum correction and the Galaxy size dialog.
#include "starmap/qt_editing_commands.h"

#include <QWidget>

#include "platform/dialog_items.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_range_dialog.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_dialog.h"

namespace vt {

namespace {

// The host's info bar (hDlgInfo), a child of the main window; nullptr in a player's role.
InfoBarDialog* hostBar(const AppServices& app) {
  auto* bar = app.parent ? app.parent->findChild<InfoBarDialog*>() : nullptr;
  return bar && bar->isHost() ? bar : nullptr;
}

void getNextPlanet(const AppServices& app) {
  GetNextPlanet(app.map);
  app.window.refreshInfoBar();
}

void place(const AppServices& app) {
  InfoBarDialog* bar = hostBar(app);
  if (!bar) return;
  const PlaceFields fields{bar->galaxyName(), GetDlgItemText(bar, kInfoPlanetName),
                           GetDlgItemUnsigned(bar, kInfoX), GetDlgItemUnsigned(bar, kInfoY)};
  switch (PlacePlanet(app.map, fields)) {
    case PlaceResult::NoSelection:
      app.prompter.beep();
      return;
    case PlaceResult::Placed:
      app.window.repaintMap();
      getNextPlanet(app);
      break;
    case PlaceResult::Invalid:
      app.prompter.messageBox(szInvalidCoordinates, {.icon = Icon::Stop});
      break;
  }
  app.window.refreshInfoBar();
}

}  // namespace

void RunChecksumCorrection(Prompter& prompter, StarMap& map, MapWindow& window) {
  if (!CorrectChecksum(map)) prompter.warn(ChecksumStuckText(map.BarInfo.dx));
  window.refreshInfoBar();
  window.repaintMap();
}

void RegisterEditingCommands(CommandTable& commands, const AppServices& app) {
  commands.add(105, [app] { place(app); });
  commands.add(159, [app] { place(app); });
  commands.add(150, [app] {
    if (!RemovePlanet(app.map)) {
      app.prompter.beep();
      return;
    }
    app.window.refreshInfoBar();
    app.window.repaintMap();
  });
  commands.add(151, [app] { getNextPlanet(app); });
  commands.add(152, [app] {
    RemoveAllPlanets(app.map);
    app.window.refreshInfoBar();
    app.window.repaintMap();
  });
  commands.add(154, [app] {
    RestoreAllPlanets(app.map);
    app.window.refreshInfoBar();
    app.window.repaintMap();
  });
  commands.add(155, [app] {
    const Answer a = app.prompter.messageBox(
        szCorrectChecksumQuestion,
        {.icon = Icon::Exclamation, .buttons = Buttons::OkCancel, .caption = szCorrectChecksumCaption});
    if (a == Answer::Ok) RunChecksumCorrection(app.prompter, app.map, app.window);
  });
  commands.add(172, [app] {
    GalaxyRangeDialog dialog(app.map.game, app.prompter, app.parent);
    dialog.exec();
    app.window.updateScrollBars();
  });
}

}  // namespace vt
