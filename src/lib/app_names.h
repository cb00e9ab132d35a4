// The program's name and title, for every part of the system.
#pragma once

#include <string_view>

namespace vt {

// The program's short name (window class, settings and help file names).
inline constexpr std::string_view szAppName = "Vortanis";
// The program title, caption of every message box but a few with their own.
inline constexpr std::string_view szAppDescr = "Vortanis II v2.02";

}  // namespace vt
