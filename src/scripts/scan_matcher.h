// Matching one message against one scan definition: pattern words, anchors and their
// fall-back, and the values a match captures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// What a match found; a value the definition did not capture is empty.
struct ScanValues {
  std::optional<int> x, y, mines, p;
  std::string szString;  // the captured word, its double quotes made single ones
};

// A message text in the form for matching: punctuation and NUL characters blanks, letters
// upper case, the end mark appended; with the places of its parentheses, so that finding
// the next one costs no walk through the text.
class ScanText {
 public:
  explicit ScanText(std::string_view decoded);

  std::string_view text() const { return text_; }
  // The position of the first '(' or ')' at or after from; npos when there is none.
  std::size_t nextOpen(std::size_t from) const { return next(opens_, from); }
  std::size_t nextClose(std::size_t from) const { return next(closes_, from); }

 private:
  static std::size_t next(const std::vector<std::uint32_t>& places, std::size_t from);

  std::string text_;
  std::vector<std::uint32_t> opens_;
  std::vector<std::uint32_t> closes_;
};

// Runs the definition's pattern (upper-cased, with its end mark) over the message; true
// when the pattern reached its end mark, with the values captured on the way.
bool MatchDefinition(const ScanText& message, std::string_view pattern, ScanValues& values);

}  // namespace vt
