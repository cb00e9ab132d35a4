// The message scanner's matcher.
#include "scripts/scan_matcher.h"

#include <algorithm>
#include <array>

#include "messages/message_files.h"
#include "scripts/scan_definitions.h"
#include "scripts/text_cursor.h"

namespace vt {

namespace {

constexpr std::string_view kBlanked = "?!.;:'`~/,";

struct Word {
  std::size_t start = 0;
  std::size_t end = 0;
};

// The next word at or after pos: white space skipped, then up to the next white space.
Word ReadWord(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsWhite(text[pos])) ++pos;
  Word w{pos, pos};
  while (w.end < text.size() && !IsWhite(text[w.end])) ++w.end;
  return w;
}

std::string_view Text(std::string_view text, Word w) { return text.substr(w.start, w.end - w.start); }

bool ReadNumber(std::string_view word, std::optional<int>& into) {
  int v = 0;
  TextCursor in(word);
  if (!in.integer(v)) return false;
  into = v;
  return true;
}

// The characters that become blanks in the form for matching.
constexpr std::array<bool, 256> BlankedTable() {
  std::array<bool, 256> t{};
  for (char c : kBlanked) t[static_cast<unsigned char>(c)] = true;
  t[0] = true;
  return t;
}
constexpr std::array<bool, 256> kIsBlanked = BlankedTable();

bool IsSpecialWord(std::string_view w) {
  return w.size() == 1 && std::string_view("XYMPCS").find(w[0]) != std::string_view::npos;
}

// The start of the first word read from `from` on that is word, or npos: what reading the
// words one by one would meet, found by searching the text for it.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from) {
  std::size_t first = from;
  while (first < text.size() && IsWhite(text[first])) ++first;
  for (std::size_t at = text.find(word, first); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == first || IsWhite(text[at - 1])) && (end == text.size() || IsWhite(text[end]))) return at;
  }
  return std::string_view::npos;
}

}  // namespace

WordSet RequiredWords(std::string_view pattern) {
  WordSet words;
  for (Word w = ReadWord(pattern, 0); w.start < w.end; w = ReadWord(pattern, w.end)) {
    std::string_view word = Text(pattern, w);
    if (word.starts_with('/')) word.remove_prefix(1);
    if (word == "s" || IsSpecialWord(word)) continue;
    std::uint32_t hash = WordSet::kSeed;
    for (char c : word) hash = WordSet::next(hash, c);
    words.add(hash);
  }
  return words;
}

void ScanText::assign(std::string_view decoded) {
  fill(decoded, [](char c) { return c; });
}

void ScanText::assignStored(std::string_view stored) { fill(stored, DecodeMessageChar); }

template <typename Decode>
void ScanText::fill(std::string_view from, Decode decode) {
  text_.resize(from.size() + kScanEndMark.size());
  words_ = WordSet();
  opens_.clear();
  closes_.clear();
  std::uint32_t hash = WordSet::kSeed;
  bool inWord = false, glued = false;
  for (std::size_t i = 0; i < from.size(); ++i) {
    char c = decode(from[i]);
    if (kIsBlanked[static_cast<unsigned char>(c)]) c = ' ';
    else if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    text_[i] = c;
    if (IsWhite(c)) {
      if (inWord) words_.add(hash);
      inWord = false;
      hash = WordSet::kSeed;
      continue;
    }
    if (c == '(') {
      opens_.push_back(static_cast<std::uint32_t>(i));
    } else if (c == ')') {
      closes_.push_back(static_cast<std::uint32_t>(i));
      const char after = i + 1 < from.size() ? decode(from[i + 1]) : ' ';
      glued |= !IsWhite(after) && !kIsBlanked[static_cast<unsigned char>(after)];
    }
    inWord = true;
    hash = WordSet::next(hash, c);
  }
  if (inWord) words_.add(hash);
  if (glued) words_.addAll();
  std::copy(kScanEndMark.begin(), kScanEndMark.end(), text_.begin() + static_cast<std::ptrdiff_t>(from.size()));
}

std::size_t ScanText::next(const std::vector<std::uint32_t>& places, std::size_t from) {
  const auto it = std::lower_bound(places.begin(), places.end(), from);
  return it == places.end() ? std::string_view::npos : *it;
}

bool MatchDefinition(const ScanText& message, std::string_view pattern, ScanValues& values) {
  values = {};
  const std::string_view text = message.text();
  std::size_t m = 0, s = 0, mBack = 0, sBack = 0;
  for (;;) {
    Word mw = ReadWord(text, m);
    const Word pw = ReadWord(pattern, s);
    std::string_view mword = Text(text, mw);
    std::string_view pword = Text(pattern, pw);
    // Both texts end with the end mark, the only word that starts with a lower-case s.
    if (mword.starts_with('s') || pword.starts_with('s')) return pword == "s";
    if (mword.empty() || pword.empty()) return false;

    const bool bSeq = pword[0] != '/';
    if (!bSeq) {
      mBack = m;
      sBack = s;
      pword.remove_prefix(1);
      // An anchor of plain text is met at its next place in the message, the words before
      // it being passed over; the message's end mark, in lower case, is never one.
      if (!pword.empty() && !IsSpecialWord(pword)) {
        const std::size_t at = FindWord(text, pword, m);
        if (at == std::string_view::npos) return false;
        mBack = at;  // where reading meets the anchor again after a fall-back
        s = pattern.find(pword, s) + pword.size();
        m = at + pword.size();
        continue;
      }
    }

    bool bFound = false;
    bool coordinates = false;
    if (pword == "X") {
      bFound = ReadNumber(mword, values.x);
    } else if (pword == "Y") {
      bFound = ReadNumber(mword, values.y);
    } else if (pword == "M") {
      bFound = ReadNumber(mword, values.mines);
    } else if (pword == "P") {
      bFound = ReadNumber(mword, values.p);
    } else if (pword == "C") {
      coordinates = true;
      const std::size_t open = message.nextOpen(m);
      if (open != std::string_view::npos) {
        TextCursor in(text, open + 1);
        int x = 0, y = 0;
        if (in.integer(x) && in.integer(y)) {
          values.x = x;
          values.y = y;
          bFound = true;
        }
      }
    } else if (pword == "S") {
      values.szString.assign(mword);
      // A captured word goes into a script line, often between quotes it must not end.
      std::replace(values.szString.begin(), values.szString.end(), '"', '\'');
      bFound = true;
    } else {
      bFound = pword == mword;
    }

    if (bFound) {
      s = pattern.find(pword, s) + pword.size();
    } else if (bSeq) {
      // Back to the last anchor, which is searched for again after where it matched.
      s = sBack;
      m = mBack;
      mw = ReadWord(text, m);
    }
    if (bFound && coordinates) {
      const std::size_t close = message.nextClose(m);
      if (close != std::string_view::npos) m = close + 1;
    } else {
      m = mw.end;
    }
    if (bSeq && !bFound) mBack = m;
  }
}

}  // namespace vt
