// The main window: menus, accelerators, scroll bars, the map with its info bar, and the one
// dispatchCommand that carries out every command.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/command_table.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/sound.h"
#include "shell/qt_menus.h"
#include "shell/session.h"
#include "starmap/map_window.h"

namespace vt {

class InfoBarDialog;
class MapWidget;
class TurnWatcher;

class MainWindow final : public QMainWindow, public MapWindow {
  Q_OBJECT

 public:
  MainWindow(Session& session, Prompter& prompter, Help& help, Sound& sound, Clipboard& clipboard,
             FileDialogs& fileDialogs);
  ~MainWindow() override;

  // The loading sequence; false when the program cannot go on (no galaxy), after its message.
  bool load();

  // Takes the directory of another game to open once this window has been left (File >
  // Open game... and the recent games); without it those items do nothing.
  std::function<void(const std::filesystem::path&)> onOpenGame;

  // Carries out a menu or accelerator command; ids of no command do nothing. lParam as
  // CommandTable::dispatch takes it.
  void dispatchCommand(int id, int lParam = 0);
  // The commands and the open modeless windows, for the subsystems' windows.
  const CommandTable& commands() const { return commands_; }
  WindowRegistry& windows() { return windows_; }

  // MapWindow
  Size mapAreaTwips() const override;
  void moveCursorTo(Point logical) override;
  void updateScrollBars() override;
  void repaintMap() override;
  void postCommand(int id) override;
  void refreshInfoBar() override;

  Session& session() const { return session_; }
  MapWidget* mapWidget() const { return map_; }
  TurnWatcher* turnWatcher() const { return turnWatcher_; }
  InfoBarDialog* infoBar() const { return infoBar_; }
  const MenuBarSet& menus(bool host) const { return host ? hostMenus_ : playerMenus_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void registerCommands();
  void changeRole(int role);
  void showRoleMenus();
  void setUpRoleItems();
  void createInfoBar();
  void copyToClipboard();
  void runSave();
  // The Undo and Redo items as the galaxy history stands.
  void showHistoryItems();
  // The galaxy name typed in the host's info bar; nothing in a player's role.
  std::optional<std::string> typedGalaxyName() const;
  // A typed galaxy name other than the records' makes the galaxy edited.
  void noteTypedGalaxyName();
  // On leaving with edited tables asks once whether to save them: Yes saves them (false
  // when that failed), No leaves them, Cancel gives false. True at once when nothing is edited.
  bool offerToSaveEdits();
  // Leaving the game, on exit or for another game: the edits offered for saving, the
  // composer's text written, the exit settings stored. False when the user stays.
  bool leave();
  // Opens the game in dir through onOpenGame, after leaving this one; a directory
  // without a readable game is refused with the reason, and this game stays.
  void openGame(const std::filesystem::path& dir);
  // The recent games' items of File, as the list stands now.
  void showRecentGames();
  void runDirectories();
  void watchRoleFiles();
  void offerReload(const QString& name);

  // Scrolling, the mouse and the keys on the map (qt_main_input.cpp).
  void connectMapInput();
  void horizontalScrolled(int value);
  void verticalScrolled(int value);
  void leftPressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void rightDragged(QPoint pixel, Qt::MouseButtons buttons);
  void doubleClicked(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void wheelTurned(QPoint pixel, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  void zoomAround(QPoint pixel, int newZoom);
  // Scrolls by lines of the keys and the wheel (dx to the right, dy up).
  void scrollLines(int dx, int dy);
  // Brings the galaxy's top left corner to the view's top left.
  void goHome();

  Session& session_;
  StarMap& map_state_;
  Prompter& prompter_;
  Help& help_;
  Sound& sound_;
  Clipboard& clipboard_;
  FileDialogs& fileDialogs_;
  CommandTable commands_;
  WindowRegistry windows_;
  MenuBarSet hostMenus_;
  MenuBarSet playerMenus_;
  MapWidget* map_ = nullptr;
  QScrollBar* hScroll_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  QWidget* infoSlot_ = nullptr;
  InfoBarDialog* infoBar_ = nullptr;  // hDlgInfo
  TurnWatcher* turnWatcher_ = nullptr;  // a new turn unpacked while the program runs
  std::unique_ptr<QPrinter> printer_;  // the printer chosen in the setup, kept for the run
  QFont messageFont_;                  // the fixed-pitch face of the message windows
  bool buttonFlag_ = true;             // bButtonFlag: armed for one left click while dragging
  int clickCounter_ = 0;               // steps through ships on one spot
  bool settingScroll_ = false;
  int wheelLines_ = 0;  // wheel angle not yet scrolled, in eighths of a degree
  int wheelZoom_ = 0;   // the same with Ctrl held, not yet zoomed
  bool exited_ = false;
  std::vector<std::filesystem::path> recentGames_;  // behind the recent games' items
};

}  // namespace vt
