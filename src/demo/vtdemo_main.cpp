// vtdemo DIR: writes the synthetic demo game into DIR.
#include <iostream>
#include <string>

#include "demo/demo_game.h"

// Takes the target directory as its single argument, lets WriteDemoGame do the work, and returns 0
// on success or 1 after a usage or error message.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: vtdemo DIR\n"
                 "Writes a complete synthetic Novarch 3.0 game (host and players 1 to 3) into DIR.\n";
    return 1;
  }
  std::string error;
  if (!vt::demo::WriteDemoGame(argv[1], {}, &error)) {
    std::cerr << "vtdemo: cannot write the demo game: " << error << "\n";
    return 1;
  }
  std::cout << "Demo game written to " << argv[1] << "\n";
  return 0;
}
