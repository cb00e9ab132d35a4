// VTEXPORT: the planets, starbases, ships or scanned targets of a role as CSV or JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vt {

// Runs the tool with its arguments (without the program name); texts go to out and err.
// Game texts always go out as UTF-8, as CSV and JSON readers expect, so utf8 (taken as by
// every tool) changes nothing.
// Returns the exit code: 0 after success (also after --help and --version), 1 after a
// command line it does not understand (told on err) or after a failure.
int RunVtexport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool utf8);

}  // namespace vt
