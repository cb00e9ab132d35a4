// The two menu bars of the main window and its accelerator keys, as tables of command ids.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/command_ids.h"

namespace vt {

// The popups of one menu bar ("ZodiMenu" for the host, "PlayerMenu" for the players).
struct MenuBarSet {
  QList<QMenu*> popups;
  std::map<int, QAction*> items;  // command id to its item
};

// Builds the host's or the players' popups as children of owner; every item triggers
// dispatch with its command id.
MenuBarSet BuildMenuBar(QWidget* owner, bool host, const std::function<void(int)>& dispatch);

// The Undo and Redo items (host only) name the step each would take ("&Undo spiral galaxy")
// and are grayed when there is none (an empty label).
void ShowHistoryItems(const MenuBarSet& set, const std::string& undoLabel, const std::string& redoLabel);

struct Accelerator {
  QKeySequence key;
  int id;
};
// The accelerator table: character keys in both cases as listed, function keys, Insert, and
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z for undo and redo.
const std::vector<Accelerator>& AcceleratorTable();

}  // namespace vt
