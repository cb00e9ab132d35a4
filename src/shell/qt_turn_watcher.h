// Noticing a new turn: the role's turn and planet files watched on disk.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "gamefiles/game_state.h"
#include "platform/own_writes.h"

namespace vt {

// The role files whose change means that the player unpacked a new turn: the turn file
// (GENn.DAT) and the planet data (PDATAn.DAT); the host has only PDATA.HST.
std::vector<std::string> TurnFiles(const GameState& game, int role);

// Watches files of a game directory and reports, once the changes have settled, when one of
// them differs from what the program knows of it. A new turn arrives as several files,
// often written in pieces or replaced by a rename, so every change restarts the settling
// time, and a file that is replaced or appears (in any case of its name) is watched anew
// through its directory. The program's own writes (every write of the file layer) are known
// the moment they are made: only a change by another program, before or after them, counts.
class TurnWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit TurnWatcher(QObject* parent = nullptr,
                       std::chrono::milliseconds settle = std::chrono::seconds(1));

  // Watches these names of the directory from now on; what they hold now is known.
  void watch(const GameDir& dir, std::vector<std::string> names);
  // Takes the files as they are now as known: after the user was asked about a change.
  void rebase();
  // Checks again after the settling time, for a change that could not be offered yet.
  void checkLater();
  void setSettleTime(std::chrono::milliseconds settle) { timer_.setInterval(settle); }

  // While a Pause lives (the program reloads the role's files), changes are not reported;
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
  FileStamp stampOf(const std::string& name) const;
  // A write of the program's own: what it wrote is known, unless the file had changed
  // before it in a way not yet reported.
  void heard(const OwnWrite& write);
  void rewatch();
  void settled();

  QFileSystemWatcher watcher_;
  QTimer timer_;
  GameDir dir_;
  std::vector<std::string> names_;
  std::vector<FileStamp> known_;
  int paused_ = 0;
  OwnWriteListener ownWrites_{[this](const OwnWrite& write) { heard(write); }};
};

}  // namespace vt
