// The generator dialogs' fields: each an unsigned whole number within bounds, checked in
// order, the first that fails named by its message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vt {

struct FieldRule {
  int id;
  unsigned min;  // both bounds included
  unsigned max;
  const char* message;
};

// A field's value, or nullopt when its text is not an unsigned 16-bit number.
using FieldReader = std::function<std::optional<std::uint16_t>(int id)>;

struct FieldCheck {
  std::vector<std::uint16_t> values;  // in the rules' order, all of them when error is null
  const char* error = nullptr;        // the message of the first field that failed
};

FieldCheck CheckFields(std::span<const FieldRule> rules, const FieldReader& read);

}  // namespace vt
