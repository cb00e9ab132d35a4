// The games opened last, kept in the user's own settings (never in a game's directory).
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace vt {

inline constexpr std::size_t kMaxRecentGames = 8;

struct RecentGame {
  std::filesystem::path dir;
  std::string galaxyName;  // read from the game's files when the list is asked for
  bool missing = false;    // its main files cannot be read: it cannot be opened
};

// The remembered games, newest first.
std::vector<RecentGame> RecentGames();
// Puts the game's directory at the top of the list (moving it there when it is listed
// already) and keeps the newest eight.
void RememberGame(const std::filesystem::path& dir);
// How a game is listed: "<galaxy name> - <path>", or "<path> (missing)".
QString RecentGameText(const RecentGame& game);

}  // namespace vt
