// The Directories dialog: the directory of each player and of the host.
#include "shell/directories_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <string>

#include "gamefiles/settings.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_wait_cursor.h"
#include "shell/directories_ids.h"
#include "ui_DirectoriesDlgBox.h"

namespace vt {

namespace {

// Directories are file system paths, so they travel as UTF-8, not in the game codepage.
QString pathToQString(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
std::string qStringToPath(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Field of role (1 to 11 players, the host last).
int directoryField(int role) {
  return role == 0 ? DirectoriesDlgBox::kHostDirectory : DirectoriesDlgBox::kFirstDirectory + role - 1;
}

}  // namespace

DirectoriesDialog::DirectoriesDialog(GameState& game, Profile& ini, Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DirectoriesDlgBox>()), game_(game), ini_(ini),
      prompter_(prompter) {
  ui_->setupUi(this);
  for (int player = 1; player <= kNumRaces; ++player) {
    SetDlgItemText(this, DirectoriesDlgBox::kFirstRaceName + player - 1,
                   game_.raceNames(player)[1]);
  }
  SetDlgItemText(this, DirectoriesDlgBox::kHostName, "Zodi");
  for (int role = 0; role <= kNumRaces; ++role) {
    const std::string& dir =
        role == 0 ? game_.dirs.szZodiDir : game_.dirs.szPlayerDir[static_cast<std::size_t>(role - 1)];
    // An empty directory shows as a single blank, as it always has.
    if (auto* edit = GetDlgItemAs<QLineEdit>(this, directoryField(role)))
      edit->setText(dir.empty() ? QStringLiteral(" ") : pathToQString(dir));
  }
  if (auto* ok = GetDlgItemAs<QPushButton>(this, kOk))
    connect(ok, &QPushButton::clicked, this, &DirectoriesDialog::accept);
  if (auto* cancel = GetDlgItemAs<QPushButton>(this, kCancel))
    connect(cancel, &QPushButton::clicked, this, &DirectoriesDialog::reject);
}

DirectoriesDialog::~DirectoriesDialog() = default;

void DirectoriesDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && closeMessageWindows) closeMessageWindows();
  QDialog::showEvent(event);
}

void DirectoriesDialog::accept() {
  {
    const WaitCursor wait;
    bool written = true;
    // The players in order, then the host, as the fields stand.
    for (int field = 0; field <= kNumRaces; ++field) {
      const int role = field < kNumRaces ? field + 1 : 0;
      const auto* edit = GetDlgItemAs<QLineEdit>(this, directoryField(role));
      const std::string typed = edit ? qStringToPath(edit->text()) : std::string();
      written = WritePlayerDirectory(ini_, game_, role, typed) && written;
    }
    if (!written) {
      // The directories hold for this run; only the INI file is behind.
      prompter_.warn("Cannot write the directories to " + ini_.file().string() + ".");
    }
    if (onAccepted) onAccepted();
  }
  QDialog::accept();
}

}  // namespace vt
