// The editing commands registered on a stand-in main window that holds the host's info bar.
#pragma once

#include <QWidget>

#include "platform/command_ids.h"
#include "platform/command_table.h"
#include "platform/profile.h"
#include "selection_fixture.h"
#include "starmap/app_services.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/qt_editing_commands.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"

namespace vt::test {

// Made first, so that the application exists before the fixture's widgets.
struct WithTestApp {
  WithTestApp() { TestApp(); }
};

struct EditingFixture : WithTestApp, MapFixture {
  explicit EditingFixture(int role = 0) {
    // The main window's info bar shows the selection on a refresh.
    window.onRefreshInfoBar = [this] {
      if (bar) bar->command(kRefreshCommand);
    };
    bar = new InfoBarDialog(map, window, role, &mainWindow);
    window.repaints = 0;
    RegisterEditingCommands(commands, app);
  }

  // Selects planet id (placed at X, Y) as a click would.
  void select(int id, std::uint16_t X, std::uint16_t Y, const std::string& name = "Alpha") {
    place(id, X, Y, name);
    map.BarInfo.planet = planet(id);
    map.BarInfo.bOK = 1;
    bar->command(kRefreshCommand);
  }

  QWidget mainWindow;
  FakePrompter prompter;
  FakeHelp help;
  Profile ini{"unused.ini"};
  FakeClipboard clipboard;
  FakeFileDialogs fileDialogs{prompter};
  WindowRegistry windows;
  International intl;
  AppServices app{map, window, prompter, help, ini, intl, clipboard, fileDialogs, windows, &mainWindow};
  CommandTable commands;
  InfoBarDialog* bar = nullptr;
};

}  // namespace vt::test
