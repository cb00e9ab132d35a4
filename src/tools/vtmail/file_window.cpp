// A moving read buffer over a file.
#include "tools/vtmail/file_window.h"

#include <algorithm>

namespace vt {

FileWindow::FileWindow(std::istream& in, std::uint64_t size)
    : in_(in), size_(size), buffer_(std::make_unique_for_overwrite<char[]>(kSize)) {}

std::string_view FileWindow::get(std::uint64_t pos, std::size_t length) {
  if (pos >= size_) return {};
  length = static_cast<std::size_t>(std::min<std::uint64_t>({std::uint64_t{length}, std::uint64_t{kSize}, size_ - pos}));
  if (pos < start_ || pos + length > start_ + held_) {
    // A range that reaches past everything read so far fills the whole buffer from its
    // start, which reads texts stored in file order in large pieces. Any other range is
    // read alone. Bytes are thus read again only within ranges the caller asked for, and a
    // whole listing reads at most the file's size plus the lengths of its texts, wherever
    // the directory points.
    const std::size_t want =
        pos + length > frontier_ ? static_cast<std::size_t>(std::min<std::uint64_t>(kSize, size_ - pos))
                                 : length;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(pos));
    in_.read(buffer_.get(), static_cast<std::streamsize>(want));
    start_ = pos;
    held_ = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
    frontier_ = std::max(frontier_, start_ + held_);
  }
  const std::size_t at = static_cast<std::size_t>(pos - start_);
  return {buffer_.get() + at, std::min(length, held_ - at)};
}

}  // namespace vt
