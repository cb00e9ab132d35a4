// How the bytes of a stored message text are printed: one table from each stored byte to
// its printed form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vt {

class PrintedText {
 public:
  // Longest printed form of one stored byte (a codepage character in UTF-8).
  static constexpr std::size_t kMaxBytesPerByte = 3;
  // Bytes printed together. Where every byte of a block prints as one byte, the table
  // holds just the shifted character, the line-end byte (shifted: a carriage return)
  // giving a line feed; that is computed for the block as a whole, with a fixed count
  // and local arrays that optimising compilers turn into vector instructions (a count
  // too large to be unrolled whole). Message texts are mostly such blocks. print()
  // writes whole blocks and moves its end back.
  static constexpr std::size_t kBlock = 64;
  // Room print() needs for a stored text of n bytes.
  static constexpr std::size_t roomFor(std::size_t n) { return n * kMaxBytesPerByte + kBlock; }

  // The line-end byte prints as a line end; every other byte b as the character b - 13,
  // through the locale when utf8 says the terminal speaks UTF-8.
  explicit PrintedText(bool utf8);

  // Writes the printed form of stored to out, which has roomFor(stored.size()) bytes;
  // returns the end of what was written.
  char* print(std::string_view stored, char* out) const;

 private:
  char* printByTable(const unsigned char* stored, std::size_t n, char* out) const;
  // Prints the first n stored bytes of a block whose kBlock bytes are at source.
  char* printBlock(const unsigned char* source, const unsigned char* stored, std::size_t n,
                   char* out) const;

  std::array<std::array<char, 4>, 256> form_{};  // each byte's form, padded to 4 bytes
  std::array<std::uint8_t, 256> length_{};       // the form's length, 1 to 3
  bool oneByte_ = true;                          // every form is one byte
};

}  // namespace vt
