// The file dialogs of the desktop program, shown with QFileDialog.
#include "platform/qt_file_dialogs.h"

#include "lib/utf8_path.h"

namespace vt {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QStringList QtFileDialogs::nameFilters(const std::vector<FileFilter>& filters) {
  QStringList list;
  for (const FileFilter& f : filters) {
    // Qt separates the patterns of one filter by blanks: "*.bmp;*.dib" described as "Bitmaps"
    // becomes "Bitmaps (*.bmp *.dib)".
    const QString patterns = Utf8(f.patterns).replace(u';', u' ');
    // Both texts go into one arg call, so a "%2" inside a description is not taken for a
    // placeholder.
    list << (f.description.empty() ? patterns
                                   : QStringLiteral("%1 (%2)").arg(Utf8(f.description), patterns));
  }
  return list;
}

std::unique_ptr<QFileDialog> QtFileDialogs::buildDialog(QWidget* parent,
                                                        const FileRequest& request, Mode mode) {
  auto dialog = std::make_unique<QFileDialog>(parent, Utf8(request.title));
  dialog->setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Only opening can insist on an existing file; saving accepts a new name whatever mustExist
  // says.
  dialog->setFileMode(mode == Mode::Open && request.mustExist ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  if (mode == Mode::Directory) {
    // Replaces the file mode set above, so this has to come after it.
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
  }
  const QStringList filters = nameFilters(request.filters);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.front());
  }
  // The directory is set before the proposed name, which is then selected within it; an empty one
  // leaves Qt's own starting place.
  if (!request.directory.empty()) dialog->setDirectory(Utf8(Utf8FromPath(request.directory)));
  if (!request.fileName.empty()) dialog->selectFile(Utf8(request.fileName));
  return dialog;
}

std::optional<std::filesystem::path> QtFileDialogs::ask(const FileRequest& request, Mode mode) {
  // If the parent has been destroyed, parent_ reads as null and the dialog opens without one.
  const std::unique_ptr<QFileDialog> dialog = buildDialog(parent_, request, mode);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  // No mode set in buildDialog allows several files, so the first entry is the whole answer.
  return PathFromUtf8(chosen.front().toStdString());
}

}  // namespace vt
