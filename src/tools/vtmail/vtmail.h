// VTMAIL: lists the messages of an incoming or outgoing message file as text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vt {

// Runs the tool with its arguments (without the program name); texts go to out and err.
// A file named "-" is read from std::cin.
// utf8 says whether game text bytes above 127 are converted for a UTF-8 terminal.
// Returns the exit code: 0 after a listing, 1 after the usage text or a failure,
// a wrong command line (told on err); 0 also after --help and --version.
int RunVtmail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              bool utf8);

}  // namespace vt
