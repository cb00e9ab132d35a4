// The clipboard's text forms: Unicode as the clipboard holds it, and the game's text block.
#include "platform/clipboard.h"

#include "lib/codepage.h"
#include "platform/bmp_file.h"

namespace vt {

namespace {

// Converts text between the clipboard's UTF-8 and the game's CR LF blocks, and checks bitmaps,
// before the virtual putText and putDib store anything. Text being set is first cut at its NUL.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void Clipboard::setText(std::string_view utf8) { putText(UpToNul(utf8)); }

void Clipboard::setGameText(std::string_view gameBytes) {
  const std::string_view block = UpToNul(gameBytes);
  std::string text;
  text.reserve(block.size());
  // Only a CR directly before an LF is dropped; a lone CR stays.
  for (std::size_t i = 0; i < block.size(); ++i)
    if (!(block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n')) text += block[i];
  putText(gameToUtf8(text));
}

std::optional<std::string> Clipboard::gameText() const {
  const std::optional<std::string> utf8 = text();
  if (!utf8) return std::nullopt;
  const std::string bytes = utf8ToGame(*utf8);
  std::string block;
  block.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // An LF that already follows a CR gets no second one: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) block += '\r';
    block += bytes[i];
  }
  return block;
}

bool Clipboard::setDib(std::span<const std::uint8_t> dib) {
  if (!DibPixelOffset(dib)) return false;
  putDib(dib);
  return true;
}

}  // namespace vt
