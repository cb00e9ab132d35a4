// Opening games: each game gets a fresh session and main window, so that nothing of the
// game before (tables, windows, history, watched files) can leak into the next.
#include "shell/qt_game_launcher.h"

#include <QCoreApplication>

#include <system_error>
#include <utility>

#include "shell/qt_recent_games.h"

namespace vt {

GameLauncher::GameLauncher(std::string iniFile, DesktopServices services)
    : iniFile_(std::move(iniFile)), services_(std::move(services)) {}

GameLauncher::~GameLauncher() { delete startWindow_; }

void GameLauncher::start(const std::filesystem::path& mainDir) {
  const GameProbe probe = ProbeGame(mainDir);
  if (probe.readable) {
    open(mainDir);
  } else {
    // The directory named in full: an empty one is the working directory.
    std::error_code ec;
    std::filesystem::path where =
        std::filesystem::absolute(mainDir.empty() ? std::filesystem::path(".") : mainDir, ec)
            .lexically_normal();
    if (!where.has_filename()) where = where.parent_path();  // no trailing separator
    showStartWindow("No game was found in " + (ec ? mainDir : where).string() + ".\n" + probe.problem);
  }
}

void GameLauncher::open(const std::filesystem::path& mainDir) {
  auto game = std::make_unique<Game>();
  game->session = std::make_unique<Session>(iniFile_, mainDir);
  game->sound = services_.makeSound(mainDir);
  game->window = std::make_unique<MainWindow>(*game->session, services_.prompter, services_.help,
                                              *game->sound, services_.clipboard, services_.fileDialogs);
  if (!game->window->load()) {
    game_.reset();
    showStartWindow(ProbeGame(mainDir).problem);
    return;
  }
  RememberGame(mainDir.empty() ? std::filesystem::current_path() : mainDir);
  services_.fileDialogs.setStartDirectory(mainDir);
  // The switch waits until the command that asked for it has returned: the window that
  // carried it out must outlive it.
  game->window->onOpenGame = [this](const std::filesystem::path& dir) {
    QMetaObject::invokeMethod(qApp, [this, dir] { open(dir); }, Qt::QueuedConnection);
  };
  game->window->showMaximized();
  game_ = std::move(game);  // the window before has been left and goes now
  if (startWindow_) startWindow_->deleteLater();  // it may still be closing itself
}

void GameLauncher::showStartWindow(const std::string& problem) {
  if (startWindow_) startWindow_->deleteLater();
  startWindow_ = new StartDialog(problem, services_.prompter, services_.fileDialogs,
                                 [this](const std::filesystem::path& dir) { open(dir); });
  // Quit ends the program; a chosen game has its window before this one closes.
  QObject::connect(startWindow_, &QDialog::rejected, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  startWindow_->show();
}

}  // namespace vt
