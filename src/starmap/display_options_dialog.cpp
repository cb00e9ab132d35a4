// The Display options dialog: the sixteen display flags as check boxes.
#include "starmap/display_options_dialog.h"

#include <QPushButton>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "ui_DisplayOptions.h"

namespace vt {

// Keeps a reference to the caller's flags, which must therefore outlive the dialog.
DisplayOptionsDialog::DisplayOptionsDialog(std::uint16_t& iStat, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DisplayOptions>()), iStat_(iStat) {
  ui_->setupUi(this);
  for (const StatControl& c : kStatControls) CheckDlgButton(this, c.id, (iStat_ & c.bit) != 0);
  if (auto* ok = GetDlgItemAs<QPushButton>(this, kOk))
    connect(ok, &QPushButton::clicked, this, &DisplayOptionsDialog::accept);
  if (auto* cancel = GetDlgItemAs<QPushButton>(this, kCancel))
    connect(cancel, &QPushButton::clicked, this, &DisplayOptionsDialog::reject);
}

DisplayOptionsDialog::~DisplayOptionsDialog() = default;

void DisplayOptionsDialog::accept() {
  // Built up from 0, so a cleared box clears its bit. The table has an entry for all sixteen bits,
  // so none is lost. With just ships, script, ids and grid checked, the result is 0x6c00.
  std::uint16_t stat = 0;
  for (const StatControl& c : kStatControls) {
    if (IsDlgButtonChecked(this, c.id)) stat |= c.bit;
  }
  // Set before the base class closes the dialog, so whoever reacts to the acceptance already finds
  // the new flags.
  iStat_ = stat;
  QDialog::accept();
}

}  // namespace vt
