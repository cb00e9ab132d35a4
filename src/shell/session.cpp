// One run of the program: loading, changing role and stopping, without windows.
#include "shell/session.h"

#include <algorithm>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/ship_files.h"
#include "platform/font_attributes.h"
#include "shell/roles.h"
#include "shell/settings.h"

namespace vt {

namespace {

std::filesystem::path IniPath(const std::string& iniFile, const std::filesystem::path& mainDir) {
  const GameDir dir(mainDir);
  return dir.find(iniFile).value_or(dir.path(iniFile));
}

}  // namespace

Session::Session(const std::string& iniFile, const std::filesystem::path& mainDir)
    : ini(IniPath(iniFile, mainDir)) {
  map.game.dir = GameDir(mainDir);
}

void ReadSessionSettings(Session& s) {
  ProgramSettings settings;
  ReadSettings(s.ini, s.map.game, settings);
  s.firstRun = settings.iZoom == -1;
  DISPLAY_OPTIONS& d = s.map.DisplayOptions;
  d.iZoom = s.firstRun ? kFirstRunZoom : std::clamp(settings.iZoom, kMinZoom, kMaxZoom);
  d.xOffset = settings.xOffset;
  d.yOffset = settings.yOffset;
  s.map.iStat = settings.iStat;

  // The map font: the label colour travels with the font attributes.
  const std::string attributes =
      s.ini.getString(szOptionsSection, szFontAttributesKey, kDefaultFontAttributes);
  s.map.mapFont = ParseFontAttributes(attributes, s.map.mapFont, s.map.crColor);
  s.map.mapFont.face =
      s.ini.getString(szOptionsSection, szFaceNameKey, kDefaultFaceName).substr(0, kMaxFaceName);
}

bool ReadGalaxy(Prompter& prompter, Session& s) {
  if (ReadPlanets(s.map.game) == 0) return true;
  prompter.messageBox("Cannot read Novarch main file(s).",
                      {.icon = Icon::Stop, .buttons = Buttons::Ok, .systemModal = true});
  return false;
}

int ChooseStartingRole(Session& s) {
  s.roles = AvailableRoles(s.map.game);
  return StartingRole(ReadStoredPlayer(s.ini), s.roles);
}

void ReadRoleFiles(Prompter& prompter, Session& s, int role) {
  GameState& g = s.map.game;
  g.iPlanetData = role;
  ReadPlanetData(prompter, g, role);
  ReadStarbaseData(prompter, g, role);
  ReadTurn(prompter, g, role);
  ReadShipData(prompter, g, role);
}

void ChangeRole(Prompter& prompter, Session& s, int newRole, const std::function<void()>& rescan) {
  GameState& g = s.map.game;
  if (g.iPlanetData == 0) {
    const Answer a = prompter.messageBox("Save ships, starbases & planets?",
                                         {.icon = Icon::Question, .buttons = Buttons::YesNo});
    if (a == Answer::Yes) {
      WritePlanetData(prompter, g, 0);
      WriteShipData(prompter, g, 0);
      WriteStarbaseData(prompter, g, 0);
    }
  }
  g.iPlanetData = newRole;
  ReadTurn(prompter, g, newRole);
  WriteStoredPlayer(s.ini, newRole);
  if (rescan) rescan();
  ReadPlanetData(prompter, g, newRole);
  ReadStarbaseData(prompter, g, newRole);
  ReadShipData(prompter, g, newRole);
}

void WriteExitSettings(Session& s) {
  ProgramSettings settings;
  settings.iZoom = s.map.DisplayOptions.iZoom;
  settings.xOffset = s.map.DisplayOptions.xOffset;
  settings.yOffset = s.map.DisplayOptions.yOffset;
  settings.iStat = s.map.iStat;
  WriteExitSettings(s.ini, s.map.game, settings);
}

}  // namespace vt
