// Opens games in main windows: the one the program starts with, one chosen in the start
// window when there is none, and the next one chosen from File.
#pragma once

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/sound.h"
#include "shell/main_window.h"
#include "shell/session.h"
#include "shell/start_dialog.h"

namespace vt {

// What every game's window is given; the sounds are looked for in the game's directory.
struct DesktopServices {
  Prompter& prompter;
  Help& help;
  Clipboard& clipboard;
  FileDialogs& fileDialogs;
  std::function<std::unique_ptr<Sound>(const std::filesystem::path& mainDir)> makeSound;
};

class GameLauncher {
 public:
  // iniFile: the settings file of every game, a bare name taken in the game's directory.
  GameLauncher(std::string iniFile, DesktopServices services);
  ~GameLauncher();

  // Opens the game in mainDir (empty: the working directory, as the program always did);
  // when its main files cannot be read, shows the start window instead, saying why.
  void start(const std::filesystem::path& mainDir);

  MainWindow* window() const { return game_ ? game_->window.get() : nullptr; }
  StartDialog* startWindow() const { return startWindow_; }

 private:
  struct Game {
    std::unique_ptr<Session> session;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<MainWindow> window;
  };

  // Loads the game into a fresh main window and shows it in place of the one before, or
  // the start window when loading fails. A game opened remains the newest recent one.
  void open(const std::filesystem::path& mainDir);
  void showStartWindow(const std::string& problem);

  std::string iniFile_;
  DesktopServices services_;
  std::unique_ptr<Game> game_;
  QPointer<StartDialog> startWindow_;
};

}  // namespace vt
