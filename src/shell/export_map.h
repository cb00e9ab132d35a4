// Drawing the whole galaxy of the starting role into a picture file, without a window.
#pragma once

#include <string>

namespace vt {

// Loads the game as the program would (settings from iniFile, the galaxy, the starting
// role's files; every message goes to standard error), draws the whole galaxy at 8 twips
// per map unit like the clipboard copy, and writes it to file (PNG, SVG or PDF by its
// extension). Returns the exit code: 0 when written.
int ExportMap(const std::string& file, const std::string& iniFile);

}  // namespace vt
