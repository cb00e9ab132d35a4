// The start window, shown when the program finds no game where it starts: a recent game,
// another game directory, the demo game in a directory of the user's choice, or quit.
#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/prompter.h"
#include "shell/qt_recent_games.h"

namespace Ui {
class StartDlgBox;
}

namespace vt {

class StartDialog : public QDialog {
  Q_OBJECT

 public:
  // problem: why no game was opened, shown at the top. chosen is called with the directory
  // of a readable game before the window closes (accepted); Quit rejects it.
  StartDialog(const std::string& problem, Prompter& prompter, FileDialogs& fileDialogs,
              std::function<void(const std::filesystem::path&)> chosen, QWidget* parent = nullptr);
  ~StartDialog() override;

 public Q_SLOTS:
  // The game selected in the recent list; a missing one cannot be selected.
  void openSelected();
  // A game directory from the directory chooser; one without a readable game is refused.
  void openDirectory();
  // Writes the demo game into a chosen empty or new directory and opens it.
  void makeDemo();

 private:
  void choose(const std::filesystem::path& dir);

  std::unique_ptr<Ui::StartDlgBox> ui_;
  Prompter& prompter_;
  FileDialogs& fileDialogs_;
  std::function<void(const std::filesystem::path&)> chosen_;
  std::vector<RecentGame> recent_;
};

}  // namespace vt
