// The Race names dialog: long name, plural name and adjective of the eleven races.
#include "shell/race_names_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "ui_RaceDlgBox.h"

namespace vt {

RaceNamesDialog::RaceNamesDialog(RaceNames& names, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::RaceDlgBox>()), names_(names) {
  ui_->setupUi(this);
  for (int r = 0; r < kNumRaces; ++r) {
    for (int k = 0; k < 3; ++k) {
      if (auto* edit = GetDlgItemAs<QLineEdit>(this, RaceNameField(r, k))) {
        edit->setMaxLength(kRaceNameWidth[k]);
        edit->setText(GameToQString(names_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]));
      }
    }
  }
  if (auto* ok = GetDlgItemAs<QPushButton>(this, kOk))
    connect(ok, &QPushButton::clicked, this, &RaceNamesDialog::accept);
  if (auto* cancel = GetDlgItemAs<QPushButton>(this, kCancel))
    connect(cancel, &QPushButton::clicked, this, &RaceNamesDialog::reject);
}

RaceNamesDialog::~RaceNamesDialog() = default;

void RaceNamesDialog::accept() {
  for (int r = 0; r < kNumRaces; ++r) {
    for (int k = 0; k < 3; ++k) {
      // The field's limit counts characters; one game byte each, so the cut only guards.
      std::string text = GetDlgItemText(this, RaceNameField(r, k));
      text.resize(std::min(text.size(), static_cast<std::size_t>(kRaceNameWidth[k])));
      names_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = std::move(text);
    }
  }
  QDialog::accept();
}

}  // namespace vt
