// Sixteen characters at a time, in GCC's and Clang's vector types: they compile to SIMD
// instructions where the machine has them. A comparison of two blocks (or of a block and
// a character) gives 0xFF in the places where it holds and 0 elsewhere.
#pragma once

#include <bit>
#include <cstring>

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

}  // namespace vt
