// Matching one message against one scan definition: pattern words, anchors and their
// fall-back, and the values a match captures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A set of words kept as bits of their hashes: a word that is not in it is surely not in
// the words it was made of.
class WordSet {
 public:
  void add(std::uint32_t hash) { bits_[(hash >> 6) & 3] |= std::uint64_t(1) << (hash & 63); }
  void addAll() { bits_.fill(~std::uint64_t(0)); }
  bool holds(const WordSet& words) const {
    for (std::size_t i = 0; i < bits_.size(); ++i)
      if (words.bits_[i] & ~bits_[i]) return false;
    return true;
  }
  static constexpr std::uint32_t kSeed = 2166136261u;
  static constexpr std::uint32_t next(std::uint32_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }

 private:
  std::array<std::uint64_t, 4> bits_{};
};

// The words of a pattern that a match must meet as they stand (every word but the
// special ones, without its slash): a message whose words lack one cannot match.
WordSet RequiredWords(std::string_view pattern);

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
  ScanText() = default;
  explicit ScanText(std::string_view decoded) { assign(decoded); }
  // Takes another message, keeping the room the last one needed: a decoded text, or one
  // as a message file stores it, decoded on the way.
  void assign(std::string_view decoded);
  void assignStored(std::string_view stored);

  std::string_view text() const { return text_; }
  // The words a pattern's literal words can meet; a match may read a word from just after
  // a closing parenthesis, so a message with text glued behind one offers every word.
  const WordSet& words() const { return words_; }
  // The position of the first '(' or ')' at or after from; npos when there is none.
  std::size_t nextOpen(std::size_t from) const { return next(opens_, from); }
  std::size_t nextClose(std::size_t from) const { return next(closes_, from); }

 private:
  static std::size_t next(const std::vector<std::uint32_t>& places, std::size_t from);
  template <typename Decode>
  void fill(std::string_view from, Decode decode);

  std::string text_;
  WordSet words_;
  std::vector<std::uint32_t> opens_;
  std::vector<std::uint32_t> closes_;
};

// Runs the definition's pattern (upper-cased, with its end mark) over the message; true
// when the pattern reached its end mark, with the values captured on the way.
bool MatchDefinition(const ScanText& message, std::string_view pattern, ScanValues& values);

}  // namespace vt
