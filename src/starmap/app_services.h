// What the application lends to the commands and windows of every subsystem.
#pragma once

#include "platform/clipboard.h"
#include "lib/intl.h"
#include "platform/command_table.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "platform/prompter.h"
#include "starmap/map_window.h"
#include "starmap/star_map.h"

class QWidget;

namespace vt {

// One per main window; every member outlives the commands registered with it.
struct AppServices {
  StarMap& map;
  MapWindow& window;      // scroll bars, repaints, posted commands, the info bar
  Prompter& prompter;
  Help& help;
  Profile& ini;           // the settings file
  const International& intl;  // date and number conventions, read once at start-up
  Clipboard& clipboard;
  FileDialogs& fileDialogs;  // open and save dialogs
  WindowRegistry& windows;  // the open modeless windows
  QWidget* parent;        // owner of the dialogs the commands open
};

}  // namespace vt
