// Writing a game file in place with every failure reported.
#include "gamefiles/file_write.h"

#include <string>

namespace vt {

namespace {

// The message with its one %s replaced by arg (a message without %s is shown as it is).
std::string withArg(std::string_view format, std::string_view arg) {
  std::string text(format);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
  return text;
}

}  // namespace

bool WriteInPlace(Prompter& hDlg, const GameDir& dir, std::string_view path,
                  std::string_view openFailure, const std::function<void(InPlaceFile&)>& fill) {
  auto file = InPlaceFile::open(dir, path);
  if (!file) {
    hDlg.warn(withArg(openFailure, path));
    return false;
  }
  fill(*file);
  FileError failure;
  if (!file->commit(&failure)) {
    // A file that had to be written in place may be cut short; the reason says so.
    hDlg.warn("Cannot write " + std::string(path) + " (" + failure.text() + ")." +
              (failure.inPlace ? "" : "\nThe file was left as it was."));
    return false;
  }
  return true;
}

}  // namespace vt
