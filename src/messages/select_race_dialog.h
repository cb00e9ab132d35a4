// The recipient choice "Mail to the ...": one button per player.
#pragma once

#include <QDialog>

#include <memory>

#include "gamefiles/game_state.h"

class QKeyEvent;

namespace Ui {
class SelectRaceDlgBox;
}

namespace vt {

// Button 1100 + i carries the adjective of player i + 1 and ends the dialog with i + 1;
// Cancel and Escape end it with 0. Enter chooses nothing.
class SelectRaceDialog final : public QDialog {
 public:
  explicit SelectRaceDialog(const RaceNames& names, QWidget* parent = nullptr);
  ~SelectRaceDialog() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::SelectRaceDlgBox> ui_;
};

// Runs the dialog; the chosen player, or 0.
int SelectRace(const RaceNames& names, QWidget* parent);

}  // namespace vt
