// The generator commands of the host's Library menu.
#pragma once

#include "starmap/app_services.h"

namespace vt {

// Adds 1001 (spiral), 1002 (ellipse), 1003 (rectangle) and 1004 (the bar-spiral
// placeholder, after "Not implemented\nWill not work!"). After each dialog the selection is
// taken anew from the table, the info bar refreshed and the map repainted, whether planets
// moved or not.
void RegisterGeneratorCommands(CommandTable& commands, const AppServices& app);

}  // namespace vt
