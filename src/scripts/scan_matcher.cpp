// The message scanner's matcher.
#include "scripts/scan_matcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "lib/chars16.h"
#include "messages/message_files.h"
#include "scripts/scan_definitions.h"
#include "scripts/text_cursor.h"

namespace vt {

namespace {

constexpr std::size_t kBlock = sizeof(Chars16);

// Decoding a stored text adds this to every character.
constexpr unsigned char kDecodeStep = static_cast<unsigned char>(DecodeMessageChar('\0'));
constexpr bool DecodingIsAStep() {
  for (int b = 0; b < 256; ++b) {
    const auto decoded = static_cast<unsigned char>(DecodeMessageChar(static_cast<char>(b)));
    if (decoded != ((b + kDecodeStep) & 0xFF)) return false;
  }
  return true;
}
static_assert(DecodingIsAStep());

// The end mark is a blank and one word: the fill appends its word's edges.
static_assert(kScanEndMark.size() == 2 && kScanEndMark[0] == ' ' && kScanEndMark[1] != ' ');

struct BlockForm {
  unsigned white;   // bit k: character k is white space in the form for matching
  unsigned parens;  // bit k: character k is '(' or ')'
};

// Puts 16 decoded characters in the form for matching at to: white space, NUL and the
// punctuation "?!.;:'`~/," blanks, a-z upper case.
BlockForm FormBlock(Chars16 c, char* to) {
  // Neighbours that differ in the lowest bit alone are tested at once: " !", "./", ":;".
  const Chars16 white = Chars16((c == 0) | (c - '\t' <= '\r' - '\t') | ((c | 1) == '!') |
                                (c == '\'') | (c == ',') | ((c | 1) == '/') | ((c | 1) == ';') |
                                (c == '?') | (c == '`') | (c == '~'));
  const Chars16 lower = Chars16(c - 'a' <= 'z' - 'a');
  const Chars16 form = ((c - (lower & 0x20)) & ~white) | (white & ' ');
  StoreChars16(to, form);
  return {Bits(white), Bits(Chars16((c | 1) == ')'))};
}

// The first eight characters at word (8 readable), zeros standing for those past its size
// (1 or more).
std::uint64_t Head(const char* word, std::size_t size) {
  std::uint64_t head = 0;
  std::memcpy(&head, word, 8);
  const std::size_t past = 64 - 8 * std::min<std::size_t>(size, 8);
  if constexpr (std::endian::native == std::endian::little) return head << past >> past;
  else return head >> past << past;
}

std::uint32_t HashOfHead(std::uint64_t head, std::size_t size) {
  // An odd multiplier spreads every bit into the top ones, which WordSet uses.
  return static_cast<std::uint32_t>((head + size) * 0x9E3779B97F4A7C15u >> 32);
}

// The place of the lowest bit of a word of a bit mask (not empty), 64 characters to a word.
std::uint32_t LowestPlace(std::size_t word, std::uint64_t bits) {
  return static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

template <typename T>
void GrowTo(std::vector<T>& buffer, std::size_t size) {
  if (buffer.size() < size) buffer.resize(size);
}

bool ReadNumber(std::string_view word, std::optional<int>& into) {
  int v = 0;
  TextCursor in(word);
  if (!in.integer(v)) return false;
  into = v;
  return true;
}

// "(x,y" from the first '(' at or after from on, as the coordinates of C.
bool ReadCoordinates(const ScanText& message, std::size_t from, ScanValues& values) {
  const std::size_t open = message.nextOpen(from);
  if (open == std::string_view::npos) return false;
  TextCursor in(message.text(), open + 1);
  int x = 0, y = 0;
  if (!in.integer(x) || !in.integer(y)) return false;
  values.x = x;
  values.y = y;
  return true;
}

}  // namespace

ScanWord::ScanWord(std::string_view word) : text(word) {
  char first[8]{};
  std::copy_n(word.begin(), std::min<std::size_t>(word.size(), 8), first);
  head = word.empty() ? 0 : Head(first, word.size());
  hash = HashOfHead(head, word.size());
}

void ScanValues::clear() {
  x.reset();
  y.reset();
  mines.reset();
  p.reset();
  szString.clear();
}

void ScanText::assign(std::string_view decoded) { fill(decoded, 0); }

void ScanText::assignStored(std::string_view stored) { fill(stored, kDecodeStep); }

void ScanText::fill(std::string_view from, unsigned char decode) {
  const std::size_t n = from.size();
  size_ = n + kScanEndMark.size();
  formText(from, decode);
  findWords(n);
  // Text glued behind a ')' opens the word set to every word.
  noteParentheses(n);
}

void ScanText::formText(std::string_view from, unsigned char decode) {
  const std::size_t n = from.size();
  // Room for a whole block, the end mark, and reading eight characters at any word.
  GrowTo(text_, std::max(n, kBlock) + kScanEndMark.size() + 8);
  // The bits of every character, the one at n (past the text) included.
  GrowTo(white_, n / 64 + 1);
  GrowTo(parens_, n / 64 + 1);
  std::uint64_t white = 0, parens = 0;
  ForEachChars16(from, [&](Chars16 c, std::size_t start, std::size_t at) {
    const BlockForm block = FormBlock(c + decode, text_.data() + start);
    const unsigned inside = n - at >= kBlock ? 0xFFFF : (1u << (n - at)) - 1;
    white |= std::uint64_t(block.white >> (at - start) & inside) << at % 64;
    parens |= std::uint64_t(block.parens >> (at - start) & inside) << at % 64;
    if ((at + kBlock) % 64 == 0 || at + kBlock >= n) {
      white_[at / 64] = white;
      parens_[at / 64] = parens;
      white = parens = 0;
    }
  });
  // Past the text counts as white space, which ends its last word.
  if (n % 64 == 0) white_[n / 64] = parens_[n / 64] = 0;
  white_[n / 64] |= ~std::uint64_t(0) << n % 64;
  std::copy(kScanEndMark.begin(), kScanEndMark.end(), text_.data() + n);
}

void ScanText::findWords(std::size_t n) {
  // A word at most for every two characters, and the end mark.
  GrowTo(edges_, n + 3);
  GrowTo(hashes_, n / 2 + 2);
  WordSet words;
  std::size_t count = 0;  // words found
  const auto addWord = [&](std::size_t start, std::size_t end) {
    edges_[2 * count] = static_cast<std::uint32_t>(start);
    edges_[2 * count + 1] = static_cast<std::uint32_t>(end);
    hashes_[count] = HashOfHead(Head(text_.data() + start, end - start), end - start);
    words.add(hashes_[count++]);
  };
  std::uint64_t whiteBefore = 1;  // as if a blank came before the text
  std::size_t open = 0;           // the start of a word whose end is in a later chunk
  bool isOpen = false;
  for (std::size_t chunk = 0; chunk <= n / 64; ++chunk) {
    // A word starts where white space stops and ends where it begins; starts and ends
    // take turns, so the k-th end of a chunk closes its k-th start (after an open word).
    const std::uint64_t white = white_[chunk];
    const std::uint64_t before = white << 1 | whiteBefore;
    std::uint64_t starts = ~white & before, ends = white & ~before;
    whiteBefore = white >> 63;
    if (isOpen && ends != 0) {
      addWord(open, LowestPlace(chunk, ends));
      ends &= ends - 1;
      isOpen = false;
    }
    for (; starts != 0; starts &= starts - 1) {
      if (ends == 0) {
        open = LowestPlace(chunk, starts);
        isOpen = true;
        break;
      }
      addWord(LowestPlace(chunk, starts), LowestPlace(chunk, ends));
      ends &= ends - 1;
    }
  }
  // The end mark is the last word. No pattern requires it, so it has no hash and stays out
  // of the word set, where its bit would pass patterns that lack a word of that bit.
  words_ = words;
  edges_[2 * count] = static_cast<std::uint32_t>(n + 1);
  edges_[2 * count + 1] = static_cast<std::uint32_t>(size_);
  edgeCount_ = 2 * (count + 1);
}

void ScanText::noteParentheses(std::size_t n) {
  opens_.clear();
  closes_.clear();
  for (std::size_t chunk = 0; chunk <= n / 64; ++chunk) {
    for (std::uint64_t parens = parens_[chunk]; parens != 0; parens &= parens - 1) {
      const std::uint32_t at = LowestPlace(chunk, parens);
      if (text_[at] == '(') {
        opens_.push_back(at);
      } else {
        // A ')' is inside a word: the first edge past it is the word's end.
        const std::uint32_t* edges = edges_.data();
        const std::uint32_t* end = std::upper_bound(edges, edges + edgeCount_, at);
        closes_.push_back({at, static_cast<std::uint32_t>((end - edges) / 2)});
      }
    }
  }
  glued_ = std::any_of(closes_.begin(), closes_.end(),
                       [&](const Close& c) { return text_[c.at + 1] != ' '; });
  if (glued_) words_.addAll();
}

bool ScanText::meets(Cursor c, const ScanWord& word) const {
  const std::size_t size = wordEnd(c.word) - c.from;
  const char* at = text_.data() + c.from;
  // Words of eight characters or fewer are their heads; longer ones compare the rest.
  return size == word.text.size() && Head(at, size) == word.head &&
         (size <= 8 || std::memcmp(at + 8, word.text.data() + 8, size - 8) == 0);
}

std::optional<ScanText::Cursor> ScanText::find(Cursor c, const ScanWord& word) const {
  if (meets(c, word)) return c;
  // The hashes tell most words apart; the end mark, in lower case, is never one.
  for (std::size_t k = c.word + 1; k + 1 < wordCount(); ++k) {
    const Cursor at{k, wordStart(k)};
    if (hashes_[k] == word.hash && meets(at, word)) return at;
  }
  return std::nullopt;
}

ScanText::Cursor ScanText::afterClose(Cursor c) const {
  const auto close = std::lower_bound(closes_.begin(), closes_.end(), c.from,
                                      [](const Close& k, std::size_t from) { return k.at < from; });
  if (close == closes_.end()) return c;
  const std::size_t past = close->at + 1;
  if (past < wordEnd(close->word)) return {close->word, past};
  return next({close->word, close->at});
}

std::size_t ScanText::nextOpen(std::size_t from) const {
  const auto open = std::lower_bound(opens_.begin(), opens_.end(), from);
  return open == opens_.end() ? std::string_view::npos : *open;
}

ScanPattern::ScanPattern(std::string_view pattern) {
  std::size_t longest = 0;
  TextCursor in(pattern);
  for (;;) {
    in.skipWhite();
    const std::size_t from = in.pos();
    if (!in.word()) break;
    const std::string_view word = pattern.substr(from, in.pos() - from);
    // The end mark, the only word in lower case, ends the pattern.
    if (word.starts_with('s')) break;
    Token t = ReadToken(word);
    if (t.kind == Kind::Word) {
      required_.add(t.word.hash);
      if (t.word.text.size() > longest) {
        longest = t.word.text.size();
        key_ = t.word.hash;
      }
    }
    tokens_.push_back(std::move(t));
  }
  tokens_.push_back({Kind::End, false, ScanWord({})});
}

ScanPattern::Token ScanPattern::ReadToken(std::string_view word) {
  Token t{Kind::Word, word.starts_with('/'), ScanWord({})};
  if (t.anchor) word.remove_prefix(1);
  if (word.empty()) {
    t.kind = Kind::Nothing;
    return t;
  }
  if (word.size() == 1) {
    switch (word[0]) {
      case 'X': t.kind = Kind::X; return t;
      case 'Y': t.kind = Kind::Y; return t;
      case 'M': t.kind = Kind::M; return t;
      case 'P': t.kind = Kind::P; return t;
      case 'C': t.kind = Kind::Coordinates; return t;
      case 'S': t.kind = Kind::String; return t;
      default: break;
    }
  }
  t.word = ScanWord(word);
  return t;
}

bool ScanPattern::Reads(const Token& t, const ScanText& message, ScanText::Cursor c,
                        ScanValues& values) {
  switch (t.kind) {
    case Kind::X: return ReadNumber(message.read(c), values.x);
    case Kind::Y: return ReadNumber(message.read(c), values.y);
    case Kind::M: return ReadNumber(message.read(c), values.mines);
    case Kind::P: return ReadNumber(message.read(c), values.p);
    case Kind::Coordinates: return ReadCoordinates(message, c.from, values);
    case Kind::String: {
      // A captured word goes into a script line, often between quotes it must not end.
      const std::string_view word = message.read(c);
      values.szString.resize(word.size());
      std::transform(word.begin(), word.end(), values.szString.begin(),
                     [](char ch) { return ch == '"' ? '\'' : ch; });
      return true;
    }
    case Kind::Word:
    case Kind::Nothing:
    case Kind::End: break;
  }
  return false;
}

bool ScanPattern::match(const ScanText& message, ScanValues& values) const {
  values.clear();
  // Held here: the stores into values could otherwise be taken to change the tokens.
  const Token* const tokens = tokens_.data();
  ScanText::Cursor m = message.first(), mBack = m;
  std::size_t s = 0, sBack = 0;  // the token at hand and the last anchor
  for (;;) {
    const Token& t = tokens[s];
    // Both end with the end mark: the pattern's completes the match, the message's ends it.
    if (t.kind == Kind::End) return true;
    if (message.atEndMark(m)) return false;

    if (t.anchor) {
      mBack = m;
      sBack = s;
      // An anchor of plain text is met at its next place in the message, the words before
      // it being passed over.
      if (t.kind == Kind::Word) {
        const std::optional<ScanText::Cursor> at = message.find(m, t.word);
        if (!at) return false;
        mBack = *at;  // where reading meets the anchor again after a fall-back
        m = message.next(*at);
        ++s;
        continue;
      }
    }

    const bool found =
        t.kind == Kind::Word ? message.meets(m, t.word) : Reads(t, message, m, values);
    if (found) {
      ++s;
    } else if (!t.anchor) {
      // Back to the last anchor, which is searched for again after where it matched.
      s = sBack;
      m = mBack;
    }
    // Coordinates read on from just past the next ')', or from where they were sought
    // when there is none; anything else from the next word.
    m = found && t.kind == Kind::Coordinates ? message.afterClose(m) : message.next(m);
    if (!t.anchor && !found) mBack = m;
  }
}

DefinitionIndex::DefinitionIndex(const std::vector<ScanPattern>& patterns) {
  for (std::size_t n = 0; n < patterns.size(); ++n) {
    const std::uint32_t bit = std::uint32_t(1) << n;
    all_ |= bit;
    if (const std::optional<std::uint32_t> key = patterns[n].key()) byKey_[*key >> 24] |= bit;
    else keyless_ |= bit;
  }
}

std::uint32_t DefinitionIndex::candidates(const ScanText& message) const {
  if (message.glued()) return all_;
  std::uint32_t found = keyless_;
  for (std::size_t k = 0; k + 1 < message.wordCount(); ++k) found |= byKey_[message.wordHash(k) >> 24];
  return found;
}

}  // namespace vt
