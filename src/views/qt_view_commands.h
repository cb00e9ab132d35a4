// The menu commands of the planet, starbase and ship views.
#pragma once

#include <functional>

#include "starmap/app_services.h"

class QDialog;

namespace vt {

// Builds the template of view command 603, 604 or 174 for the host or a player into a window.
std::function<void(QDialog*)> ViewTemplate(int command, bool host);

// Adds 603 (planet view; opened from a double click on the map with parameter 1), 604
// (starbase view) and 174 (ship view).
void RegisterViewCommands(CommandTable& commands, const AppServices& app);

}  // namespace vt
