// VTBACKUP: copies a file to a name stamped with the current turn number.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vt {

// Runs the tool with its arguments (without the program name); texts go to out and err.
// utf8 (whether game text is converted for a UTF-8 terminal) is taken as by every tool;
// this one prints no game text.
// Returns the exit code: 0 after success, 1 after the usage text or a failure,
// a wrong command line (told on err); 0 also after --help and --version.
int RunVtbackup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool utf8);

}  // namespace vt
