// The window of the captain's log: the list of scanned enemy ships, its sorts and race
// filter, the merge from the clipboard and writing the log file.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

#include "captains_log/enemy_ships.h"
#include "platform/clipboard.h"
#include "platform/prompter.h"

class QPlainTextEdit;

namespace Ui {
class ENEMYSHIPSBOX;
}

namespace vt {

class EnemyShipsWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens on the current player's log brought up to date with the ship table; the caller
  // has made sure the role is a player's.
  EnemyShipsWindow(const GameState& game, Prompter& prompter, Clipboard& clipboard,
                   QWidget* parent = nullptr);
  ~EnemyShipsWindow() override;

  // A button's command by its id: 1 Done, 102 merge, 235 write, 600 to 611 show a race,
  // 700 to 703 sort.
  void command(int id);

  const EnemyShips& log() const { return log_; }
  // The list's whole text as game bytes with CR LF line ends, what the file receives.
  std::string listText() const;

 private:
  void display();
  void doneClicked();

  std::unique_ptr<Ui::ENEMYSHIPSBOX> ui_;
  const GameState& game_;
  Prompter& prompter_;
  Clipboard& clipboard_;
  QPlainTextEdit* list_ = nullptr;
  EnemyShips log_;
};

}  // namespace vt
