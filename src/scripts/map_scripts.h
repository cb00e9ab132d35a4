// The map script of the current role: its two files and their rendering into the map.
#pragma once

#include <string>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace vt {

// szScriptFileName and szTempScriptFileName of a role: SCRIPT and TEMP in its directory.
struct ScriptFileNames {
  std::string szScriptFileName;
  std::string szTempScriptFileName;
};
ScriptFileNames RoleScriptFiles(const GameState& game, int role);

// Renders the current role's script file, then its temporary script file, into the
// map's script drawing.
void LoadMapScript(Prompter& prompter, StarMap& map);

}  // namespace vt
