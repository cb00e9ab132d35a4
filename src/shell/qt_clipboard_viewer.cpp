// Starting the clipboard viewer with QProcess.
#include "shell/clipboard_viewer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "lib/utf8_path.h"

namespace vt {
namespace fs = std::filesystem;

ViewerLookup DefaultViewerLookup() {
  ViewerLookup lookup;
  if (QCoreApplication::instance())
    lookup.dirs.push_back(PathFromUtf8(QCoreApplication::applicationDirPath().toStdString()));
#ifdef VT_CLIPVIEW_BUILD_DIR
  lookup.dirs.emplace_back(VT_CLIPVIEW_BUILD_DIR);
#endif
  return lookup;
}

std::optional<fs::path> FindClipboardViewer(const ViewerLookup& lookup) {
  const QString name = QString::fromUtf8(kClipboardViewerProgram);
  // findExecutable accepts only executable regular files (and adds .exe where that is
  // the custom); an empty list of directories would mean PATH, so each is asked alone.
  for (const fs::path& dir : lookup.dirs) {
    if (dir.empty()) continue;
    const QString found =
        QStandardPaths::findExecutable(name, {QString::fromStdString(Utf8FromPath(dir))});
    if (!found.isEmpty()) return PathFromUtf8(found.toStdString());
  }
  if (lookup.searchPath) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return PathFromUtf8(found.toStdString());
  }
  return std::nullopt;
}

int StartClipboardViewer(Prompter& prompter) {
  return StartClipboardViewer(prompter, DefaultViewerLookup());
}

int StartClipboardViewer(Prompter& prompter, const ViewerLookup& lookup) {
  int error = kViewerNotFound;
  if (const auto program = FindClipboardViewer(lookup)) {
    error = QProcess::startDetached(QString::fromStdString(Utf8FromPath(*program)), QStringList())
                ? kViewerStarted
                : kViewerStartFailed;
  }
  if (error == kViewerStarted) return error;
  // The text is the one the program always showed, though the viewer has another name now.
  char text[64];
  std::snprintf(text, sizeof text, "Cannot load CLIPBRD.EXE. Error %d", error);
  PromptOptions options;
  options.icon = Icon::Stop;
  options.caption = "Error";
  prompter.messageBox(text, options);
  return error;
}

}  // namespace vt
