// How dialog fields read numbers, apart from any widget.
#include "platform/field_numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace vt {

std::optional<int> ParseFieldInt(std::string_view text, bool isSigned) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  // The text has a non-blank character by now, so the search from the end succeeds too: for " 42 "
  // first is 1, the last digit is at 2, and 2 + 1 - 1 keeps two characters.
  std::string_view number = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  const bool negative = isSigned && number.starts_with('-');
  if (negative) number.remove_prefix(1);
  // The limit applies to the digits without their sign, hence one more for negatives: "-32768"
  // passes, "32768" does not.
  const unsigned long limit = isSigned ? (negative ? 32768 : 32767) : 65535;
  unsigned long value = 0;
  const char* const last = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), last, value);
  // Reading into an unsigned type accepts no sign, so "+5" and "--5" fail here; stop short of last
  // rejects "12a".
  if (error != std::errc() || stop != last || value > limit) return std::nullopt;
  return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

std::int32_t ParseFieldLong(std::string_view text) {
  const std::string terminated(text);
  const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
  // strtoll stops at its own 64-bit limits, so even longer digit strings clamp correctly:
  // "99999999999" gives 2147483647.
  return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace vt
