// Reading a script or message text the way formatted input reads it: white space skipped
// before numbers and words, digits read as far as they go, fixed characters matched.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vt {

// Blank, or one of tab, line feed, vertical tab, form feed and carriage return (9 to 13).
inline constexpr bool IsWhite(char c) {
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

class TextCursor {
 public:
  explicit TextCursor(std::string_view text, std::size_t pos = 0)
      : begin_(text.data()), at_(text.data() + std::min(pos, text.size())), end_(text.data() + text.size()) {}

  std::size_t pos() const { return static_cast<std::size_t>(at_ - begin_); }

  void skipWhite() { at_ = SkipWhite(at_, end_); }

  // Exactly c at the position.
  bool literal(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  // White space, then one or more other characters (a word that is skipped).
  bool word() {
    skipWhite();
    const char* const start = at_;
    while (at_ != end_ && !IsWhite(*at_)) ++at_;
    return at_ != start;
  }

  // White space, an optional sign, then at least one decimal digit. A value beyond the
  // range of int saturates at its end instead of wrapping.
  bool integer(int& value) {
    const char* p = SkipWhite(at_, end_);
    bool negative = false;
    if (p != end_ && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end_ || !IsDigit(*p)) return false;
    // Digits beyond the range of int are read but no longer counted.
    constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<int>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (; p != end_ && IsDigit(*p); ++p)
      if (magnitude <= kLimit) magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
    const std::int64_t v = static_cast<std::int64_t>(std::min(magnitude, kLimit));
    value = static_cast<int>(std::clamp<std::int64_t>(negative ? -v : v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    at_ = p;
    return true;
  }

 private:
  static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
  static const char* SkipWhite(const char* p, const char* end) {
    while (p != end && IsWhite(*p)) ++p;
    return p;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
};

}  // namespace vt
