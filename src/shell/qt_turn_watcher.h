// Noticing a new turn: the role's turn and planet files watched on disk.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gamefiles/game_state.h"

namespace vt {

// The role files whose change means that the player unpacked a new turn: the turn file
// (GENn.DAT) and the planet data (PDATAn.DAT); the host has only PDATA.HST.
std::vector<std::string> TurnFiles(const GameState& game, int role);

// Watches files of a game directory and reports, once the changes have settled, when one of
// them differs from what the program knows of it. A new turn arrives as several files,
// often written in pieces or replaced by a rename, so every change restarts the settling
// time, and a file that is replaced or appears (in any case of its name) is watched anew
// through its directory.
class TurnWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit TurnWatcher(QObject* parent = nullptr,
                       std::chrono::milliseconds settle = std::chrono::seconds(1));

  // Watches these names of the directory from now on; what they hold now is known.
  void watch(const GameDir& dir, std::vector<std::string> names);
  // Takes the files as they are now as known: after the program's own writes, and after
  // the user was asked about a change.
  void rebase();
  // Checks again after the settling time, for a change that could not be offered yet.
  void checkLater();
  void setSettleTime(std::chrono::milliseconds settle) { timer_.setInterval(settle); }

  // While a Pause lives (the program writes role files itself), changes are not reported;
  // its end takes the files as known.
  class Pause {
   public:
    explicit Pause(TurnWatcher& w) : w_(w) { ++w_.paused_; }
    ~Pause() {
      if (--w_.paused_ == 0) w_.rebase();
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    TurnWatcher& w_;
  };

 Q_SIGNALS:
  // The first name (as given to watch) whose file changed, appeared or went away.
  void changed(const QString& name);

 private:
  struct Stamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    std::uintmax_t inode = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp stampOf(const std::string& name) const;
  void rewatch();
  void settled();

  QFileSystemWatcher watcher_;
  QTimer timer_;
  GameDir dir_;
  std::vector<std::string> names_;
  std::vector<Stamp> known_;
  int paused_ = 0;
};

}  // namespace vt
