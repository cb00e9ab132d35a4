// Paths of the host's and the players' game files.
#include "lib/game_paths.h"

#include <stdexcept>

namespace vt {

// Builds a role's file path by appending to its directory, and throws for a role outside 0 to 11
// before szPlayerDir is indexed.
std::string GetFileName(const RoleDirs& dirs, int i, std::string_view szPreStr) {
  if (i < 0 || i > static_cast<int>(dirs.szPlayerDir.size())) {
    throw std::out_of_range("GetFileName: role " + std::to_string(i) + " is not 0 to 11");
  }
  std::string name = i == 0 ? dirs.szZodiDir : dirs.szPlayerDir[static_cast<std::size_t>(i - 1)];
  name += szPreStr;
  if (i == 0) {
    name += ".HST";
    return name;
  }
  // The character sum below yields a single digit, so player 11 is written as '1' and then '1'.
  if (i >= 10) {
    name += '1';
    i -= 10;
  }
  name += static_cast<char>('0' + i);
  name += ".DAT";
  return name;
}

}  // namespace vt
