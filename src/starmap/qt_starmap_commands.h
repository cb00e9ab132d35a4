// The star map's menu commands: zoom, find, display options, label alignment.
#pragma once

#include "starmap/app_services.h"

namespace vt {

// Adds 107 (Zoom), 110 (Find planet), 112 (Show) and 160 (Align names).
void RegisterStarmapCommands(CommandTable& commands, const AppServices& app);

}  // namespace vt
