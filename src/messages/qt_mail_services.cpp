// The services of the message windows.
#include "messages/qt_mail_services.h"

namespace vt {

std::filesystem::path PlayerDirectory(const GameState& game, int player) {
  if (player < 1 || player > kNumRaces) return game.dir.path(game.dirs.szZodiDir);
  return game.dir.path(game.dirs.szPlayerDir[static_cast<std::size_t>(player - 1)]);
}

}  // namespace vt
