// An outgoing (MESS) message file loaded into the composer's image, then edited the way the
// composer edits it: every message stored again, shown, a new message, a block packed and a
// message deleted. The image must keep its layout throughout, and what it writes must load
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "messages/message_texts.h"
#include "messages/outgoing_image.h"
#include "messages/packed_transfer.h"
#include "silent_prompter.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "outgoing image: %s\n", what);
  std::abort();
}

// Count 0 to 49, texts chained from 503 on, the byte after the last inside the image.
void checkLayout(const vt::OutgoingImage& image) {
  if (image.count() > vt::kMaxMessages) fail("more than 49 messages");
  std::int64_t expected = vt::kOutgoingFirstOffset;
  for (int k = 1; k <= image.count(); ++k) {
    const vt::MESSAGE_ENTRY e = image.entry(k);
    if (std::int32_t(e.lOffset) != expected) fail("texts not chained");
    expected += e.wLength;
  }
  if (image.fileLength() > vt::kImageSize) fail("the texts run past the image");
}

// What the image writes must load back whole and write the same bytes.
void checkReload(const vt::OutgoingImage& image) {
  vt::OutgoingImage again;
  if (!again.load(image.bytes().first(image.fileLength()))) fail("a written image does not load whole");
  if (again.count() != image.count()) fail("a written image loads another count");
  for (int k = 1; k <= image.count(); ++k)
    if (again.text(k) != image.text(k)) fail("a written image loads other texts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vt::fuzz::SilentPrompter prompter;
  vt::OutgoingImage image;
  (void)image.load(std::span(data, size));
  checkLayout(image);
  checkReload(image);

  // Each message shown and stored as the composer does, which changes no unedited text
  // that ends with a line end.
  for (int k = 1; k <= image.count(); ++k) {
    const std::string shown = vt::ComposerText(image.text(k));
    (void)vt::ReaderText(image.entry(k), image.text(k), true, vt::RaceNames{});
    if (vt::IsPackedMessage(image.text(k))) continue;
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t nl; (nl = shown.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(shown.substr(at, nl - at));
    lines.push_back(shown.substr(at));
    (void)image.StoreMessage(k, vt::ComposeStoredText(lines, k % 2 == 0));
    checkLayout(image);
  }
  if (const int k = vt::NewMessage(prompter, image, 3, 4)) (void)image.StoreMessage(k, std::string(615, 'x'));
  checkLayout(image);
  (void)vt::SendData(prompter, "BLOCK.DAT", image, std::span(data, std::min<std::size_t>(size, 2000)), 0, 3, 5);
  checkLayout(image);
  if (image.count() > 0) (void)vt::GetData(prompter, image.bytes(), image.count());
  (void)image.DeleteMessage(size % 5 + 1);
  checkLayout(image);
  checkReload(image);
  return 0;
}
