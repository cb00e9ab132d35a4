// Command-line arguments on POSIX systems: bytes, taken as they are.
#include "lib/utf8_args.h"

namespace vt {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace vt
