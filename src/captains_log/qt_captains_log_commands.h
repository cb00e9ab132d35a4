// The menu command of the captain's log.
#pragma once

#include "starmap/app_services.h"

namespace vt {

// Adds 300 (Scanned enemy ships, F5): opens the current player's log modally; the host is
// told that the log is a player's.
void RegisterCaptainsLogCommands(CommandTable& commands, const AppServices& app);

}  // namespace vt
