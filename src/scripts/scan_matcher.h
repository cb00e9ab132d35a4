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

// A word of a pattern with what finds it fast in a message: its first eight characters,
// and a hash of those and its length, which is cheap to take of every word of a message
// and tells most words apart.
struct ScanWord {
  explicit ScanWord(std::string_view word);
  std::string text;
  std::uint64_t head;
  std::uint32_t hash;
};

// A set of words kept as bits of their hashes, in one machine word so that adding to it
// costs no memory access: a word that is not in it is surely not in the words it was made
// of.
class WordSet {
 public:
  // The top six bits of a hash pick the bit.
  void add(std::uint32_t hash) { bits_ |= std::uint64_t(1) << (hash >> 26); }
  void addAll() { bits_ = ~std::uint64_t(0); }
  bool holds(const WordSet& words) const { return (words.bits_ & ~bits_) == 0; }

 private:
  std::uint64_t bits_ = 0;
};

// What a match found; a value the definition did not capture is empty.
struct ScanValues {
  std::optional<int> x, y, mines, p;
  std::string szString;  // the captured word, its double quotes made single ones

  // Empties the values, keeping the room of the captured word.
  void clear();
};

// A message text in the form for matching: white space, punctuation and NUL characters
// blanks, letters upper case, the end mark appended; with its words (the end mark the last
// one), their hashes and the places of its parentheses, so that a match walks words and
// finds the next parenthesis without reading the text again.
class ScanText {
 public:
  // A place where reading the message goes on: word `word` from `from` on, which is the
  // word's start but for text glued behind a closing parenthesis.
  struct Cursor {
    std::size_t word = 0;
    std::size_t from = 0;
  };

  ScanText() = default;
  explicit ScanText(std::string_view decoded) { assign(decoded); }
  // Takes another message, keeping the room the last one needed: a decoded text, or one
  // as a message file stores it, decoded on the way.
  void assign(std::string_view decoded);
  void assignStored(std::string_view stored);

  std::string_view text() const { return {text_.data(), size_}; }
  // The words a pattern's literal words can meet. A match may read a word from just after
  // a closing parenthesis, so a message with text glued behind one (glued) offers every
  // word.
  const WordSet& words() const { return words_; }
  bool glued() const { return glued_; }

  // Words count from 0; the last one is the end mark.
  std::size_t wordCount() const { return edgeCount_ / 2; }
  std::size_t wordStart(std::size_t k) const { return edges_[2 * k]; }
  std::size_t wordEnd(std::size_t k) const { return edges_[2 * k + 1]; }
  // The hash of a word before the end mark.
  std::uint32_t wordHash(std::size_t k) const { return hashes_[k]; }

  Cursor first() const { return {0, wordStart(0)}; }
  bool atEndMark(Cursor c) const { return c.word + 1 == wordCount(); }
  // What reading at c meets: the word, or its glued rest.
  std::string_view read(Cursor c) const { return text().substr(c.from, wordEnd(c.word) - c.from); }
  // Whether reading at c meets the word.
  bool meets(Cursor c, const ScanWord& word) const;
  // The first place from c on where reading meets the word: c itself, or the start of a
  // later word; none when there is none.
  std::optional<Cursor> find(Cursor c, const ScanWord& word) const;
  // The start of the word after c's.
  Cursor next(Cursor c) const { return {c.word + 1, wordStart(c.word + 1)}; }
  // Just past the first ')' at or after c: inside its word when text is glued behind it.
  // c itself when there is none.
  Cursor afterClose(Cursor c) const;
  // The position of the first '(' at or after from; npos when there is none.
  std::size_t nextOpen(std::size_t from) const;

 private:
  struct Close {
    std::uint32_t at;    // its position
    std::uint32_t word;  // the word it is in
  };
  // decode is added to every character of from (0 for a decoded text).
  void fill(std::string_view from, unsigned char decode);
  // The steps of fill: the text in its form, with the bits of its white space and its
  // parentheses; the words, their edges and hashes; the places of the parentheses.
  void formText(std::string_view from, unsigned char decode);
  void findWords(std::size_t n);
  void noteParentheses(std::size_t n);

  // The buffers only grow, so that a scan allocates for its longest message alone.
  std::vector<char> text_;
  std::size_t size_ = 0;
  std::vector<std::uint64_t> white_;   // bit k of word k / 64: character k is white space
  std::vector<std::uint64_t> parens_;  // likewise for '(' and ')'

  std::vector<std::uint32_t> edges_;  // where each word starts and ends, in turn
  std::size_t edgeCount_ = 0;
  std::vector<std::uint32_t> hashes_;
  WordSet words_;
  bool glued_ = false;
  std::vector<std::uint32_t> opens_;
  std::vector<Close> closes_;
};

// A definition's pattern (upper-cased, with its end mark) made into tokens once, so that
// matching it against many messages reads none of its text again.
class ScanPattern {
 public:
  explicit ScanPattern(std::string_view pattern);

  // The words a match must meet as they stand (every word but the special ones, without
  // its slash): a message whose words lack one cannot match.
  const WordSet& required() const { return required_; }
  // The hash of its longest required word (the first of them), which a message is the
  // least likely to hold; none when it requires none.
  std::optional<std::uint32_t> key() const { return key_; }

  // Runs the pattern over the message; true when it reached its end mark, with the values
  // captured on the way.
  bool match(const ScanText& message, ScanValues& values) const;

 private:
  enum class Kind : std::uint8_t {
    Word,         // a word met as it stands
    X,            // X Y M P: a number
    Y,
    M,
    P,
    Coordinates,  // C: "(x,y" from the next '('
    String,       // S: any word, captured
    Nothing,      // a slash alone: meets no word
    End,          // the end mark
  };
  struct Token {
    Kind kind;
    bool anchor;    // the word started with '/'
    ScanWord word;  // the Word's; empty for the others
  };
  static Token ReadToken(std::string_view word);
  // Reads the value of a special token (X Y M P C S, or a slash alone) at c; the
  // coordinates' move past ')' is left to the caller.
  static bool Reads(const Token& t, const ScanText& message, ScanText::Cursor c,
                    ScanValues& values);

  std::vector<Token> tokens_;  // the End token last
  WordSet required_;
  std::optional<std::uint32_t> key_;
};

// The definitions that a message may match, found with one look-up for each of its words:
// each definition is listed under the hash of its key word, and one without a key is
// always a candidate, as every one is for a message with text glued behind a ')'.
class DefinitionIndex {
 public:
  static constexpr std::size_t kMaxPatterns = 32;
  // At most kMaxPatterns patterns.
  explicit DefinitionIndex(const std::vector<ScanPattern>& patterns);
  // Bit n is set for pattern n when the message may match it.
  std::uint32_t candidates(const ScanText& message) const;

 private:
  // By the top eight bits of the key.
  std::array<std::uint32_t, 256> byKey_{};
  std::uint32_t keyless_ = 0;
  std::uint32_t all_ = 0;
};

}  // namespace vt
