// The commands of the main window by id, and the modeless windows open beside it.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace vt {

// Menu and accelerator commands: each subsystem adds handlers for its ids. A command is live
// exactly when it has a handler; dispatching an id without one does nothing.
class CommandTable {
 public:
  using Handler = std::function<void()>;

  // Sets the handler of id, replacing one added before.
  void add(int id, Handler handler);
  bool contains(int id) const { return handlers_.contains(id); }
  // Runs the handler of id; false when id has none. lParam is the command's parameter,
  // which its handler reads with lParam(): 0 for the menus and keys, 1 where the map's
  // double click opens a view.
  bool dispatch(int id, int lParam = 0) const;
  int lParam() const { return lParam_; }

 private:
  std::map<int, Handler> handlers_;
  mutable int lParam_ = 0;  // of the command being carried out
};

// A window that stays open beside the main window (message reader and composer, script
// windows). It registers itself when it opens and removes itself when it is destroyed.
class ModelessWindow {
 public:
  virtual ~ModelessWindow() = default;
  // kRefreshCommand: reload for the role now current.
  virtual void command(int id) = 0;
  // Closes the window, keeping what it must keep as a user's close would.
  virtual void closeWindow() = 0;
  // Whether opening the Directories dialog closes it (the message windows do: the files
  // they show belong to the directories about to change).
  virtual bool closesForDirectories() const = 0;
  // Leaving the program: closes the window as closeWindow does; false when it stays open
  // because the user chose to keep what it could not save, which keeps the program running.
  virtual bool closeForExit() {
    closeWindow();
    return true;
  }
  // Text placed from outside at the caret of the window's editor, replacing its selection
  // (the map coordinates a click gives the script windows). Windows without one ignore it.
  virtual void insertText(std::string_view) {}
};

class WindowRegistry {
 public:
  void add(ModelessWindow& window);
  void remove(ModelessWindow& window);
  bool empty() const { return windows_.empty(); }

  // Sends id to every open window, in the order they opened.
  void sendToAll(int id) const;
  // Closes every window that closesForDirectories().
  void closeForDirectories();
  // Closes every window for leaving the program; false when one stays open.
  bool closeForExit();
  // Gives text to every open window, in the order they opened.
  void insertText(std::string_view text) const;

 private:
  std::vector<ModelessWindow*> windows_;
};

}  // namespace vt
