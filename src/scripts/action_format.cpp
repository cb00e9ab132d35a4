// The bounded formatter of the scanner's action templates.
#include "scripts/action_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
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

template <typename T>
void AppendFormatted(std::string& out, const std::string& format, T value) {
  char buffer[4 * kMaxActionWidth];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
#pragma GCC diagnostic pop
  if (n > 0) out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// A plain %d, the common case, needs no format at all.
void AppendDecimal(std::string& out, int value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
  if (ec == std::errc()) out.append(digits, end);
}

}  // namespace

ActionTemplate::ActionTemplate(std::string_view tmpl) {
  Piece piece;
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t percent = tmpl.find('%', pos);
    piece.text.append(tmpl.substr(pos, percent - pos));
    if (percent == std::string_view::npos) break;
    if (percent + 1 < tmpl.size() && tmpl[percent + 1] == '%') {
      piece.text += '%';
      pos = percent + 2;
      continue;
    }
    Spec c;
    const std::size_t end = ReadSpec(tmpl, percent + 1, c);
    if (end == std::string_view::npos) {
      piece.text += '%';
      pos = percent + 1;
      continue;
    }
    pos = end;
    if (c.star || c.kind == 'n') continue;
    const bool plain = c.flags.empty() && c.width < 0 && c.precision < 0;
    piece.conversion = Conversion{c.kind, plain, c.precision >= 0, Format(c)};
    pieces_.push_back(std::move(piece));
    piece = {};
  }
  if (!piece.text.empty()) pieces_.push_back(std::move(piece));
}

void ActionTemplate::append(std::string& out, std::span<const ActionValue> values) const {
  std::size_t next = 0;  // the value the next conversion takes
  for (const Piece& piece : pieces_) {
    out.append(piece.text);
    if (piece.conversion && next < values.size()) AppendValue(out, *piece.conversion, values[next++]);
  }
}

void ActionTemplate::AppendValue(std::string& out, const Conversion& c, const ActionValue& v) {
  if (Is(kIntegers, c.kind)) {
    const int* i = std::get_if<int>(&v);
    if (!i) return;
    // A control character would let a number from a message end the script line.
    if (c.kind == 'c' && ((*i & 0xFF) < 32 || (*i & 0xFF) == 127)) return;
    if (c.plain && (c.kind == 'd' || c.kind == 'i')) AppendDecimal(out, *i);
    else if (c.kind == 'd' || c.kind == 'i' || c.kind == 'c') AppendFormatted(out, c.format, *i);
    else AppendFormatted(out, c.format, static_cast<unsigned>(*i));
  } else if (c.kind == 's') {
    const std::string_view* s = std::get_if<std::string_view>(&v);
    if (!s) return;
    // A text as long as the limit allows is formatted; a longer one is its own width.
    // Without flags, width or precision the text itself is the result, up to a NUL.
    constexpr std::size_t kLimit = kMaxActionWidth;
    if (c.plain && s->size() < kLimit) {
      out.append(s->substr(0, s->find('\0')));
    } else if (s->size() < kLimit || c.precise) {
      char text[kLimit + 1];
      *std::copy_n(s->begin(), std::min(s->size(), kLimit), text) = '\0';
      AppendFormatted(out, c.format, static_cast<const char*>(text));
    } else {
      out.append(*s);
    }
  }
}

}  // namespace vt
