// Writing game files in place with every failure reported, one at a time or as one save.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"
#include "platform/prompter.h"

namespace vt {

// Opens the existing file `path` for writing in place, lets fill put the new bytes into it
// and replaces the file safely. When the file cannot be opened, openFailure is shown (its
// one %s, if any, is the path) and false returned; when the new content cannot be written,
// "Cannot write %s (%s).\nThe file was left as it was." is shown with the path and the
// reason, and false returned. Either way the file on disk is unchanged. While a
// SaveTogether lives, the filled file is handed to it instead of being written.
bool WriteInPlace(Prompter& hDlg, const GameDir& dir, std::string_view path,
                  std::string_view openFailure, const std::function<void(InPlaceFile&)>& fill);

// Files saved as one: while it lives, WriteInPlace only opens and fills its files, and
// commit() gives them all their new content together (ReplaceFiles): every new content is
// written and flushed before the first file is replaced, so that a failure, such as a full
// disk, leaves each of them as it was. Only one lives at a time; what is not committed is
// not written.
class SaveTogether {
 public:
  explicit SaveTogether(Prompter& hDlg);
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;

  // Writes the files held. A failure is reported as WriteInPlace reports it, for the file
  // that failed, and the names of all the files held (without their directories) are added
  // to notWritten.
  bool commit(std::vector<std::string>* notWritten = nullptr);

 private:
  friend bool WriteInPlace(Prompter&, const GameDir&, std::string_view, std::string_view,
                           const std::function<void(InPlaceFile&)>&);
  Prompter& hDlg_;
  std::vector<std::pair<std::string, InPlaceFile>> files_;  // as named to WriteInPlace
};

}  // namespace vt
