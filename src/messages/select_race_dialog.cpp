// The recipient choice of the composer's packing commands.
#include "messages/select_race_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "messages/select_race_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "ui_SelectRaceDlgBox.h"

namespace vt {

using namespace SelectRaceDlgBox;

// Each button ends the dialog with its index plus 1, which leaves 0 free for Cancel: button 1102
// has index 2 and returns player 3.
SelectRaceDialog::SelectRaceDialog(const RaceNames& names, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SelectRaceDlgBox>()) {
  ui_->setupUi(this);
  for (int i = 0; i < kNumRaces; ++i) {
    auto* button = GetDlgItemAs<QPushButton>(this, kFirstRace + i);
    SetDlgItemText(this, kFirstRace + i, names[static_cast<std::size_t>(i)][2]);
    connect(button, &QPushButton::clicked, this, [this, i] { done(i + 1); });
  }
  connect(GetDlgItemAs<QPushButton>(this, kCancel), &QPushButton::clicked, this, [this] { done(0); });
}

// Defined here because deleting the Ui object needs its complete class.
SelectRaceDialog::~SelectRaceDialog() = default;

void SelectRaceDialog::keyPressEvent(QKeyEvent* event) {
  // Swallowed before QDialog sees it, which would otherwise press the default button and so pick a
  // recipient by accident.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  if (event->key() == Qt::Key_Escape) {
    done(0);
    return;
  }
  QDialog::keyPressEvent(event);
}

int SelectRace(const RaceNames& names, QWidget* parent) {
  SelectRaceDialog dialog(names, parent);
  // exec blocks until done is called and returns the number given to it.
  return dialog.exec();
}

}  // namespace vt
