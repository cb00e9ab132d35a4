// The program's name and title, for every part of the system.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// The program's short name (window class, settings and help file names).
inline constexpr std::string_view szAppName = "Vortanis";
// The program title, caption of every message box but a few with their own.
inline constexpr std::string_view szAppDescr = "Vortanis II v2.02";
// The release of every program of the suite.
inline constexpr std::string_view kAppVersion = "2.02";

// What a program of the suite answers to --version: its name, the suite and the release,
// on one line ("vtmail (Vortanis) 2.02").
inline std::string VersionLine(std::string_view program) {
  return std::string(program) + " (" + std::string(szAppName) + ") " + std::string(kAppVersion) + "\n";
}

}  // namespace vt
