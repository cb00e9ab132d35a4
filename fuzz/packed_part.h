// Reading the packed-data part a stored message text may carry, as the message reader does.
#pragma once

#include <string_view>

#include "messages/packed_data.h"

namespace vt::fuzz {

// Finds the header and unpacks the part's data, at most the bytes the header announces.
inline void ReadPackedPart(std::string_view stored) {
  const auto header = FindPackedHeader(stored);
  if (!header) return;
  const std::size_t announced = header->bytes < 0 ? 0 : static_cast<std::size_t>(header->bytes);
  (void)UnpackPart(stored, *header, announced);
}

}  // namespace vt::fuzz
