// A message file of either layout from which every message is extracted as the reader's
// Extract does: the walk over the parts of a packed block, bounded by the file. A block that
// comes back must be as long as its headers say, and its texts show as the reader shows them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "messages/message_texts.h"
#include "messages/packed_data.h"
#include "messages/packed_transfer.h"
#include "silent_prompter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  vt::fuzz::SilentPrompter prompter;
  const bool outgoing = vt::IsOutgoingLayout(file);
  const vt::MessageFileView view(file, outgoing);
  // Enough messages for every path of the walk; a file of thousands adds nothing new.
  const int messages = static_cast<int>(std::min<std::size_t>(view.entries(), 64));
  for (int k = 0; k <= messages; ++k) {
    if (k > 0) {
      const vt::MESSAGE_ENTRY entry = view.entry(static_cast<std::size_t>(k - 1));
      (void)vt::ReaderText(entry, view.text(entry), outgoing, vt::RaceNames{});
    }
    const auto block = vt::GetData(prompter, file, k);
    if (!block) continue;
    const auto header = vt::FindPackedHeader(view.text(view.entry(static_cast<std::size_t>(k - 1))));
    if (!header || block->data.size() != static_cast<std::size_t>(header->bytes)) {
      std::fprintf(stderr, "get data: a block of another length than its header says\n");
      std::abort();
    }
    (void)vt::ExtractFileName(block->name);
  }
  return 0;
}
