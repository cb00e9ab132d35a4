// The demo game written to a temporary directory and the main window on it, with the fakes
// of the desktop's services in place of the real ones.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "demo/demo_game.h"
#include "shell/main_window.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_prompter.h"
#include "support/fake_sound.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt::test {

class MainWindowOnDemoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  }

  // Settings lines appended to the demo's VORTANIS.INI before loading.
  void addSettings(const std::string& lines) {
    std::ofstream(dir / "VORTANIS.INI", std::ios::app) << lines;
  }

  // The settings of a start at zoom 9 in the role (0 the host, 1 to 11 a player).
  void startAs(int role) {
    addSettings("[Program settings]\nZoom factor=9\nPlayer=" + std::to_string(role) + "\n");
  }

  // A fresh session and main window on the game, not loaded yet.
  MainWindow& makeWindow() {
    session = std::make_unique<Session>("VORTANIS.INI", dir.path());
    window = std::make_unique<MainWindow>(*session, prompter, help, sound, clipboard, fileDialogs);
    return *window;
  }

  // A fresh main window, loaded.
  MainWindow& loadWindow() {
    MainWindow& w = makeWindow();
    EXPECT_TRUE(w.load());
    return w;
  }

  TempDir dir;
  FakePrompter prompter;
  FakeHelp help;
  FakeSound sound;
  FakeClipboard clipboard;
  FakeFileDialogs fileDialogs{prompter};
  std::unique_ptr<Session> session;
  std::unique_ptr<MainWindow> window;
};

}  // namespace vt::test
