// The menu commands of the two script windows.
#pragma once

#include <QFont>

#include "starmap/app_services.h"

namespace vt {

// Adds 301 (the script window, F6) and 302 (the temporary script window, F7): each opens
// its window modeless when it is not open. editorFont is the editors' face; it is read
// when a window opens.
void RegisterScriptCommands(CommandTable& commands, const AppServices& app, const QFont& editorFont);

}  // namespace vt
