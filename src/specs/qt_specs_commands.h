// The menu commands of the hull, engine, torpedo and beam windows.
#pragma once

#include "starmap/app_services.h"

namespace vt {

// Adds 175 (Hull specifications), 176 (Engine), 177 (Torpedoes) and 178 (Beam
// specifications): each opens its window modally on the game's tables.
void RegisterSpecsCommands(CommandTable& commands, const AppServices& app);

}  // namespace vt
