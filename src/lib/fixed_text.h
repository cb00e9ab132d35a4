// Fixed-width, blank-padded text fields of the game records, to and from strings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vt {

// All N bytes of the field, as stored.
template <std::size_t N>
std::string fieldBytes(const char (&field)[N]) {
  return std::string(field, N);
}

// The field's text: up to the first NUL, trailing blanks removed.
inline std::string trimmedText(std::string_view s) {
  s = s.substr(0, std::min(s.size(), s.find('\0')));
  const auto end = s.find_last_not_of(' ');
  return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
  return trimmedText(std::string_view(field, N));
}

// Copies at most N bytes of text into the field and pads the rest with blanks.
template <std::size_t N>
void setField(char (&field)[N], std::string_view text) {
  const std::size_t n = std::min(N, text.size());
  std::memcpy(field, text.data(), n);
  std::memset(field + n, ' ', N - n);
}

// Copies a NUL-terminated buffer's text (as the planet name is held in memory) into it,
// terminating it; the text is cut to fit.
template <std::size_t N>
void setCString(char (&buffer)[N], std::string_view text) {
  const std::size_t n = std::min(N - 1, text.size());
  std::memcpy(buffer, text.data(), n);
  std::memset(buffer + n, 0, N - n);
}

template <std::size_t N>
std::string cString(const char (&buffer)[N]) {
  const std::string_view s(buffer, N);
  return std::string(s.substr(0, std::min(N, s.find('\0'))));
}

}  // namespace vt
