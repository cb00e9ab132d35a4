// The command line of a program as UTF-8 text.
#pragma once

#include <string>
#include <vector>

namespace vt {

// The arguments after the program's name. On POSIX systems they are argv's bytes as they
// are; on Windows argv holds the ANSI code page, so the wide command line is read instead
// and each argument converted to UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace vt
