// Ranges of a file read through one buffer of fixed size, so that listing a file takes
// bounded memory and, for texts in file order, a few large reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string_view>

namespace vt {

class FileWindow {
 public:
  // The buffer's size, and the longest range get() serves: a 16-bit text length fits.
  static constexpr std::size_t kSize = 128 * 1024;

  // in is a seekable stream of size bytes; it is read only through this window.
  FileWindow(std::istream& in, std::uint64_t size);
  FileWindow(const FileWindow&) = delete;
  FileWindow& operator=(const FileWindow&) = delete;

  // The bytes [pos, pos + length) of the file, cut to its size and to kSize; fewer when
  // the file turns out shorter than its size said.
  std::string_view get(std::uint64_t pos, std::size_t length);

 private:
  std::istream& in_;
  const std::uint64_t size_;
  const std::unique_ptr<char[]> buffer_;
  std::uint64_t start_ = 0;     // file position of the buffer's first byte
  std::size_t held_ = 0;        // bytes the buffer holds
  std::uint64_t frontier_ = 0;  // end of the furthest byte read so far
};

}  // namespace vt
