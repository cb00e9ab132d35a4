// The progress window of a print job.
#include "printing/print_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "printing/print_progress_ids.h"
#include "ui_AbortDlg.h"

namespace vt {

PrintProgressWindow::PrintProgressWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AbortDlg>()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  if (auto* cancel = GetDlgItemAs<QPushButton>(this, kCancel)) {
    connect(cancel, &QPushButton::clicked, this, &PrintProgressWindow::reject);
    cancel->setFocus();
  }
}

// Defined here, where Ui::AbortDlg is complete, because the unique_ptr has to delete it.
PrintProgressWindow::~PrintProgressWindow() = default;

void PrintProgressWindow::showText(std::string_view text) {
  SetDlgItemText(this, AbortDlg::kText, text);
  if (!isVisible()) QDialog::show();
  // Paints the new text now, before the caller goes on printing.
  QCoreApplication::processEvents();
}

// Handles waiting clicks and keys first, so a Cancel just pressed counts. The flag is never
// cleared: another job needs a new window.
bool PrintProgressWindow::cancelled() {
  QCoreApplication::processEvents();
  return bAbort_;
}

// QDialog's own reject would hide the window; this only leaves a flag for cancelled() to return.
void PrintProgressWindow::reject() { bAbort_ = true; }

void PrintProgressWindow::closeEvent(QCloseEvent* event) {
  bAbort_ = true;
  event->ignore();
}

}  // namespace vt
