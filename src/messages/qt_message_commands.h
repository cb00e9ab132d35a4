// The commands of the message reader (99, F9) and the message composer (98, F10).
#pragma once

#include <QFont>

#include "platform/command_table.h"
#include "starmap/app_services.h"

namespace vt {

// Each command opens its window, or brings the open one to the front; the host gets the
// warning "This command is not available for the host." instead. messageFont is the main
// window's message font, filled in before any command runs.
void RegisterMessageCommands(CommandTable& commands, const AppServices& app, const QFont& messageFont);

}  // namespace vt
