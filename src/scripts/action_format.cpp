// The bounded formatter of the scanner's action templates.
#include "scripts/action_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <system_error>
#include <type_traits>

namespace vt {

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengths = "hlLqjzt";
constexpr std::string_view kIntegers = "diuoxXc";
constexpr std::string_view kFloats = "eEfFgGaAp";

bool Is(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// A conversion as read from the template.
struct Conversion {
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
std::size_t ReadConversion(std::string_view t, std::size_t pos, Conversion& c) {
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

// One conversion of a known kind with its own value: the format handed to the C library
// is built here and holds exactly this one conversion.
template <typename T>
void Append(std::string& out, const Conversion& c, T value) {
  // A plain %d, the common case, needs no format at all.
  if constexpr (std::is_same_v<T, int>) {
    if (c.flags.empty() && c.width < 0 && c.precision < 0 && (c.kind == 'd' || c.kind == 'i')) {
      char digits[16];
      const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
      if (ec == std::errc()) out.append(digits, end);
      return;
    }
  }
  std::string spec = "%" + c.flags;
  if (c.width >= 0) spec += std::to_string(c.width);
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  spec += c.kind;
  char buffer[4 * kMaxActionWidth];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
#pragma GCC diagnostic pop
  if (n > 0) out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

}  // namespace

std::string FormatAction(std::string_view tmpl, std::span<const ActionValue> values) {
  std::string out;
  std::size_t next = 0;  // the value the next conversion takes
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t percent = tmpl.find('%', pos);
    out.append(tmpl.substr(pos, percent - pos));
    if (percent == std::string_view::npos) break;
    if (percent + 1 < tmpl.size() && tmpl[percent + 1] == '%') {
      out += '%';
      pos = percent + 2;
      continue;
    }
    Conversion c;
    const std::size_t end = ReadConversion(tmpl, percent + 1, c);
    if (end == std::string_view::npos) {
      out += '%';
      pos = percent + 1;
      continue;
    }
    pos = end;
    if (c.star || c.kind == 'n') continue;
    if (next >= values.size()) continue;
    const ActionValue& v = values[next++];
    if (Is(kIntegers, c.kind)) {
      if (const int* i = std::get_if<int>(&v)) {
        // A control character would let a number from a message end the script line.
        if (c.kind == 'c' && ((*i & 0xFF) < 32 || (*i & 0xFF) == 127)) continue;
        if (c.kind == 'd' || c.kind == 'i' || c.kind == 'c') Append(out, c, *i);
        else Append(out, c, static_cast<unsigned>(*i));
      }
    } else if (c.kind == 's') {
      if (const std::string_view* s = std::get_if<std::string_view>(&v)) {
        // A text as long as the limit allows is formatted; a longer one is its own width.
        // Without flags, width or precision the text itself is the result, up to a NUL.
        const bool plain = c.flags.empty() && c.width < 0 && c.precision < 0;
        if (plain && s->size() < static_cast<std::size_t>(kMaxActionWidth))
          out.append(s->substr(0, s->find('\0')));
        else if (s->size() < static_cast<std::size_t>(kMaxActionWidth) || c.precision >= 0)
          Append(out, c, std::string(s->substr(0, kMaxActionWidth)).c_str());
        else
          out.append(*s);
      }
    }
  }
  return out;
}

}  // namespace vt
