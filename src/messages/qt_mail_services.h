// What the message windows borrow from the main window.
#pragma once

#include <QFont>

#include <functional>

#include "gamefiles/game_state.h"
#include "platform/clipboard.h"
#include "platform/command_table.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr const char* szNotForHost = "This command is not available for the host.";
inline constexpr int kMessageTypingLimit = 714;

struct MailServices {
  GameState& game;            // role, directories, race names, turn
  Prompter& prompter;
  Help& help;
  Clipboard& clipboard;
  FileDialogs& fileDialogs;
  WindowRegistry& windows;    // the windows register here while open
  std::function<void(int)> postCommand;  // a command queued for the main window (98: the composer)
  const QFont& font;          // the fixed-pitch message font
};

// The directory of a player's files, as the file dialogs start in it.
std::filesystem::path PlayerDirectory(const GameState& game, int player);

}  // namespace vt
