// Noticing a new turn: the role's turn and planet files watched on disk.
#include "shell/qt_turn_watcher.h"

#include <QStringList>

#include "lib/game_paths.h"
#include "lib/utf8_path.h"

namespace vt {

namespace {

// Compares stamps of the named files with the last known ones and reports the first difference
// once the disk has been quiet. The watch call fills names_ and known_, which run in parallel by
// index; a disk event renews the watched paths and restarts the timer, whose end leads to the
// comparison in settled. Own writes move the known stamps forward in heard.
QString pathText(const std::filesystem::path& p) { return QString::fromStdString(Utf8FromPath(p)); }

}  // namespace

std::vector<std::string> TurnFiles(const GameState& game, int role) {
  std::vector<std::string> names;
  if (role != 0) names.push_back(GetFileName(game.dirs, role, "GEN"));
  names.push_back(GetFileName(game.dirs, role, "PDATA"));
  return names;
}

TurnWatcher::TurnWatcher(QObject* parent, std::chrono::milliseconds settle) : QObject(parent) {
  // Starting a running timer restarts it: with one second, events at 0, 0.4 and 0.9 s give a
  // single check at 1.9 s.
  timer_.setSingleShot(true);
  timer_.setInterval(settle);
  connect(&timer_, &QTimer::timeout, this, &TurnWatcher::settled);
  // Every change restarts the settling time; a replaced file leaves the watch list and is
  // added again, with whatever appeared in a watched directory.
  const auto touched = [this] {
    rewatch();
    timer_.start();
  };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, touched);
}

void TurnWatcher::watch(const GameDir& dir, std::vector<std::string> names) {
  // A check still pending for the old names must not run against the new ones.
  timer_.stop();
  if (const QStringList old = watcher_.files() + watcher_.directories(); !old.isEmpty()) {
    watcher_.removePaths(old);
  }
  dir_ = dir;
  names_ = std::move(names);
  rewatch();
  rebase();
}

void TurnWatcher::rebase() {
  known_.clear();
  for (const std::string& name : names_) known_.push_back(stampOf(name));
}

void TurnWatcher::checkLater() { timer_.start(); }

FileStamp TurnWatcher::stampOf(const std::string& name) const {
  const auto file = dir_.find(name);
  // A missing file gets an empty stamp, so appearing and vanishing count as changes.
  return file ? StampOf(*file) : FileStamp{};
}

void TurnWatcher::heard(const OwnWrite& write) {
  for (std::size_t k = 0; k < names_.size(); ++k) {
    // If another program turned A into B before our write made it C, before is B while A is known,
    // so the change stays reportable.
    if (known_[k] == write.before && stampOf(names_[k]) == write.after) known_[k] = write.after;
  }
}

void TurnWatcher::rewatch() {
  QStringList paths;
  for (const std::string& name : names_) {
    const std::filesystem::path file = dir_.locate(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) paths << pathText(file);
    // The nearest directory that exists: the role's directory may itself be replaced.
    std::filesystem::path folder = file.parent_path();
    while (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      // A root is its own parent; without this the climb would never end.
      if (folder == folder.parent_path()) break;
      folder = folder.parent_path();
    }
    paths << pathText(folder.empty() ? std::filesystem::path(".") : folder);
  }
  paths.removeDuplicates();
  const QStringList watched = watcher_.files() + watcher_.directories();
  QStringList missing;
  for (const QString& p : paths) {
    if (!watched.contains(p)) missing << p;
  }
  if (!missing.isEmpty()) watcher_.addPaths(missing);
}

void TurnWatcher::settled() {
  if (paused_ > 0) return;
  for (std::size_t k = 0; k < names_.size(); ++k) {
    if (stampOf(names_[k]) != known_[k]) {
      // known_ stays as it was, so a later check reports again until rebase or watch is called.
      Q_EMIT changed(QString::fromStdString(names_[k]));
      return;
    }
  }
}

}  // namespace vt
