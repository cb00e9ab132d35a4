// The main window: loading sequence, menus and accelerators, role changes, the commands.
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "captains_log/qt_captains_log_commands.h"
#include "gamefiles/galaxy_files.h"
#include "gamefiles/settings.h"
#include "generators/qt_generator_commands.h"
#include "lib/utf8_path.h"
#include "messages/qt_message_commands.h"
#include "platform/command_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_fonts.h"
#include "printing/qt_print_commands.h"
#include "scripts/map_scripts.h"
#include "scripts/message_scanner.h"
#include "scripts/qt_script_commands.h"
#include "shell/about_dialog.h"
#include "shell/clipboard_viewer.h"
#include "shell/directories_dialog.h"
#include "shell/qt_recent_games.h"
#include "shell/qt_turn_watcher.h"
#include "shell/race_names_dialog.h"
#include "shell/roles.h"
#include "shell/save_dialog.h"
#include "shell/save_sequence.h"
#include "specs/qt_specs_commands.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/map_widget.h"
#include "starmap/qt_editing_commands.h"
#include "starmap/qt_starmap_commands.h"
#include "starmap/xymap.h"
#include "views/qt_view_commands.h"

namespace vt {

namespace {

// Ties one session to a window: menu items, accelerators and posted ids end in dispatchCommand,
// which looks them up in a single command table. The constructor builds the table, both menu bars
// and the map; load() then reads the game and creates the info bar, so that bar is null until
// then. A change of role, and likewise a reload, goes through changeRole, which rereads the role
// and rebuilds what depends on it. Closing the window and opening another game both pass through
// leave(), where the user can still refuse.
constexpr const char* kStartSound = "aye_sir.wav";
constexpr const char* kReadySound = "transp.wav";

}  // namespace

// Only references are kept, so the session and the services must outlive the window. map_state_ is
// the session's own map, not a copy: what the commands change is what the session holds.
MainWindow::MainWindow(Session& session, Prompter& prompter, Help& help, Sound& sound,
                       Clipboard& clipboard, FileDialogs& fileDialogs)
    : session_(session),
      map_state_(session.map),
      prompter_(prompter),
      help_(help),
      sound_(sound),
      clipboard_(clipboard),
      fileDialogs_(fileDialogs) {
  setWindowTitle(QString::fromUtf8(szAppDescr.data(), static_cast<qsizetype>(szAppDescr.size())));
  // The table is filled before the menus are built, because the loop below grays each item whose
  // id has no handler yet.
  registerCommands();
  turnWatcher_ = new TurnWatcher(this);
  connect(turnWatcher_, &TurnWatcher::changed, this, &MainWindow::offerReload);
  const auto dispatch = [this](int id) { dispatchCommand(id); };
  hostMenus_ = BuildMenuBar(this, true, dispatch);
  playerMenus_ = BuildMenuBar(this, false, dispatch);
  // Items of commands without a handler are offered grayed.
  for (const MenuBarSet* set : {&hostMenus_, &playerMenus_}) {
    for (const auto& [id, action] : set->items) {
      if (!commands_.contains(id)) action->setEnabled(false);
    }
  }
  showHistoryItems();
  // The recent games are read from their files each time File opens.
  for (const MenuBarSet* set : {&hostMenus_, &playerMenus_}) {
    // This relies on File being the first popup of both bars.
    connect(set->popups.front(), &QMenu::aboutToShow, this, &MainWindow::showRecentGames);
  }
  for (const Accelerator& a : AcceleratorTable()) {
    auto* shortcut = new QShortcut(a.key, this);
    const int id = a.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { dispatchCommand(id); });
  }

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // An initially empty holder above the map. createInfoBar puts each new bar into its layout, so
  // the map and scroll bars stay untouched when the bar is replaced.
  infoSlot_ = new QWidget(central);
  auto* slotLayout = new QVBoxLayout(infoSlot_);
  slotLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(infoSlot_);
  auto* grid = new QGridLayout();
  grid->setSpacing(0);
  map_ = new MapWidget(map_state_, central);
  hScroll_ = new QScrollBar(Qt::Horizontal, central);
  vScroll_ = new QScrollBar(Qt::Vertical, central);
  grid->addWidget(map_, 0, 0);
  grid->addWidget(vScroll_, 0, 1);
  grid->addWidget(hScroll_, 1, 0);
  column->addLayout(grid, 1);
  setCentralWidget(central);

  connectMapInput();
  resize(1200, 850);
}

// Members such as windows_ are destroyed before the QWidget base deletes its children, so dialogs
// left to the base would outlive the registry they report to.
MainWindow::~MainWindow() {
  // Modeless windows leave the window registry when they are destroyed: they go first,
  // while the registry is still there.
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::registerCommands() {
  commands_.add(kExitCommand, [this] { close(); });
  commands_.add(kRaceNamesCommand, [this] {
    RaceNames& names = map_state_.game.szRaceNames;
    // The names are edited in place, so a copy is taken to compare with afterwards. Closing the
    // dialog with nothing changed leaves the races unedited and raises no question about saving.
    const RaceNames before = names;
    RaceNamesDialog dialog(names, this);
    dialog.exec();
    if (names != before) map_state_.game.edited.races = true;
  });
  commands_.add(kAboutCommand, [this] {
    AboutDialog dialog(this);
    dialog.exec();
  });
  commands_.add(kSaveCommand, [this] { runSave(); });
  commands_.add(kOpenGameCommand, [this] {
    const auto dir = fileDialogs_.directory({.title = "Open game directory"});
    if (dir) openGame(*dir);
  });
  for (std::size_t k = 0; k < kMaxRecentGames; ++k) {
    commands_.add(kRecentGameCommand + static_cast<int>(k), [this, k] {
      // recentGames_ stays empty until File is first opened, and a missing game is held as an
      // empty path; in both cases the command does nothing.
      if (k < recentGames_.size() && !recentGames_[k].empty()) openGame(recentGames_[k]);
    });
  }
  commands_.add(kCopyMapCommand, [this] { copyToClipboard(); });
  commands_.add(kDirectoriesCommand, [this] { runDirectories(); });
  commands_.add(kClipboardViewerCommand, [this] { StartClipboardViewer(prompter_); });
  commands_.add(kHelpCommand, [this] { help_.showIndex(); });
  // Role 0 is the host, 1 to 11 are the players. The role is the distance from kRoleCommand, so
  // these twelve ids must stay consecutive.
  for (int role = 0; role <= 11; ++role) commands_.add(kRoleCommand + role, [this, role] { changeRole(role); });
  // This is a local, gone when the method returns: a handler that needs it later has to hold a
  // copy, not a reference.
  const AppServices app{map_state_, *this,        prompter_, help_,    session_.ini,
                        session_.intl, clipboard_, fileDialogs_, windows_, this};
  RegisterStarmapCommands(commands_, app);
  RegisterSpecsCommands(commands_, app);
  RegisterEditingCommands(commands_, app);
  RegisterGeneratorCommands(commands_, app);
  // Registration runs in the constructor, while printer_ is still null and messageFont_ is a
  // default font; load() fills both later.
  RegisterPrintCommands(commands_, app, printer_);
  RegisterCaptainsLogCommands(commands_, app);
  RegisterMessageCommands(commands_, app, messageFont_);
  RegisterViewCommands(commands_, app);
  RegisterScriptCommands(commands_, app, messageFont_);
}

bool MainWindow::load() {
  // Override cursors stack, so each way out of this method has to restore this one exactly once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sound_.play(kStartSound);
  messageFont_ = LoadMessageFont(prompter_, QString::fromStdString(Utf8FromPath(map_state_.game.dir.base())));
  ReadSessionSettings(session_);
  WarnUnreadableSettings(prompter_, session_);
  if (session_.firstRun) {
    help_.showContext(kFirstRunHelpContext);
    prompter_.messageBox("Read the introduction, then press OK", {.icon = Icon::None});
  }
  if (!ReadGalaxy(prompter_, session_)) {
    QApplication::restoreOverrideCursor();
    return false;
  }
  // The role is stored before the items, menus and info bar are set up, since all three read it
  // from the game state.
  map_state_.game.iPlanetData = ChooseStartingRole(session_);
  setUpRoleItems();
  ReadRoleFiles(prompter_, session_, map_state_.game.iPlanetData);
  showRoleMenus();
  createInfoBar();
  ScanMessages(prompter_, map_state_.game, session_.ini, szScriptSection);
  LoadMapScript(prompter_, map_state_);
  updateScrollBars();
  session_.intl = SetInternational();
  sound_.play(kReadySound);
  // Pulling coincident planets apart moves them in x: the checksum difference starts with it,
  // so that a save writes the x-sum the galaxy was read with.
  const std::int32_t move = OrderPlanetNames(map_state_.game);
  // The reset has to come before dx is set, or it would wipe out the move.
  map_state_.BarInfo = INFO_BAR_DATA{};
  map_state_.BarInfo.dx = move;
  ReadDefaultPrinterSheet(map_state_, printer_);
  watchRoleFiles();
  QApplication::restoreOverrideCursor();
  map_->setCursor(CircleCursor());
  return true;
}

void MainWindow::setUpRoleItems() {
  const GameState& g = map_state_.game;
  // Both sets are updated, not just the visible one, because the next role may show the other bar.
  for (const MenuBarSet* set : {&hostMenus_, &playerMenus_}) {
    for (int role = 0; role <= 11; ++role) {
      QAction* item = set->items.at(kRoleCommand + role);
      if (role > 0) item->setText(GameToQString(g.raceNames(role)[1]));
      item->setEnabled(session_.roles[static_cast<std::size_t>(role)]);
      // Only the current role carries a mark; the others show no empty box beside them.
      item->setCheckable(role == g.iPlanetData);
      item->setChecked(role == g.iPlanetData);
    }
  }
}

void MainWindow::showRoleMenus() {
  QMenuBar* bar = menuBar();
  // QMenuBar::clear takes the menus off the bar without deleting them, so the same popups can
  // return at a later change of role.
  bar->clear();
  for (QMenu* popup : (map_state_.game.iPlanetData == 0 ? hostMenus_ : playerMenus_).popups) {
    bar->addMenu(popup);
  }
}

void MainWindow::createInfoBar() {
  // On the first call the pointer is null and the delete does nothing. Later the old bar dies at
  // once, along with any text typed in it, so this must not be reached from one of the bar's own
  // handlers.
  delete infoBar_;
  infoBar_ = new InfoBarDialog(map_state_, *this, map_state_.game.iPlanetData, infoSlot_);
  infoSlot_->layout()->addWidget(infoBar_);
  infoBar_->show();
  infoBar_->command(kRefreshCommand);
}

// The steps after ChangeRole take the role from the game state, not from the argument. They run
// once its tables are in place: first the items, info bar and menus, then the refresh of open
// windows and the map, and last the watch on the files of the role now current.
void MainWindow::changeRole(int role) {
  if (role < 0 || role > 11) return;
  noteTypedGalaxyName();  // the info bar is made anew and puts a typed name into the records
  const TurnWatcher::Pause quiet(*turnWatcher_);  // leaving the host may save its files
  // The new role's messages are scanned and its map script loaded before its tables.
  ChangeRole(prompter_, session_, role, [this] {
    ScanMessages(prompter_, map_state_.game, session_.ini, szScriptSection);
    LoadMapScript(prompter_, map_state_);
  });
  setUpRoleItems();
  createInfoBar();
  showRoleMenus();
  windows_.sendToAll(kRefreshCommand);
  map_->setFocus();
  repaintMap();
  watchRoleFiles();
}

void MainWindow::watchRoleFiles() {
  const GameState& g = map_state_.game;
  turnWatcher_->watch(g.dir, TurnFiles(g, g.iPlanetData));
}

// A reload is the change of role to the current role: the host is asked about its edits
// there. The question waits while a dialog is open, since a dialog works on the tables.
void MainWindow::offerReload(const QString& name) {
  if (QApplication::activeModalWidget() != nullptr) {
    turnWatcher_->checkLater();
    return;
  }
  // Asked once per change, whatever the answer; what arrives meanwhile is part of it.
  const TurnWatcher::Pause asking(*turnWatcher_);
  const std::string question = name.toStdString() +
                               " has changed on disk: a new turn may have arrived.\n"
                               "Reload the files of this role?";
  if (prompter_.messageBox(question, {.icon = Icon::Question, .buttons = Buttons::YesNo}) ==
      Answer::Yes) {
    changeRole(map_state_.game.iPlanetData);
  }
}

// The window is still used after the handler returns, so no command may destroy it synchronously.
void MainWindow::dispatchCommand(int id, int lParam) {
  commands_.dispatch(id, lParam);
  // Every galaxy edit and every undo is a command: the items follow the history here.
  showHistoryItems();
}

void MainWindow::showHistoryItems() {
  const GalaxyHistory& history = map_state_.galaxyHistory;
  ShowHistoryItems(hostMenus_, history.undoLabel(), history.redoLabel());
}

void MainWindow::runSave() {
  // The dialog works on a copy of the flags, so cancelling leaves the stored choice as it was.
  std::uint16_t flags = map_state_.game.fSave;
  SaveDialog dialog(flags, this);
  if (dialog.exec() != QDialog::Accepted) return;
  map_state_.game.fSave = flags;
  RunSaveSequence(prompter_, map_state_, flags, [this] { RunChecksumCorrection(prompter_, map_state_, *this); },
                  typedGalaxyName());
}

std::optional<std::string> MainWindow::typedGalaxyName() const {
  // Before load() has made the bar, and in a player's role, there is no typed name to report.
  if (!infoBar_ || !infoBar_->isHost()) return std::nullopt;
  return infoBar_->galaxyName();
}

// A typed name lives only in the info bar until a save, so this must run before the edited flags
// are tested or the bar is replaced.
void MainWindow::noteTypedGalaxyName() {
  const std::optional<std::string> typed = typedGalaxyName();
  if (typed && *typed != GetGalaxyName(map_state_.game)) map_state_.game.edited.galaxy = true;
}

bool MainWindow::offerToSaveEdits() {
  noteTypedGalaxyName();
  if (!map_state_.game.edited.any()) return true;
  switch (prompter_.messageBox(szSaveBeforeLeaving, {.icon = Icon::Question, .buttons = Buttons::YesNoCancel})) {
    case Answer::Yes: {
      const TurnWatcher::Pause quiet(*turnWatcher_);  // the program's own writes are no new turn
      // The pause lasts until this return has finished the save. A failed save gives false, which
      // keeps the user in the game.
      return SaveEditedTables(prompter_, map_state_,
                              [this] { RunChecksumCorrection(prompter_, map_state_, *this); }, typedGalaxyName());
    }
    // The edited flags stay set, so if the composer then refuses to close, the next attempt to
    // leave asks again.
    case Answer::No: return true;
    // Cancel and any answer other than Yes or No count as staying.
    default: return false;
  }
}

void MainWindow::runDirectories() {
  windows_.closeForDirectories();
  DirectoriesDialog dialog(map_state_.game, session_.ini, prompter_, this);
  dialog.onAccepted = [this] {
    session_.roles = AvailableRoles(map_state_.game);
    setUpRoleItems();
    // The change is queued, so it starts from the event loop and not inside the dialog's callback.
    // A starting role of 3 posts kRoleCommand + 3, whose handler calls changeRole(3).
    postCommand(kRoleCommand + StartingRole(ReadStoredPlayer(session_.ini), session_.roles));
  };
  dialog.exec();
}

// Draws the whole galaxy, not just the part in view. The callback holds the picture by reference,
// so it has to run before setPicture returns.
void MainWindow::copyToClipboard() {
  const GalaxyPicture whole = WholeGalaxyPicture(map_state_);
  const bool copied =
      clipboard_.setPicture(whole.cx, whole.cy, [&](Canvas& canvas, std::uint32_t w, std::uint32_t h) {
        XYMap(canvas, map_state_, whole.view, w, h);
      });
  if (!copied) prompter_.warn("Can't create meta file");
}

Size MainWindow::mapAreaTwips() const { return map_->areaTwips(); }

void MainWindow::moveCursorTo(Point logical) {
  // QCursor works in screen coordinates, so the logical point goes first to map pixels and then to
  // global ones.
  QCursor::setPos(map_->mapToGlobal(map_->toPixel(logical)));
}

// Unlike update(), repaint() draws before it returns.
void MainWindow::repaintMap() { map_->repaint(); }

void MainWindow::refreshInfoBar() {
  if (infoBar_) infoBar_->command(kRefreshCommand);
}

void MainWindow::postCommand(int id) {
  // The command runs once control is back in the event loop, with lParam 0. Because the window is
  // the context object, a call still pending when it is destroyed is dropped.
  QMetaObject::invokeMethod(this, [this, id] { dispatchCommand(id); }, Qt::QueuedConnection);
}

// May be called twice, as when another game is opened and this window is closed afterwards:
// exited_ makes the second call succeed without asking or writing the settings again. It is set
// only after both questions have passed, so a refusal leaves everything ready for another try.
bool MainWindow::leave() {
  if (exited_) return true;
  // Edited tables are offered for saving first, then the composer writes what was typed; a
  // user who cancels either, or whose save failed, stays.
  if (!offerToSaveEdits() || !windows_.closeForExit()) return false;
  exited_ = true;
  UnloadMessageFont();
  WriteExitSettings(session_);
  return true;
}

void MainWindow::openGame(const std::filesystem::path& dir) {
  if (!onOpenGame) return;
  // The directory is probed before leaving, so a bad choice costs the user neither questions nor
  // the open game.
  const GameProbe probe = ProbeGame(dir);
  if (!probe.readable) {
    prompter_.messageBox(probe.problem, {.icon = Icon::Stop});
    return;
  }
  if (leave()) onOpenGame(dir);
}

void MainWindow::showRecentGames() {
  const std::vector<RecentGame> games = RecentGames();
  recentGames_.clear();
  // A missing game keeps its place as an empty path, so that index k means the same game here and
  // in the menu. With three games and the second missing, items 1 to 3 show, item 2 is grayed and
  // recentGames_[1] is empty.
  for (const RecentGame& game : games) recentGames_.push_back(game.missing ? std::filesystem::path() : game.dir);
  for (const MenuBarSet* set : {&hostMenus_, &playerMenus_}) {
    for (std::size_t k = 0; k < kMaxRecentGames; ++k) {
      QAction* item = set->items.at(kRecentGameCommand + static_cast<int>(k));
      item->setVisible(k < games.size());
      if (k >= games.size()) continue;
      // For k = 0 the text begins with "&1 ", which makes the digit the item's mnemonic.
      item->setText(QStringLiteral("&%1 ").arg(k + 1) + RecentGameText(games[k]));
      item->setEnabled(!games[k].missing);
    }
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!leave()) {
    event->ignore();
    return;
  }
  event->accept();
  // Closing the main window ends the program, whatever other windows (the help) are open.
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace vt
