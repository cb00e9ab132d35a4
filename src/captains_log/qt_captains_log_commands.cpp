// The menu command of the captain's log.
#include "captains_log/qt_captains_log_commands.h"

#include "captains_log/enemy_ships_window.h"
#include "platform/command_ids.h"

namespace vt {

// Adds a command that turns the host away before any window is built, then runs the log window
// modally; the handler keeps its own copy of app.
void RegisterCaptainsLogCommands(CommandTable& commands, const AppServices& app) {
  commands.add(kEnemyShipsCommand, [app] {
    if (!CaptainsLogAvailable(app.prompter, app.map.game)) return;
    EnemyShipsWindow window(app.map.game, app.prompter, app.clipboard, app.parent);
    window.exec();
  });
}

}  // namespace vt
