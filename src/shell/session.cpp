// One run of the program: loading, changing role and stopping, without windows.
#include "shell/session.h"

#include <algorithm>
#include <memory>
#include <string>

#include "gamefiles/file_write.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/settings.h"
#include "gamefiles/ship_files.h"
#include "platform/font_attributes.h"
#include "shell/roles.h"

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

  // The map font: the label colour travels with the font attributes. Fields the value
  // does not give keep the description's initial values, the colour its initial black.
  const std::string attributes =
      s.ini.getString(szOptionsSection, szFontAttributesKey, kDefaultFontAttributes);
  Color colour = RGB(0, 0, 0);
  s.map.mapFont = ParseFontAttributes(attributes, InitialFontDescription(), colour);
  s.map.crColor = colour;
  s.map.mapFont.face =
      s.ini.getString(szOptionsSection, szFaceNameKey, kDefaultFaceName).substr(0, kMaxFaceName);
}

void WarnUnreadableSettings(Prompter& prompter, const Session& s) {
  const std::optional<ReadFailure> failure = s.ini.failure();
  if (!failure) return;
  prompter.warn("Cannot open " + s.ini.file().string() +
                (*failure == ReadFailure::TooLarge ? "\n" + std::string(kTooLargeText) : std::string()) +
                "\nThe default settings are used.");
}

namespace {

std::string CannotReadGalaxy(const GameState& g, const GalaxyReadNotes& notes) {
  return std::string(szCannotReadGalaxy) + "\nCannot open " + g.dir.path(notes.missingFile).string();
}

}  // namespace

GameProbe ProbeGame(const std::filesystem::path& mainDir) {
  const auto g = std::make_unique<GameState>();
  g->dir = GameDir(mainDir);
  GalaxyReadNotes notes;
  if (ReadPlanets(*g, &notes) != 0) return {.problem = CannotReadGalaxy(*g, notes)};
  return {.readable = true, .galaxyName = GetGalaxyName(*g)};
}

bool ReadGalaxy(Prompter& prompter, Session& s) {
  GameState& g = s.map.game;
  GalaxyReadNotes notes;
  s.map.galaxyHistory.clear();  // its steps undo edits of the galaxy as it was before
  if (ReadPlanets(g, &notes) != 0) {
    prompter.messageBox(CannotReadGalaxy(g, notes),
                        {.icon = Icon::Stop, .buttons = Buttons::Ok, .systemModal = true});
    return false;
  }
  if (notes.rangeReplaced) prompter.warn(szInvertedRange);
  // The offsets were read before the galaxy; only now is the range known that every
  // scroll keeps them in.
  DISPLAY_OPTIONS& d = s.map.DisplayOptions;
  d.xOffset = std::clamp<std::int32_t>(d.xOffset, g.wGalaxyXFrom, g.wGalaxyXTo);
  d.yOffset = std::clamp<std::int32_t>(d.yOffset, g.wGalaxyYFrom, g.wGalaxyYTo);
  return true;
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
  g.edited.clearRoleTables();
}

void ChangeRole(Prompter& prompter, Session& s, int newRole, const std::function<void()>& rescan) {
  GameState& g = s.map.game;
  // Only tables read for the host can be saved, each to the file it came from; with none
  // there is nothing to ask about.
  const bool hostTables = g.planetDataSource.readFor(0) || g.starbaseSource.readFor(0) ||
                          g.shipSource.readFor(0);
  if (g.iPlanetData == 0 && hostTables) {
    const Answer a = prompter.messageBox("Save ships, starbases & planets?",
                                         {.icon = Icon::Question, .buttons = Buttons::YesNo});
    if (a == Answer::Yes) {
      // The three files are replaced together, or each is left as it was.
      SaveTogether together(prompter);
      WritePlanetData(prompter, g, 0);
      WriteShipData(prompter, g, 0);
      WriteStarbaseData(prompter, g, 0);
      together.commit();
    }
  }
  g.planetDataSource = {};
  g.starbaseSource = {};
  g.shipSource = {};
  // The role's tables are read again: what the host did not save is gone.
  g.edited.clearRoleTables();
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
