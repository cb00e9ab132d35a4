// Putting an extracted block onto the clipboard or into a file.
#include "messages/packed_output.h"

#include <string>

#include "lib/codepage.h"
#include "lib/utf8_path.h"
#include "messages/message_texts.h"
#include "platform/file_replace.h"

namespace vt {

void DeliverBlock(Prompter& hDlg, Clipboard& clipboard, FileDialogs& dialogs, const PackedBlock& block,
                  const std::filesystem::path& directory) {
  if (GoesToClipboard(block)) {
    clipboard.setGameText(std::string(block.data.begin(), block.data.end()));
    return;
  }
  FileRequest request;
  request.title = "Save packed file";
  request.filters = {{"", "*.*"}};
  request.directory = directory;
  request.fileName = gameToUtf8(ExtractFileName(block.name));
  request.overwritePrompt = true;
  const auto chosen = dialogs.save(request);
  if (!chosen) return;
  // The chosen path is taken as it stands: the user picked it.
  if (!ReplaceFile(*chosen, block.data)) {
    std::string text = szCannotWrite;
    text.replace(text.find("%s"), 2, Utf8FromPath(*chosen));
    hDlg.warn(text);
  }
}

}  // namespace vt
