// Where an extracted block goes: onto the clipboard or into a file the user picks.
#pragma once

#include <filesystem>

#include "messages/packed_transfer.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr const char* szCannotWrite = "Cannot open %s for writing.";

// A text block named "Clipboard" goes onto the clipboard as text. Any other block is saved
// where the user chooses in "Save packed file", which opens in directory and proposes the
// last component of the block's name; a file that cannot be created gives szCannotWrite.
void DeliverBlock(Prompter& hDlg, Clipboard& clipboard, FileDialogs& dialogs, const PackedBlock& block,
                  const std::filesystem::path& directory);

}  // namespace vt
