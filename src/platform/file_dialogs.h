// The open and save file dialogs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace vt {

// One entry of a dialog's file type list.
struct FileFilter {
  std::string description = {};  // "Text"; empty shows the patterns alone
  std::string patterns = {};     // "*.txt"; several separated by ';' ("*.bmp;*.dib")
};

// What a file dialog asks for. Texts are UTF-8.
struct FileRequest {
  std::string title = {};
  std::vector<FileFilter> filters = {};  // the first is selected
  std::string defaultSuffix = {};        // without the dot; given to a name that has none
  std::filesystem::path directory = {};  // where the dialog starts; empty: the start directory
  std::string fileName = {};             // the name proposed
  bool overwritePrompt = false;          // saving: ask before an existing file is replaced
  bool mustExist = false;                // opening: only an existing file can be chosen
};

// The dialogs return the chosen file's path, or nothing when the user cancelled. The
// default suffix and the overwrite question are handled here, the same for every
// platform: a name without suffix gets the default one (when opening, only when the name
// as given is no file), and when saving over an existing file with overwritePrompt the
// user is asked "<path> already exists.\nDo you want to replace it?"; No returns to the
// dialog with that name proposed.
class FileDialogs {
 public:
  enum class Mode { Open, Save, Directory };

  explicit FileDialogs(Prompter& prompter) : prompter_(prompter) {}
  virtual ~FileDialogs() = default;

  std::optional<std::filesystem::path> open(const FileRequest& request);
  std::optional<std::filesystem::path> save(const FileRequest& request);
  // A directory, existing or to be made: filters, suffix and overwrite question do not apply.
  std::optional<std::filesystem::path> directory(const FileRequest& request);

  // Where a dialog whose request names no directory starts: the open game's main directory,
  // as the working directory was when the program had to be started there (empty: the
  // working directory).
  void setStartDirectory(std::filesystem::path dir) { startDirectory_ = std::move(dir); }

 protected:
  // Runs the platform's dialog once: the name the user chose, or nothing for Cancel.
  virtual std::optional<std::filesystem::path> ask(const FileRequest& request, Mode mode) = 0;

 private:
  std::optional<std::filesystem::path> askFrom(FileRequest request, Mode mode);

  Prompter& prompter_;
  std::filesystem::path startDirectory_;
};

}  // namespace vt
