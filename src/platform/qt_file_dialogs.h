// The file dialogs of the desktop program, shown with QFileDialog.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "platform/file_dialogs.h"

namespace vt {

class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(Prompter& prompter, QWidget* parent = nullptr)
      : FileDialogs(prompter), parent_(parent) {}

  // The dialog as ask runs it: title, file types, start directory, proposed name and mode
  // set, not yet shown. It asks nothing about overwriting (FileDialogs does).
  static std::unique_ptr<QFileDialog> buildDialog(QWidget* parent, const FileRequest& request,
                                                  Mode mode);
  // The file type list in Qt's form: "Text (*.txt)", "*.bmp *.dib".
  static QStringList nameFilters(const std::vector<FileFilter>& filters);

 protected:
  std::optional<std::filesystem::path> ask(const FileRequest& request, Mode mode) override;

 private:
  QPointer<QWidget> parent_;  // may go away before the dialogs
};

}  // namespace vt
