// The Save dialog: which of the game's files the save writes.
#include "shell/save_dialog.h"

#include <QPushButton>

#include "gamefiles/settings.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "ui_SaveDlgBox.h"

namespace vt {

// The check boxes start from the bits already set in fSave. The dialog keeps a reference to it, so
// the caller's variable must outlive the dialog.
SaveDialog::SaveDialog(std::uint16_t& fSave, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SaveDlgBox>()), fSave_(fSave) {
  ui_->setupUi(this);
  for (const SaveFlagControl& c : kSaveFlagControls) CheckDlgButton(this, c.id, (fSave_ & c.flag) != 0);
  if (auto* save = GetDlgItemAs<QPushButton>(this, kOk))
    connect(save, &QPushButton::clicked, this, &SaveDialog::saveChecked);
  if (auto* all = GetDlgItemAs<QPushButton>(this, SaveDlgBox::kSaveAll))
    connect(all, &QPushButton::clicked, this, &SaveDialog::saveAll);
  if (auto* cancel = GetDlgItemAs<QPushButton>(this, kCancel))
    connect(cancel, &QPushButton::clicked, this, &SaveDialog::reject);
}

SaveDialog::~SaveDialog() = default;

// Builds the value from zero, so bits without a check box are dropped: after saveAll has left
// 0xFFFF, saving with the four boxes checked leaves just their four flags.
void SaveDialog::saveChecked() {
  std::uint16_t flags = 0;
  for (const SaveFlagControl& c : kSaveFlagControls) {
    if (IsDlgButtonChecked(this, c.id)) flags |= c.flag;
  }
  // Stored before accept, so that whoever reacts to the accepted dialog finds the new choice.
  fSave_ = flags;
  accept();
}

void SaveDialog::saveAll() {
  fSave_ = kAllSaveFlags;
  accept();
}

}  // namespace vt
