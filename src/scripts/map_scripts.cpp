// The map script of the current role.
#include "scripts/map_scripts.h"

#include "lib/game_paths.h"
#include "scripts/script_renderer.h"

namespace vt {

ScriptFileNames RoleScriptFiles(const GameState& game, int role) {
  return {GetFileName(game.dirs, role, "SCRIPT"), GetFileName(game.dirs, role, "TEMP")};
}

void LoadMapScript(Prompter& prompter, StarMap& map) {
  const ScriptFileNames names = RoleScriptFiles(map.game, map.game.iPlanetData);
  // The canvas draws in true colour: the palette only decides the colour each recorded
  // operation carries.
  LogicalPalette hpal;
  GetScript(prompter, map.game.dir, names.szScriptFileName, names.szTempScriptFileName,
            map.mapFont, map.script, hpal);
}

}  // namespace vt
