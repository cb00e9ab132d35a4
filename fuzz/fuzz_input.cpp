// Splitting a fuzz input into its options byte and files.
#include "fuzz_input.h"

namespace vt::fuzz {

// Every part is a view into data, not a copy, so data must outlive this object.
FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size, bool withOptions) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  if (withOptions && !all.empty()) {
    options_ = static_cast<std::uint8_t>(all.front());
    all.remove_prefix(1);
  }
  rest_ = all;
  for (;;) {
    const std::size_t at = all.find(kFileSeparator);
    // With no separator left, npos takes the whole remainder, so empty input still yields one
    // empty part.
    parts_.push_back(all.substr(0, at));
    if (at == std::string_view::npos) break;
    all.remove_prefix(at + kFileSeparator.size());
  }
}

std::optional<std::string_view> FuzzInput::file(std::size_t k) const {
  // An empty part is returned as an empty file, not a missing one.
  if (k >= parts_.size() || parts_[k] == kNoFile) return std::nullopt;
  return parts_[k];
}

}  // namespace vt::fuzz
