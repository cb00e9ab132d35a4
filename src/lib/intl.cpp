// Date and time conventions from the user's locale, and the date-and-time text.
#include "lib/intl.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace vt {

namespace {

enum class Kind { Literal, Day, Month, Year, Hour24, Hour12, Minute, Second, AmPm, Other };

struct Token {
  Kind kind = Kind::Literal;
  std::string text;  // the literal's text
};

void addLiteral(std::vector<Token>& tokens, std::string_view text) {
  if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
    tokens.back().text += text;
  } else {
    tokens.push_back({Kind::Literal, std::string(text)});
  }
}

void appendTokens(std::vector<Token>& tokens, std::string_view format);

// Adds the tokens of one conversion; the combined ones stand for their glibc expansion.
void addConversion(std::vector<Token>& tokens, char c) {
  const auto add = [&tokens](Kind k) { tokens.push_back({k, {}}); };
  switch (c) {
    case 'd': case 'e': add(Kind::Day); break;
    case 'm': case 'b': case 'B': case 'h': add(Kind::Month); break;
    case 'y': case 'Y': case 'C': case 'g': case 'G': add(Kind::Year); break;
    case 'H': case 'k': add(Kind::Hour24); break;
    case 'I': case 'l': add(Kind::Hour12); break;
    case 'M': add(Kind::Minute); break;
    case 'S': add(Kind::Second); break;
    case 'p': case 'P': add(Kind::AmPm); break;
    case 'D': appendTokens(tokens, "%m/%d/%y"); break;
    case 'F': appendTokens(tokens, "%Y-%m-%d"); break;
    case 'T': appendTokens(tokens, "%H:%M:%S"); break;
    case 'R': appendTokens(tokens, "%H:%M"); break;
    case 'r': appendTokens(tokens, "%I:%M:%S %p"); break;
    case '%': addLiteral(tokens, "%"); break;
    case 'n': addLiteral(tokens, "\n"); break;
    case 't': addLiteral(tokens, "\t"); break;
    default: add(Kind::Other); break;
  }
}

// A strftime format as tokens: conversions (with glibc's flags, width and E/O modifiers
// skipped) and the literal text between them.
void appendTokens(std::vector<Token>& tokens, std::string_view format) {
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      addLiteral(tokens, format.substr(i, 1));
      ++i;
      continue;
    }
    ++i;
    constexpr std::string_view flags = "_-0^#";
    while (i < format.size() && flags.find(format[i]) != std::string_view::npos) ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
    if (i >= format.size()) break;  // a lone '%' at the end converts nothing
    addConversion(tokens, format[i]);
    ++i;
  }
}

std::vector<Token> tokenize(std::string_view format) {
  std::vector<Token> tokens;
  appendTokens(tokens, format);
  return tokens;
}

// Length in bytes of the UTF-8 character that starts s; a byte that does not begin a
// complete sequence counts as a character of its own (texts of 8-bit locales).
std::size_t charLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 1;
  if (n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

// At most count characters of s.
std::string firstChars(std::string_view s, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t c = 0; c < count && end < s.size(); ++c) end += charLength(s.substr(end));
  return std::string(s.substr(0, end));
}

// The first character of the literal text between the first two tokens that are in the
// group; nothing when there are not two of them or nothing lies between.
template <typename InGroup>
std::optional<std::string> separator(const std::vector<Token>& tokens, InGroup inGroup) {
  std::size_t first = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!inGroup(tokens[i].kind)) continue;
    if (first == tokens.size()) {
      first = i;
      continue;
    }
    std::string between;
    for (std::size_t k = first + 1; k < i; ++k) {
      if (tokens[k].kind == Kind::Literal) between += tokens[k].text;
    }
    if (between.empty()) return std::nullopt;
    return firstChars(between, 1);
  }
  return std::nullopt;
}

std::optional<std::size_t> firstOf(const std::vector<Token>& tokens, Kind kind) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == kind) return i;
  }
  return std::nullopt;
}

bool isDatePart(Kind k) { return k == Kind::Day || k == Kind::Month || k == Kind::Year; }
bool isTimePart(Kind k) {
  return k == Kind::Hour24 || k == Kind::Hour12 || k == Kind::Minute || k == Kind::Second;
}

// The name of the locale that decides the time conventions, by the POSIX precedence.
std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

International InternationalFromFormats(std::string_view dateFormat, std::string_view timeFormat,
                                       std::string_view am, std::string_view pm) {
  International intl;

  const auto date = tokenize(dateFormat);
  const auto day = firstOf(date, Kind::Day);
  const auto month = firstOf(date, Kind::Month);
  const auto year = firstOf(date, Kind::Year);
  if (day && month) {
    if (year && *year < *day && *year < *month) {
      intl.iDate = 2;
    } else {
      intl.iDate = *day < *month ? 1 : 0;
    }
  }
  if (auto sep = separator(date, isDatePart)) intl.sDate = std::move(*sep);

  const auto time = tokenize(timeFormat);
  for (const Token& t : time) {
    if (t.kind == Kind::Hour24 || t.kind == Kind::Hour12) {
      intl.iTime = t.kind == Kind::Hour24 ? 1 : 0;
      break;
    }
  }
  if (auto sep = separator(time, isTimePart)) intl.sTime = std::move(*sep);

  if (!am.empty()) intl.sAMPM[0] = firstChars(am, 4);
  if (!pm.empty()) intl.sAMPM[1] = firstChars(pm, 4);
  return intl;
}

std::string GetTime(const International& intl, const std::tm& when) {
  static constexpr const char* szWday[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const int month = when.tm_mon + 1;
  const int day = when.tm_mday;
  const int year = ((when.tm_year + 1900) % 100 + 100) % 100;

  int parts[3] = {month, day, year};
  if (intl.iDate == 1) {
    parts[0] = day, parts[1] = month, parts[2] = year;
  } else if (intl.iDate == 2) {
    parts[0] = year, parts[1] = month, parts[2] = day;
  }

  std::string s = szWday[(when.tm_wday % 7 + 7) % 7];
  s += "  ";
  s += std::to_string(parts[0]) + intl.sDate + twoDigits(parts[1]) + intl.sDate +
       twoDigits(parts[2]) + " ";

  if (intl.iTime == 1) {
    s += "  " + twoDigits(when.tm_hour) + intl.sTime + twoDigits(when.tm_min) + intl.sTime +
         twoDigits(when.tm_sec);
  } else {
    const int hour12 = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
    s += "  " + std::to_string(hour12) + intl.sTime + twoDigits(when.tm_min) + intl.sTime +
         twoDigits(when.tm_sec) + " " + intl.sAMPM[when.tm_hour < 12 ? 0 : 1];
  }
  return s;
}

std::string GetTime(const International& intl) { return GetTime(intl, LocalTime(std::time(nullptr))); }

}  // namespace vt
