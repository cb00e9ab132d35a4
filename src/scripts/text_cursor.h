// Reading a script line or a message text the way formatted input reads it: white space
// skipped before numbers and words, digits read as far as they go, fixed characters matched.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "lib/chars16.h"

namespace vt {

// Blank, or one of tab, line feed, vertical tab, form feed and carriage return (9 to 13).
inline constexpr bool IsWhite(char c) {
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// How a cursor keeps within its text.
enum class TextEnd {
  Tested,  // any text: every read tests for its end
  // A text followed by kTextCursorPadding readable bytes, the first of them a line end or a
  // zero. That byte is neither a sign, a digit nor a fixed character, so it ends a number or
  // a match without a test; a word is looked for 16 places at a time.
  Followed,
};
inline constexpr std::size_t kTextCursorPadding = sizeof(Chars16);

template <TextEnd kEnd>
class BasicTextCursor {
 public:
  explicit BasicTextCursor(std::string_view text, std::size_t pos = 0)
      : begin_(text.data()), at_(text.data() + std::min(pos, text.size())), end_(text.data() + text.size()) {}

  std::size_t pos() const { return static_cast<std::size_t>(at_ - begin_); }

  void skipWhite() { at_ = SkipWhite(at_); }

  // Exactly c at the position; c is no white space and not the zero byte.
  bool literal(char c) {
    if (atEnd(at_) || *at_ != c) return false;
    ++at_;
    return true;
  }

  // White space, then one or more other characters (a word that is skipped).
  bool word() {
    skipWhite();
    const char* const start = at_;
    if constexpr (kEnd == TextEnd::Followed) {
      for (;;) {
        const Chars16 b = LoadChars16(at_);
        constexpr unsigned char kBlank = ' ', kTab = '\t', kTabToReturn = '\r' - '\t';
        if (const unsigned white = Bits((b == kBlank) | (b - kTab <= kTabToReturn))) {
          at_ = std::min(at_ + std::countr_zero(white), end_);
          break;
        }
        at_ += sizeof(Chars16);
        if (at_ >= end_) {
          at_ = end_;
          break;
        }
      }
    } else {
      while (at_ != end_ && !IsWhite(*at_)) ++at_;
    }
    return at_ != start;
  }

  // White space, an optional sign, then at least one decimal digit. A value beyond the
  // range of int saturates at its end instead of wrapping. Always inlined: the cursor then
  // stays in registers through a run of reads.
  [[gnu::always_inline]] bool integer(int& value) {
    const char* p = SkipWhite(at_);
    bool negative = false;
    if (atEnd(p)) return false;
    if (!IsDigit(*p)) {
      if (*p != '-' && *p != '+') return false;
      negative = *p++ == '-';
      if (atEnd(p) || !IsDigit(*p)) return false;
    }
    const char* const digits = p;
    std::uint64_t magnitude = Digit(*p++);
    for (unsigned d; !atEnd(p) && (d = Digit(*p)) < 10; ++p) magnitude = magnitude * 10 + d;
    // Past 19 digits the sum may have wrapped: it is counted again, stopping at kLimit.
    if (p - digits > 19) {
      magnitude = 0;
      for (const char* q = digits; q != p; ++q) magnitude = std::min(magnitude * 10 + Digit(*q), kLimit);
    }
    // -kLimit is the least int.
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(std::min(magnitude, kLimit)))
                     : static_cast<int>(std::min<std::uint64_t>(magnitude, std::numeric_limits<int>::max()));
    at_ = p;
    return true;
  }

 private:
  static constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<int>::max()) + 1;

  // The value of a digit, 10 or more for any other character.
  static unsigned Digit(char c) { return static_cast<unsigned char>(c) - unsigned('0'); }
  static bool IsDigit(char c) { return Digit(c) < 10; }
  bool atEnd(const char* p) const {
    if constexpr (kEnd == TextEnd::Tested) return p == end_;
    else return false;
  }
  // A line end after a followed text is white space too, so this one always tests; a
  // followed text is read first, since most characters are no white space.
  const char* SkipWhite(const char* p) const {
    if constexpr (kEnd == TextEnd::Followed)
      while (static_cast<unsigned char>(*p) <= ' ' && p != end_ && IsWhite(*p)) ++p;
    else
      while (p != end_ && IsWhite(*p)) ++p;
    return p;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
};

using TextCursor = BasicTextCursor<TextEnd::Tested>;
using LineCursor = BasicTextCursor<TextEnd::Followed>;

}  // namespace vt
