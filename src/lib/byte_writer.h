// Appending little-endian words and whole records to a byte buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace vt {

template <typename T>
void AppendRecord(std::vector<std::uint8_t>& out, const T& record) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
  out.insert(out.end(), p, p + sizeof(T));
}

inline void AppendWord(std::vector<std::uint8_t>& out, std::uint16_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace vt
