// The Galaxy size dialog: the galaxy range in x and y.
#pragma once

#include <QDialog>

#include <memory>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace Ui {
class GalaxyRangeBox;
}

namespace vt {

// Shows wGalaxyXFrom, wGalaxyXTo (101, 102) and wGalaxyYFrom, wGalaxyYTo (103, 104). OK (1)
// sets the four when they form a valid range and closes; otherwise it beeps, shows the
// limits and stays open. Cancel (2) changes nothing.
class GalaxyRangeDialog : public QDialog {
  Q_OBJECT

 public:
  GalaxyRangeDialog(GameState& game, Prompter& prompter, QWidget* parent = nullptr);
  ~GalaxyRangeDialog() override;

  // Button 1.
  void ok();

 private:
  std::unique_ptr<Ui::GalaxyRangeBox> ui_;
  GameState& game_;
  Prompter& prompter_;
};

}  // namespace vt
