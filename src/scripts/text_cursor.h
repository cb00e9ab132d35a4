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
  explicit TextCursor(std::string_view text, std::size_t pos = 0) : text_(text), pos_(pos) {}

  std::size_t pos() const { return pos_; }

  void skipWhite() {
    while (pos_ < text_.size() && IsWhite(text_[pos_])) ++pos_;
  }

  // Exactly c at the position.
  bool literal(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // White space, then one or more other characters (a word that is skipped).
  bool word() {
    skipWhite();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsWhite(text_[pos_])) ++pos_;
    return pos_ > start;
  }

  // White space, an optional sign, then at least one decimal digit. A value beyond the
  // range of int saturates at its end instead of wrapping.
  bool integer(int& value) {
    std::size_t p = pos_;
    while (p < text_.size() && IsWhite(text_[p])) ++p;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
    if (p >= text_.size() || text_[p] < '0' || text_[p] > '9') return false;
    // Digits beyond the range of int are read but no longer counted.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; p < text_.size() && text_[p] >= '0' && text_[p] <= '9'; ++p)
      if (magnitude <= kLimit) magnitude = magnitude * 10 + (text_[p] - '0');
    magnitude = std::min(magnitude, kLimit);
    const std::int64_t v = negative ? -magnitude : magnitude;
    value = static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    pos_ = p;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_;
};

}  // namespace vt
