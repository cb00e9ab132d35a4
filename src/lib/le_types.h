// Little-endian field types of the game's byte-packed records.
#pragma once

#include <cstdint>

namespace vt {

// Each type is an array of bytes, so a record built of them has exactly its file size and
// layout on any host and can be copied to and from file bytes with memcpy.
template <typename T, int N>
struct LeField {
  std::uint8_t b[N]{};

  constexpr operator T() const {
    std::uint64_t v = 0;
    for (int i = N - 1; i >= 0; --i) v = (v << 8) | b[i];
    return static_cast<T>(v);
  }
  constexpr LeField& operator=(T value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < N; ++i, v >>= 8) b[i] = static_cast<std::uint8_t>(v & 0xFF);
    return *this;
  }
  constexpr LeField& operator+=(T d) { return *this = static_cast<T>(T(*this) + d); }
  constexpr LeField& operator-=(T d) { return *this = static_cast<T>(T(*this) - d); }
};

using Le16 = LeField<std::uint16_t, 2>;
using LeI16 = LeField<std::int16_t, 2>;
using Le32 = LeField<std::uint32_t, 4>;
using LeI32 = LeField<std::int32_t, 4>;

static_assert(sizeof(Le16) == 2 && alignof(Le16) == 1);
static_assert(sizeof(LeI32) == 4 && alignof(LeI32) == 1);

}  // namespace vt
