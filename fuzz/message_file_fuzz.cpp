// An incoming (MDATA) or outgoing (MESS) message file: its directory, texts, their plain
// form and the packed-data parts they carry; and its directory read in both layouts, as a
// listing does that takes the layout from the file's name, with the messages it really holds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "messages/message_files.h"
#include "packed_part.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  for (const vt::Message& message : vt::ReadMessageFile(file)) {
    (void)vt::DecodeMessageText(message.stored);
    vt::fuzz::ReadPackedPart(message.stored);
  }
  for (const bool outgoing : {false, true}) {
    const vt::MessageFileView view(file, outgoing);
    for (std::size_t j = 0; j < view.entries(); ++j) (void)view.text(view.entry(j));
    // The messages a reader shows are a part of the directory's whole entries.
    if (view.held() > view.entries()) __builtin_trap();
  }
  return 0;
}
