// Paths of a role's game files.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vt {

// The directories of the roles: szPlayerDir[i - 1] for player i, szZodiDir for the host.
// Each is empty or ends with a separator.
struct RoleDirs {
  std::array<std::string, 11> szPlayerDir;
  std::string szZodiDir;
};

// Path of a role's file: the role's directory, the base name, then ".HST" for the host
// (i == 0) or the player number and ".DAT" (PDATA3.DAT, TARGET10.DAT).
std::string GetFileName(const RoleDirs& dirs, int i, std::string_view szPreStr);

}  // namespace vt
