// The start window.
#include "shell/start_dialog.h"

#include <QListWidget>
#include <QPushButton>

#include <system_error>

#include "demo/demo_game.h"
#include "shell/session.h"
#include "ui_StartDlgBox.h"

namespace vt {

namespace {

// A directory the demo game may be written into: one that is not there yet or is empty,
// so that no file of the user's is ever replaced.
bool EmptyOrNew(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overloads report failure without throwing. A path that is not there leaves ec
  // clear and passes; one that cannot be examined sets it and is refused.
  if (!std::filesystem::exists(dir, ec)) return !ec;
  // The directory test comes first because is_empty is also true for a regular file of zero bytes.
  return std::filesystem::is_directory(dir, ec) && std::filesystem::is_empty(dir, ec) && !ec;
}

}  // namespace

StartDialog::StartDialog(const std::string& problem, Prompter& prompter, FileDialogs& fileDialogs,
                         std::function<void(const std::filesystem::path&)> chosen, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::StartDlgBox>()),
      prompter_(prompter),
      fileDialogs_(fileDialogs),
      chosen_(std::move(chosen)),
      recent_(RecentGames()) {
  ui_->setupUi(this);
  ui_->problemLabel->setText(QString::fromStdString(problem));
  // One item for each recent game, in the same order: the row number is later used as the index
  // into recent_, so the list must not be sorted or filtered.
  for (const RecentGame& game : recent_) {
    auto* item = new QListWidgetItem(RecentGameText(game), ui_->recentList);
    // A missing game stays visible, but greyed out and out of reach of selection.
    if (game.missing) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  // Preselects the first game that is still there: with the first missing and the second present,
  // row 1. If all are missing, no row is set here.
  for (int row = 0; row < ui_->recentList->count(); ++row) {
    if (!recent_[static_cast<std::size_t>(row)].missing) {
      ui_->recentList->setCurrentRow(row);
      break;
    }
  }
  const auto selectable = [this] { ui_->openButton->setEnabled(!ui_->recentList->selectedItems().isEmpty()); };
  // Run once by hand, since the row was set before the signal is connected below.
  selectable();
  connect(ui_->recentList, &QListWidget::itemSelectionChanged, this, selectable);
  connect(ui_->recentList, &QListWidget::itemActivated, this, &StartDialog::openSelected);
  connect(ui_->openButton, &QPushButton::clicked, this, &StartDialog::openSelected);
  connect(ui_->openDirectoryButton, &QPushButton::clicked, this, &StartDialog::openDirectory);
  connect(ui_->demoButton, &QPushButton::clicked, this, &StartDialog::makeDemo);
  connect(ui_->quitButton, &QPushButton::clicked, this, &StartDialog::reject);
}

StartDialog::~StartDialog() = default;

void StartDialog::openSelected() {
  const int row = ui_->recentList->currentRow();
  // The current row can outlast the selection, for example after a Ctrl+click deselects it, so
  // both are tested.
  if (row < 0 || ui_->recentList->selectedItems().isEmpty()) return;
  const RecentGame& game = recent_[static_cast<std::size_t>(row)];
  if (!game.missing) choose(game.dir);
}

void StartDialog::openDirectory() {
  const auto dir = fileDialogs_.directory({.title = "Open game directory"});
  if (!dir) return;
  // The directory is read as a game before the window gives way; on failure the user sees the
  // reason and can choose again.
  const GameProbe probe = ProbeGame(*dir);
  if (!probe.readable) {
    prompter_.messageBox(probe.problem, {.icon = Icon::Stop});
    return;
  }
  choose(*dir);
}

void StartDialog::makeDemo() {
  const auto dir = fileDialogs_.directory({.title = "Make the demo game"});
  if (!dir) return;
  // Checked before anything is written, as the chooser can return a directory that already holds
  // files.
  if (!EmptyOrNew(*dir)) {
    prompter_.messageBox(dir->string() + " is not empty.\nThe demo game is made only in an empty or new directory.",
                         {.icon = Icon::Exclamation});
    return;
  }
  std::string error;
  if (!demo::WriteDemoGame(*dir, {}, &error)) {
    prompter_.messageBox("Cannot make the demo game in " + dir->string() + "\n" + error, {.icon = Icon::Stop});
    return;
  }
  choose(*dir);
}

// The common end of all three ways to a game; a refused or cancelled choice returns earlier and
// leaves the window open.
void StartDialog::choose(const std::filesystem::path& dir) {
  // The game's window is made before this one closes, so that the program never runs out
  // of windows in between.
  chosen_(dir);
  accept();
}

}  // namespace vt
