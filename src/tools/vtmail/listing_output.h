// The listing's way out: text collected in one buffer of fixed size and written in large
// chunks, so memory stays bounded however long the listing grows.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>

#include "tools/vtmail/printed_text.h"

namespace vt {

class ListingOutput {
 public:
  // The buffer's size: the most ever held, and so the largest single write to the stream.
  static constexpr std::size_t kBufferSize = 128 * 1024;

  ListingOutput(std::ostream& out, bool utf8);
  ListingOutput(const ListingOutput&) = delete;
  ListingOutput& operator=(const ListingOutput&) = delete;

  // Text of the tool's own, already in the console's form.
  void put(std::string_view text);
  // A stored message text, printed through the table.
  void putStored(std::string_view stored);
  // Writes what the buffer holds to the stream.
  void flush();

 private:
  // Makes room for n more bytes, writing the buffer out first when they would not fit.
  char* room(std::size_t n);

  std::ostream& out_;
  const PrintedText table_;
  const std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace vt
