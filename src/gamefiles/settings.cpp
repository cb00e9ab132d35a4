// The program's INI settings: role directories, view and save settings, the stored role.
#include "gamefiles/settings.h"

#include <system_error>

namespace vt {

namespace {

// Player n is kept at index n - 1, so player 11 uses entry 10. The number is not checked here:
// callers must pass 0 to kNumRaces.
std::string& roleDir(GameState& game, int player) {
  return player == 0 ? game.dirs.szZodiDir
                     : game.dirs.szPlayerDir[static_cast<std::size_t>(player - 1)];
}

// The signed value of the low 16 bits, as the 16-bit program wrote its "%d".
int signed16(std::int64_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

}  // namespace

std::optional<std::filesystem::path> FindNamedSettings(std::string_view name, std::string* problem) {
  const auto found = GameDir{}.find(name);
  std::error_code ec;
  // The error_code overload makes a failed status query count as "not a file" instead of throwing.
  if (found && std::filesystem::is_regular_file(*found, ec)) return found;
  if (problem) {
    *problem = "The settings file " + std::string(name) +
               (found ? " is not a file." : " does not exist.");
  }
  return std::nullopt;
}

// ReadSettings and WritePlayerDirectory both build their keys here, so a stored directory is found
// again at the next start.
std::string PlayerDirKey(int player) {
  return player == 0 ? std::string(szZodiDirKey) : "Player " + std::to_string(player);
}

void ReadSettings(const Profile& ini, GameState& game, ProgramSettings& settings) {
  // Paths are kept whole: unlike the DOS original, directories here may be long.
  for (int player = 0; player <= kNumRaces; ++player) {
    roleDir(game, player) = ini.getString(szPlayerDirSection, PlayerDirKey(player), "");
  }
  settings.iZoom = ini.getInt(szOptionsSection, szZoomKey, -1);
  settings.xOffset = ini.getInt(szOptionsSection, szXOffsetKey, 1000);
  settings.yOffset = ini.getInt(szOptionsSection, szYOffsetKey, 1000);
  // 16-bit values: a stored -1 is every save flag.
  game.fSave = static_cast<std::uint16_t>(ini.getInt(szOptionsSection, szSaveFlagsKey, kSavePlanets));
  settings.iStat = static_cast<std::uint16_t>(
      ini.getInt(szOptionsSection, szDisplayFlagsKey, kDefaultDisplayFlags));
}

bool WriteExitSettings(Profile& ini, const GameState& game, const ProgramSettings& settings) {
  const auto put = [&](const char* key, int value) {
    return ini.writeString(szOptionsSection, key, std::to_string(value));
  };
  bool ok = put(szDisplayFlagsKey, settings.iStat);
  // put stands left of && so that the remaining keys are still written after one has failed.
  ok = put(szXOffsetKey, signed16(settings.xOffset)) && ok;
  ok = put(szYOffsetKey, signed16(settings.yOffset)) && ok;
  // kAllSaveFlags (0xFFFF) goes out as -1; the unsigned 16-bit cast in ReadSettings turns it back
  // into 0xFFFF.
  ok = put(szSaveFlagsKey, signed16(game.fSave)) && ok;
  ok = put(szZoomKey, settings.iZoom) && ok;
  return ok;
}

// The number comes back without a range check, so a stored 99 is returned as 99.
int ReadStoredPlayer(const Profile& ini) { return ini.getInt(szOptionsSection, szPlayerKey, -1); }

bool WriteStoredPlayer(Profile& ini, int player) {
  return ini.writeString(szOptionsSection, szPlayerKey, std::to_string(player));
}

std::string NormalizeDirectory(std::string_view typed) {
  const auto start = typed.find_first_not_of(' ');
  // Text of blanks alone ends here too, so dir is never empty when back() is called.
  if (start == std::string_view::npos) return {};
  std::string dir(typed.substr(start));
  // Either separator is accepted as typed: "games" becomes "games/", while "games\" stays
  // unchanged.
  if (dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir;
}

bool WritePlayerDirectory(Profile& ini, GameState& game, int player, std::string_view typed) {
  // Must come before roleDir, which would index outside szPlayerDir for such a number.
  if (player < 0 || player > kNumRaces) return false;
  std::string& dir = roleDir(game, player);
  dir = NormalizeDirectory(typed);
  // game.dirs already holds the new directory at this point, and keeps it for this run even when
  // the write fails.
  return ini.writeString(szPlayerDirSection, PlayerDirKey(player), dir);
}

}  // namespace vt
