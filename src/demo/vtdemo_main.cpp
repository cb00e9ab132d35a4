// vtdemo DIR: writes the synthetic demo game into DIR.
#include <iostream>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "lib/utf8_args.h"
#include "lib/utf8_path.h"

// Takes exactly one argument, the directory, as UTF-8 and hands it to WriteDemoGame. A wrong
// number of arguments or a failed write is explained on the error stream and ends with exit code
// 1.
int main(int argc, char** argv) {
  const std::vector<std::string> args = vt::Utf8Arguments(argc, argv);
  if (args.size() != 1) {
    std::cerr << "Usage: vtdemo DIR\n"
                 "Writes a complete synthetic Novarch 3.0 game (host and players 1 to 3) into DIR.\n";
    return 1;
  }
  std::string error;
  if (!vt::demo::WriteDemoGame(vt::PathFromUtf8(args[0]), {}, &error)) {
    std::cerr << "vtdemo: cannot write the demo game: " << error << "\n";
    return 1;
  }
  std::cout << "Demo game written to " << args[0] << "\n";
  return 0;
}
