// Writing game files in place with every failure reported, one at a time or as one save.
#include "gamefiles/file_write.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace vt {

namespace {

// The save that holds the files WriteInPlace fills, while one lives.
SaveTogether* currentSave = nullptr;

// The message with its one %s replaced by arg (a message without %s is shown as it is).
std::string withArg(std::string_view format, std::string_view arg) {
  std::string text(format);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
  return text;
}

void reportWriteFailure(Prompter& hDlg, std::string_view path, const FileError& failure) {
  // A file that had to be written in place may be cut short; the reason says so.
  hDlg.warn("Cannot write " + std::string(path) + " (" + failure.text() + ")." +
            (failure.inPlace ? "" : "\nThe file was left as it was."));
}

// The file's name without its directory (game paths may use either separator).
std::string bareName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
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
  if (currentSave) {
    currentSave->files_.emplace_back(std::string(path), std::move(*file));
    return true;
  }
  FileError failure;
  if (!file->commit(&failure)) {
    reportWriteFailure(hDlg, path, failure);
    return false;
  }
  return true;
}

SaveTogether::SaveTogether(Prompter& hDlg) : hDlg_(hDlg) { currentSave = this; }

SaveTogether::~SaveTogether() { currentSave = nullptr; }

bool SaveTogether::commit(std::vector<std::string>* notWritten) {
  currentSave = nullptr;
  std::vector<FileContent> contents;
  FileError failure;
  std::size_t failed = 0;
  bool ok = true;
  for (const auto& [name, file] : files_) {
    // A file removed since it was opened is not created again.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file.path(), ec)) {
      failure = FileError{FileStep::OpenForWriting, ENOENT};
      failed = contents.size();
      ok = false;
      break;
    }
    contents.push_back({file.path(), file.content()});
  }
  ok = ok && ReplaceFiles(contents, &failure, &failed);
  if (!ok) {
    reportWriteFailure(hDlg_, files_[failed].first, failure);
    for (const auto& held : files_) {
      if (notWritten) notWritten->push_back(bareName(held.first));
    }
  }
  files_.clear();
  return ok;
}

}  // namespace vt
