// The host's galaxy editing commands: place, remove, next planet, remove and restore all,
// checksum correction, the Galaxy size dialog, and undo and redo of these edits.
#include "starmap/qt_editing_commands.h"

#include <QWidget>

#include "gamefiles/galaxy_files.h"
#include "platform/command_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_history.h"
#include "starmap/galaxy_range_dialog.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_dialog.h"

namespace vt {

namespace {

// The host's info bar (hDlgInfo), a child of the main window; nullptr in a player's role.
InfoBarDialog* hostBar(const AppServices& app) {
  // findChild searches the whole widget tree below the parent, and gives nullptr when there is no
  // parent or no bar yet.
  auto* bar = app.parent ? app.parent->findChild<InfoBarDialog*>() : nullptr;
  return bar && bar->isHost() ? bar : nullptr;
}

void getNextPlanet(const AppServices& app) {
  GetNextPlanet(app.map);
  app.window.refreshInfoBar();
}

// Runs inside the GalaxyEdit wrapper of both placing commands, so the move to the next planet
// after a success belongs to the same wrapped call.
void place(const AppServices& app) {
  InfoBarDialog* bar = hostBar(app);
  if (!bar) return;
  // A coordinate that is empty or beyond 65535 (70000, say) arrives as nullopt rather than 0,
  // which leaves PlacePlanet to tell a missing number from a typed zero.
  const PlaceFields fields{bar->galaxyName(), GetDlgItemText(bar, InfoDlgBox::kPlanetName),
                           GetDlgItemUnsigned(bar, InfoDlgBox::kX), GetDlgItemUnsigned(bar, InfoDlgBox::kY)};
  switch (PlacePlanet(app.map, fields)) {
    // The one outcome that returns early: the info bar is refreshed only after a placing or a
    // refused entry.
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

// Undo or redo for the host: the galaxy shown as it now is, a galaxy name that changed
// with it in the info bar.
void undoOrRedo(const AppServices& app, bool (GalaxyHistory::*step)(StarMap&)) {
  StarMap& map = app.map;
  if (map.game.iPlanetData != 0) return;
  // A copy taken before the step, since the step changes map.game and the old name is needed for
  // the comparison below.
  const std::string name = GetGalaxyName(map.game);
  if (!(map.galaxyHistory.*step)(map)) return;
  InfoBarDialog* bar = hostBar(app);
  if (bar && GetGalaxyName(map.game) != name) bar->showGalaxyName();
  app.window.refreshInfoBar();
  // The step taken back may be a Galaxy size edit, which changes the range the scroll bars cover.
  app.window.updateScrollBars();
  app.window.repaintMap();
}

}  // namespace

void RunChecksumCorrection(Prompter& prompter, StarMap& map, MapWindow& window) {
  // The text is built after the attempt, so it gives dx as the correction left it. A failure only
  // warns; the refresh and repaint follow either way.
  if (!CorrectChecksum(map)) prompter.warn(ChecksumStuckText(map.BarInfo.dx));
  window.refreshInfoBar();
  window.repaintMap();
}

// Each handler keeps its own copy of app, whose map is a reference: the map must outlive the
// command table.
void RegisterEditingCommands(CommandTable& commands, const AppServices& app) {
  StarMap& map = app.map;
  const auto placing = GalaxyEdit(map, "placing a planet", [app] { place(app); });
  commands.add(kInfoBarPlaceCommand, placing);
  commands.add(kPlacePlanetCommand, placing);
  commands.add(kRemovePlanetCommand, GalaxyEdit(map, "removing a planet", [app] {
    if (!RemovePlanet(app.map)) {
      app.prompter.beep();
      return;
    }
    app.window.refreshInfoBar();
    app.window.repaintMap();
  }));
  commands.add(kNextPlanetCommand, [app] { getNextPlanet(app); });
  commands.add(kRemoveAllPlanetsCommand, GalaxyEdit(map, "removing all planets", [app] {
    RemoveAllPlanets(app.map);
    app.window.refreshInfoBar();
    app.window.repaintMap();
  }));
  commands.add(kRestoreAllPlanetsCommand, GalaxyEdit(map, "restoring all planets", [app] {
    RestoreAllPlanets(app.map);
    app.window.refreshInfoBar();
    app.window.repaintMap();
  }));
  commands.add(kCorrectChecksumCommand, GalaxyEdit(map, "checksum correction", [app] {
    // Asked inside the wrapper: Cancel leaves the galaxy unchanged, so no history step results.
    const Answer a = app.prompter.messageBox(
        szCorrectChecksumQuestion,
        {.icon = Icon::Exclamation, .buttons = Buttons::OkCancel, .caption = szCorrectChecksumCaption});
    if (a == Answer::Ok) RunChecksumCorrection(app.prompter, app.map, app.window);
  }));
  commands.add(kGalaxySizeCommand, GalaxyEdit(map, "galaxy size", [app] {
    GalaxyRangeDialog dialog(app.map.game, app.prompter, app.parent);
    // exec blocks until the dialog closes, so its changes form one step; the scroll bars are
    // updated even after a cancel.
    dialog.exec();
    app.window.updateScrollBars();
  }));
  // Undo and redo stay outside GalaxyEdit, or stepping through the history would itself count as a
  // new edit.
  commands.add(kUndoCommand, [app] { undoOrRedo(app, &GalaxyHistory::undo); });
  commands.add(kRedoCommand, [app] { undoOrRedo(app, &GalaxyHistory::redo); });
}

}  // namespace vt
