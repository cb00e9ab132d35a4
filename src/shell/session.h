// One run of the program: the star map state, the settings file and the steps of loading,
// changing role and stopping that need no window.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "lib/app_names.h"
#include "lib/intl.h"
#include "platform/profile.h"
#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr int kFirstRunHelpContext = 7;
inline constexpr int kFirstRunZoom = 9;

struct Session {
  // iniFile: the settings file (a bare name is taken in the main directory); mainDir: the
  // game's main directory (empty: the working directory).
  explicit Session(const std::string& iniFile = "VORTANIS.INI",
                   const std::filesystem::path& mainDir = {});

  StarMap map;
  Profile ini;
  International intl;
  bool firstRun = false;
  std::array<bool, 12> roles{};  // roles whose planet data file is there
};

// Reads the role directories, the view, save and display settings and the map font.
// A zoom of -1 marks the first run: firstRun is set and the zoom becomes 9.
void ReadSessionSettings(Session& s);

// Warns when the settings file is there but cannot be read ("Cannot open <path>", with the
// reason where it is too large): the program then runs on the defaults.
void WarnUnreadableSettings(Prompter& prompter, const Session& s);

inline constexpr const char* szCannotReadGalaxy = "Cannot read Novarch main file(s).";
inline constexpr const char* szInvertedRange =
    "The galaxy range stored in XYPLAN.DAT is inverted.\n"
    "The standard range 1000 to 3000 is used in x and y.";

// Reads the galaxy and the static game files; false (after the system-modal stop message
// "Cannot read Novarch main file(s).", with a second line "Cannot open <path>" naming the
// file) when one is missing. An inverted stored range is reported with szInvertedRange.
// Then clamps the view's offsets, read with the settings, into the galaxy range.
bool ReadGalaxy(Prompter& prompter, Session& s);

// What a glance at a game's main directory finds: the galaxy name, or the message that
// reading its main files would give ("Cannot read Novarch main file(s).\nCannot open <path>").
struct GameProbe {
  bool readable = false;
  std::string galaxyName = {};
  std::string problem = {};
};
GameProbe ProbeGame(const std::filesystem::path& mainDir);

// Finds which roles have planet data and picks the starting one from the stored "Player".
int ChooseStartingRole(Session& s);

// Reads the planet data, starbases, turn and ships of the role; none of them counts as edited.
void ReadRoleFiles(Prompter& prompter, Session& s, int role);

// The change of role without its windows: leaving the host asks "Save ships, starbases &
// planets?" when at least one of the host's tables was read, and on Yes saves those, each
// to the file it was read from; then the new role, its turn, the stored "Player", and its
// planet data, starbases and ships, none of them counting as edited. rescan runs between
// reading the turn and the tables, where the message scan and the map script belong.
void ChangeRole(Prompter& prompter, Session& s, int newRole, const std::function<void()>& rescan);

// The five settings written at exit.
void WriteExitSettings(Session& s);

}  // namespace vt
