// Writing a game file in place with every failure reported.
#pragma once

#include <functional>
#include <string_view>

#include "platform/game_dir.h"
#include "platform/prompter.h"

namespace vt {

// Opens the existing file `path` for writing in place, lets fill put the new bytes into it
// and replaces the file safely. When the file cannot be opened, openFailure is shown (its
// one %s, if any, is the path) and false returned; when the new content cannot be written,
// "Cannot write %s (%s).\nThe file was left as it was." is shown with the path and the
// reason, and false returned. Either way the file on disk is unchanged.
bool WriteInPlace(Prompter& hDlg, const GameDir& dir, std::string_view path,
                  std::string_view openFailure, const std::function<void(InPlaceFile&)>& fill);

}  // namespace vt
