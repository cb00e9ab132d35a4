// Sixteen characters at a time, in GCC's and Clang's vector types: they compile to SIMD
// instructions where the machine has them. A comparison of two blocks (or of a block and
// a character) gives 0xFF in the places where it holds and 0 elsewhere.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vt {

using Chars16 = unsigned char __attribute__((vector_size(16)));

inline Chars16 LoadChars16(const char* p) {
  Chars16 c;
  std::memcpy(&c, p, sizeof c);
  return c;
}

inline void StoreChars16(char* p, Chars16 c) { std::memcpy(p, &c, sizeof c); }

// The places of a comparison's result that hold: bit k is set where byte k is 0xFF (each
// byte being 0xFF or 0).
inline unsigned Bits(Chars16 bytes) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(std::bit_cast<__m128i>(bytes)));
#else
  unsigned bits = 0;
  for (std::size_t k = 0; k < sizeof bytes; ++k) bits |= (bytes[k] & 1u) << k;
  return bits;
#endif
}

// Calls each(chars, start, at) for the text 16 characters at a time: the block for the
// places from at on (up to 16, fewer at the end) holds the characters from start on. The
// last block is the one that ends with the text, so it may start before at and hold
// characters of the block before again; a text shorter than a block is read from a copy
// padded with zeros (start 0).
template <typename Each>
void ForEachChars16(std::string_view text, Each&& each) {
  constexpr std::size_t kBlock = sizeof(Chars16);
  const std::size_t n = text.size();
  if (n < kBlock) {
    char padded[kBlock]{};
    std::copy(text.begin(), text.end(), padded);
    if (n > 0) each(LoadChars16(padded), std::size_t(0), std::size_t(0));
    return;
  }
  for (std::size_t at = 0; at < n; at += kBlock) {
    const std::size_t start = std::min(at, n - kBlock);
    each(LoadChars16(text.data() + start), start, at);
  }
}

}  // namespace vt
