// The program's INI settings: role directories, view and save settings, the stored role.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/game_state.h"
#include "platform/profile.h"

namespace vt {

inline constexpr const char* szIniFile = "VORTANIS.INI";  // replaced by the command line
inline constexpr const char* szPlayerDirSection = "Player directories";
inline constexpr const char* szOptionsSection = "Program settings";
inline constexpr const char* szScriptSection = "Message scanner";

inline constexpr const char* szPlayerDirKey = "Player %d";  // players 1 to 11
inline constexpr const char* szZodiDirKey = "Zodi";
inline constexpr const char* szZoomKey = "Zoom factor";
inline constexpr const char* szXOffsetKey = "X Offset";
inline constexpr const char* szYOffsetKey = "Y Offset";
inline constexpr const char* szSaveFlagsKey = "Save flags";
inline constexpr const char* szDisplayFlagsKey = "Display flags";
inline constexpr const char* szPlayerKey = "Player";

inline constexpr std::uint16_t kDefaultDisplayFlags = 0x6c00;
inline constexpr std::uint16_t kAllSaveFlags = 0xFFFF;  // "Save &all", stored as -1

// The view settings kept between runs; iZoom -1 marks the first run. The display flags
// iStat live here until the map view takes them over.
struct ProgramSettings {
  int iZoom = -1;
  std::int32_t xOffset = 1000;
  std::int32_t yOffset = 1000;
  std::uint16_t iStat = kDefaultDisplayFlags;
};

// The settings file that a command line names, found as the game's files are (GameDir:
// the name as given, else in any case). Nothing when there is no such file or it is not a
// file (a directory), with the reason in problem: a settings file that is named must be there,
// unlike the default one, whose every key has its default.
std::optional<std::filesystem::path> FindNamedSettings(std::string_view name, std::string* problem);

// The INI key of a role's directory: "Zodi" for the host (0), "Player n" for player n.
std::string PlayerDirKey(int player);

// Reads the role directories into game.dirs, each as stored, and the view, save and
// display settings; every missing key keeps its default.
void ReadSettings(const Profile& ini, GameState& game, ProgramSettings& settings);

// Writes "Display flags", "X Offset", "Y Offset", "Save flags" and "Zoom factor" as at
// exit. Returns false when one of them could not be written.
bool WriteExitSettings(Profile& ini, const GameState& game, const ProgramSettings& settings);

// The role stored at the last change of role; -1 when none is stored.
int ReadStoredPlayer(const Profile& ini);
bool WriteStoredPlayer(Profile& ini, int player);

// A directory as typed in the Directories dialog: leading blanks skipped; empty stays
// empty; a separator appended when it does not end with one.
std::string NormalizeDirectory(std::string_view typed);

// Stores a typed directory of role player (0 host, 1 to 11) in game.dirs and in the INI.
// Returns false for a role outside 0 to 11 or when the INI could not be written.
bool WritePlayerDirectory(Profile& ini, GameState& game, int player, std::string_view typed);

}  // namespace vt
