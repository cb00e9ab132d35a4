// The progress window of a print job: which page is printing, and Cancel.
#pragma once

#include <QDialog>

#include <memory>

#include "printing/map_printing.h"

namespace Ui {
class AbortDlg;
}

namespace vt {

// Shown while a job prints, modal to the application so that only it takes input. Cancel,
// Escape and closing the window all cancel the job; the window stays until the job ends.
class PrintProgressWindow final : public QDialog, public PrintProgress {
  Q_OBJECT

 public:
  explicit PrintProgressWindow(QWidget* parent = nullptr);
  ~PrintProgressWindow() override;

  void showText(std::string_view text) override;
  bool cancelled() override;

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::AbortDlg> ui_;
  bool bAbort_ = false;
};

}  // namespace vt
