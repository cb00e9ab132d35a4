// The bounded formatter of the scanner's action templates.
#include "scripts/action_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <system_error>

namespace vt {

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengths = "hlLqjzt";
constexpr std::string_view kIntegers = "diuoxXc";
constexpr std::string_view kFloats = "eEfFgGaAp";

bool Is(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// A conversion as read from the template.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  bool star = false;
  char kind = 0;
};

int Bounded(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = std::min(kMaxActionWidth, v * 10 + (c - '0'));
  return v;
}

// Reads the conversion after a '%' at pos; returns the position after it, or npos when
// the text there is no conversion.
std::size_t ReadSpec(std::string_view t, std::size_t pos, Spec& c) {
  auto digits = [&] {
    const std::size_t from = pos;
    while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') ++pos;
    return t.substr(from, pos - from);
  };
  while (pos < t.size() && Is(kFlags, t[pos])) c.flags += t[pos++];
  if (pos < t.size() && t[pos] == '*') {
    c.star = true;
    ++pos;
  } else if (const std::string_view w = digits(); !w.empty()) {
    c.width = Bounded(w);
  }
  if (pos < t.size() && t[pos] == '.') {
    ++pos;
    if (pos < t.size() && t[pos] == '*') {
      c.star = true;
      ++pos;
    } else {
      c.precision = Bounded(digits());
    }
  }
  while (pos < t.size() && Is(kLengths, t[pos])) ++pos;
  if (pos >= t.size()) return std::string_view::npos;
  c.kind = t[pos];
  if (!Is(kIntegers, c.kind) && !Is(kFloats, c.kind) && c.kind != 's' && c.kind != 'n')
    return std::string_view::npos;
  return pos + 1;
}

// The format handed to the C library for a spec: exactly its one conversion.
std::string Format(const Spec& c) {
  std::string format = "%" + c.flags;
  if (c.width >= 0) format += std::to_string(c.width);
  if (c.precision >= 0) format += "." + std::to_string(c.precision);
  format += c.kind;
  return format;
}

// Texts are copied sixteen characters at a time: the template keeps as many to spare after
// its text, and a line as many past its end while it is written.
constexpr std::size_t kCopyStep = 16;

char* CopyText(char* to, const char* from, std::size_t size) {
  for (std::size_t k = 0; k < size; k += kCopyStep) std::memcpy(to + k, from + k, kCopyStep);
  return to + size;
}

constexpr std::size_t kDecimalRoom = 11;  // "-2147483648"

// What the C library writes for the value, with a format that holds exactly this one
// conversion, at to, which has room for kFormattedRoom characters.
constexpr std::size_t kFormattedRoom = 4 * kMaxActionWidth;
template <typename T>
char* WriteFormatted(char* to, const std::string& format, T value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(to, kFormattedRoom, format.c_str(), value);
#pragma GCC diagnostic pop
  return n > 0 ? to + std::min<std::size_t>(static_cast<std::size_t>(n), kFormattedRoom - 1) : to;
}

}  // namespace

ActionTemplate::ActionTemplate(std::string_view tmpl) {
  Piece piece{0, 0, std::nullopt};
  const auto endPiece = [&](std::optional<Conversion> conversion) {
    piece.size = text_.size() - piece.from;
    piece.conversion = std::move(conversion);
    pieces_.push_back(std::move(piece));
    piece = {text_.size(), 0, std::nullopt};
  };
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t percent = tmpl.find('%', pos);
    text_.append(tmpl.substr(pos, percent - pos));
    if (percent == std::string_view::npos) break;
    if (percent + 1 < tmpl.size() && tmpl[percent + 1] == '%') {
      text_ += '%';
      pos = percent + 2;
      continue;
    }
    Spec c;
    const std::size_t end = ReadSpec(tmpl, percent + 1, c);
    if (end == std::string_view::npos) {
      text_ += '%';
      pos = percent + 1;
      continue;
    }
    pos = end;
    if (c.star || c.kind == 'n') continue;
    const bool plain = c.flags.empty() && c.width < 0 && c.precision < 0;
    endPiece(Conversion{WritesOf(c.kind, plain), c.precision >= 0, Format(c)});
  }
  if (text_.size() > piece.from) endPiece(std::nullopt);
  text_.append(kCopyStep, '\0');
}

void ActionTemplate::append(std::string& out, std::span<const ActionValue> values) const {
  // The line is written into room made for the most it can take, then cut to its end.
  std::size_t room = text_.size() + kCopyStep;
  std::size_t next = 0;  // the value the next conversion takes
  for (const Piece& piece : pieces_)
    if (piece.conversion && next < values.size()) room += Room(*piece.conversion, values[next++]);
  const std::size_t start = out.size();
  out.resize(start + room);
  char* to = out.data() + start;
  next = 0;
  for (const Piece& piece : pieces_) {
    to = CopyText(to, text_.data() + piece.from, piece.size);
    if (piece.conversion && next < values.size()) to = Write(to, *piece.conversion, values[next++]);
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

ActionTemplate::Writes ActionTemplate::WritesOf(char kind, bool plain) {
  switch (kind) {
    case 'd':
    case 'i': return plain ? Writes::Decimal : Writes::Signed;
    case 'c': return Writes::Character;
    case 's': return plain ? Writes::PlainText : Writes::Text;
    default: return Is(kIntegers, kind) ? Writes::Unsigned : Writes::Nothing;
  }
}

std::size_t ActionTemplate::Room(const Conversion& c, const ActionValue& v) {
  const std::string_view* s = std::get_if<std::string_view>(&v);
  switch (c.writes) {
    case Writes::Decimal: return kDecimalRoom;
    case Writes::PlainText: return s ? s->size() : 0;
    case Writes::Text: return s ? std::max(kFormattedRoom, s->size()) : 0;
    case Writes::Nothing: return 0;
    default: return kFormattedRoom;
  }
}

char* ActionTemplate::Write(char* to, const Conversion& c, const ActionValue& v) {
  const int* i = std::get_if<int>(&v);
  const std::string_view* s = std::get_if<std::string_view>(&v);
  // A text as long as the limit allows is formatted; a longer one is its own width.
  constexpr std::size_t kLimit = kMaxActionWidth;
  switch (c.writes) {
    case Writes::Decimal:
      // The common case needs no format at all.
      return i ? std::to_chars(to, to + kDecimalRoom, *i).ptr : to;
    case Writes::Signed: return i ? WriteFormatted(to, c.format, *i) : to;
    case Writes::Unsigned: return i ? WriteFormatted(to, c.format, static_cast<unsigned>(*i)) : to;
    case Writes::Character:
      // A control character would let a number from a message end the script line.
      return i && (*i & 0xFF) >= 32 && (*i & 0xFF) != 127 ? WriteFormatted(to, c.format, *i) : to;
    case Writes::PlainText:
      if (!s) return to;
      if (s->size() < kLimit) {
        const std::string_view upToNul = s->substr(0, s->find('\0'));
        return std::copy(upToNul.begin(), upToNul.end(), to);
      }
      return std::copy(s->begin(), s->end(), to);
    case Writes::Text:
      if (!s) return to;
      if (s->size() < kLimit || c.precise) {
        char text[kLimit + 1];
        *std::copy_n(s->begin(), std::min(s->size(), kLimit), text) = '\0';
        return WriteFormatted(to, c.format, static_cast<const char*>(text));
      }
      return std::copy(s->begin(), s->end(), to);
    case Writes::Nothing: break;
  }
  return to;
}

}  // namespace vt
