// The map script of the current role: its two files and their rendering into the map.
#pragma once

#include <string>

#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr const char* kScriptBase = "SCRIPT";
inline constexpr const char* kTempScriptBase = "TEMP";

// Builds szScriptFileName and szTempScriptFileName anew: SCRIPT and TEMP of the current
// role in its directory.
void SetRoleScriptFiles(StarMap& map);

// Renders the map's two script files into its script drawing: the script file first, or
// with tempFirst the temporary one, so that the other draws over it. hBox, when given,
// receives the whole text of the file rendered first.
void RenderMapScript(Prompter& prompter, StarMap& map, bool tempFirst = false,
                     std::string* hBox = nullptr);

// Builds the role's script paths and renders the script file, then the temporary one.
void LoadMapScript(Prompter& prompter, StarMap& map);

}  // namespace vt
