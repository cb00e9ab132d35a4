// The one bounds-checked reader over a file's bytes: short data is a defined result.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace vt {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  // Positions the reader; a position beyond the end reads nothing.
  void seek(std::size_t pos) { pos_ = std::min(pos, data_.size()); }
  std::size_t tell() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }

  // Copies up to n bytes, like a file read; returns how many came.
  std::size_t read(void* dst, std::size_t n) {
    const std::size_t got = std::min(n, remaining());
    if (got != 0) std::memcpy(dst, data_.data() + pos_, got);
    pos_ += got;
    return got;
  }

  // Reads one whole record; a short read leaves the record untouched and returns false.
  template <typename T>
  bool readRecord(T& record) {
    if (remaining() < sizeof(T)) {
      pos_ = data_.size();
      return false;
    }
    read(&record, sizeof(T));
    return true;
  }

  // A little-endian 16-bit word, or fallback when fewer than 2 bytes remain.
  std::uint16_t readWord(std::uint16_t fallback = 0) {
    std::uint8_t b[2];
    if (read(b, 2) != 2) return fallback;
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

}  // namespace vt
