// The map script of the current role.
#include "scripts/map_scripts.h"

#include "lib/game_paths.h"
#include "scripts/script_renderer.h"

namespace vt {

void SetRoleScriptFiles(StarMap& map) {
  const GameState& g = map.game;
  map.szScriptFileName = GetFileName(g.dirs, g.iPlanetData, kScriptBase);
  map.szTempScriptFileName = GetFileName(g.dirs, g.iPlanetData, kTempScriptBase);
}

void RenderMapScript(Prompter& prompter, StarMap& map, bool tempFirst, std::string* hBox) {
  const std::string& first = tempFirst ? map.szTempScriptFileName : map.szScriptFileName;
  const std::string& second = tempFirst ? map.szScriptFileName : map.szTempScriptFileName;
  // The canvas draws in true colour: the palette only decides the colour each recorded
  // operation carries.
  LogicalPalette hpal;
  GetScript(prompter, map.game.dir, first, second, map.mapFont, map.script, hpal, hBox);
}

void LoadMapScript(Prompter& prompter, StarMap& map) {
  SetRoleScriptFiles(map);
  RenderMapScript(prompter, map);
}

}  // namespace vt
