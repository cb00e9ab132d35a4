// The Directories dialog: the directory of each player and of the host.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "gamefiles/game_state.h"
#include "platform/profile.h"
#include "platform/prompter.h"

class QShowEvent;

namespace Ui {
class DirectoriesDlgBox;
}

namespace vt {

// Shows the plural race names of players 1 to 11 beside their directories and the host's
// directory last. OK stores every directory (normalised) in game.dirs and in the INI, then
// calls onAccepted, through which the main window changes to the role it starts in, since
// the role's files may now lie elsewhere.
class DirectoriesDialog : public QDialog {
  Q_OBJECT

 public:
  DirectoriesDialog(GameState& game, Profile& ini, Prompter& prompter, QWidget* parent = nullptr);
  ~DirectoriesDialog() override;

  // Called each time the dialog opens: the message windows read files of the directories
  // about to change, so they are closed first.
  std::function<void()> closeMessageWindows;
  // Called after OK has stored the directories, before the dialog closes.
  std::function<void()> onAccepted;

 public Q_SLOTS:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::DirectoriesDlgBox> ui_;
  GameState& game_;
  Profile& ini_;
  Prompter& prompter_;
};

}  // namespace vt
