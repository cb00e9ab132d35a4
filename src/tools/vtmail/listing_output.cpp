// Buffered output of the listing.
#include "tools/vtmail/listing_output.h"

#include <algorithm>

namespace vt {

ListingOutput::ListingOutput(std::ostream& out, bool utf8)
    : out_(out), table_(utf8), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

char* ListingOutput::room(std::size_t n) {
  if (kBufferSize - used_ < n) flush();
  return buffer_.get() + used_;
}

void ListingOutput::put(std::string_view text) {
  // The tool's own texts are short; a longer one goes out in pieces of the buffer's size.
  while (!text.empty()) {
    const std::size_t n = std::min(text.size(), kBufferSize);
    char* at = room(n);
    text.copy(at, n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void ListingOutput::putStored(std::string_view stored) {
  // In pieces whose printed form always fits in the buffer.
  constexpr std::size_t kPiece = (kBufferSize - 1) / PrintedText::kMaxBytesPerByte;
  while (!stored.empty()) {
    const std::size_t n = std::min(stored.size(), kPiece);
    const char* end = table_.print(stored.substr(0, n), room(PrintedText::roomFor(n)));
    used_ = static_cast<std::size_t>(end - buffer_.get());
    stored.remove_prefix(n);
  }
}

void ListingOutput::flush() {
  if (used_ == 0) return;
  out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

}  // namespace vt
