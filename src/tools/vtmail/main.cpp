// Entry point of VTMAIL.
#include <iostream>
#include <string>
#include <vector>

#include "lib/console_text.h"
#include "lib/utf8_args.h"
#include "tools/vtmail/vtmail.h"

int main(int argc, char** argv) {
  // Output goes through the C++ streams only; no C stdio shares them.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args = vt::Utf8Arguments(argc, argv);
  const int code = vt::RunVtmail(args, std::cout, std::cerr, vt::LocaleIsUtf8());
  std::cout.flush();
  return code;
}
