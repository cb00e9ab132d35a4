// The print table of stored message bytes, built once from the text shift and the console's
// codepage conversion.
#include "tools/vtmail/printed_text.h"

#include <cstring>
#include <string>

#include "lib/console_text.h"
#include "messages/message_files.h"

namespace vt {

PrintedText::PrintedText(bool utf8) {
  for (int b = 0; b < 256; ++b) {
    const char plain = b == kLineEnd ? '\n' : DecodeMessageChar(static_cast<char>(b));
    const std::string form = ToConsole(std::string_view(&plain, 1), utf8);
    form.copy(form_[b].data(), form.size());
    length_[b] = static_cast<std::uint8_t>(form.size());
    oneByte_ = oneByte_ && form.size() == 1;
  }
}

char* PrintedText::printByTable(const unsigned char* stored, std::size_t n, char* out) const {
  // Each form goes out as 4 bytes and the end moves on by its length: no branch per byte.
  for (std::size_t i = 0; i < n; ++i) {
    std::memcpy(out, form_[stored[i]].data(), 4);
    out += length_[stored[i]];
  }
  return out;
}

char* PrintedText::printBlock(const unsigned char* source, const unsigned char* stored,
                              std::size_t n, char* out) const {
  unsigned char bytes[kBlock], block[kBlock];
  unsigned char any = 0;  // the high bit of any shifted byte
  std::memcpy(bytes, source, kBlock);
  for (std::size_t k = 0; k < kBlock; ++k) {
    const auto c = static_cast<unsigned char>(DecodeMessageChar(static_cast<char>(bytes[k])));
    block[k] = c == '\r' ? '\n' : c;
    any |= c;
  }
  std::memcpy(out, block, kBlock);
  return oneByte_ || any < 0x80 ? out + n : printByTable(stored, n, out);
}

char* PrintedText::print(std::string_view stored, char* out) const {
  const auto* in = reinterpret_cast<const unsigned char*>(stored.data());
  const std::size_t n = stored.size();
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) out = printBlock(in + i, in + i, kBlock, out);
  if (i < n) {
    // The last, shorter block is filled up with bytes that shift to NUL; only its own
    // bytes count.
    unsigned char last[kBlock];
    std::memset(last, kTextShift, kBlock);
    std::memcpy(last, in + i, n - i);
    out = printBlock(last, in + i, n - i, out);
  }
  return out;
}

}  // namespace vt
