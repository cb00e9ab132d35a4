// Reading and writing the "Font attributes" setting field by field.
#include "platform/font_attributes.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vt {

namespace {

// A cursor over the value that reads numbers the way "%d" and "%lX" do: leading blanks
// skipped, an optional sign, then digits (hexadecimal ones with an optional 0x).
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<long long> number(int base) {
    skipBlanks();
    std::size_t i = pos_;
    bool negative = false;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) negative = text_[i++] == '-';
    if (base == 16 && i + 2 < text_.size() && text_[i] == '0' &&
        (text_[i + 1] == 'x' || text_[i + 1] == 'X') && digit(text_[i + 2], base) >= 0)
      i += 2;
    if (i >= text_.size() || digit(text_[i], base) < 0) return std::nullopt;
    // Saturate well beyond every field's range instead of overflowing.
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 32;
    long long v = 0;
    for (; i < text_.size() && digit(text_[i], base) >= 0; ++i)
      if (v < kLimit) v = v * base + digit(text_[i], base);
    pos_ = i;
    return negative ? -v : v;
  }

 private:
  static int digit(char c, int base) {
    const unsigned char u = static_cast<unsigned char>(c);
    int d = -1;
    if (std::isdigit(u)) d = c - '0';
    else if (std::isxdigit(u)) d = std::tolower(u) - 'a' + 10;
    return d < base ? d : -1;
  }
  void skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

int toInt(long long v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

constexpr int kFixedPitch = 1, kVariablePitch = 2;
constexpr int kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30, kFamilyScript = 0x40,
              kFamilyDecorative = 0x50;

// The words of a face name in lower case: its runs of letters and digits.
std::vector<std::string> WordsOf(std::string_view face) {
  std::vector<std::string> words(1);
  for (const char c : face) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) words.back() += static_cast<char>(std::tolower(u));
    else if (!words.back().empty()) words.emplace_back();
  }
  return words;
}

}  // namespace

int PitchAndFamilyOfFace(std::string_view face, bool fixedPitch) {
  if (fixedPitch) return kFamilyModern | kFixedPitch;
  const std::vector<std::string> words = WordsOf(face);
  const auto has = [&words](std::initializer_list<std::string_view> any) {
    for (const std::string& w : words)
      for (const std::string_view a : any)
        if (w == a) return true;
    return false;
  };
  int family = kFamilySwiss;
  if (has({"script", "chancery", "cursive", "brush", "handwriting", "z003"})) family = kFamilyScript;
  else if (has({"decorative", "dingbats", "symbol", "symbols", "ornaments", "wingdings", "d050000l"}))
    family = kFamilyDecorative;
  else if (has({"sans", "gothic", "grotesk"})) family = kFamilySwiss;  // "Sans Serif" is no serif
  else if (has({"serif", "roman", "times", "rmn", "bookman", "schoolbook", "century", "palatino", "garamond",
                "georgia", "baskerville", "bodoni", "caslon", "antiqua", "c059", "p052"}))
    family = kFamilyRoman;
  return family | kVariablePitch;
}

FontSpec ParseFontAttributes(std::string_view value, const FontSpec& previous, Color& colour) {
  FontSpec font = previous;
  Scanner in(value);
  const auto height = in.number(10);
  if (!height) return font;
  font.height = toInt(*height);
  const auto weight = in.number(10);
  if (!weight) return font;
  font.weight = toInt(*weight);
  const auto italic = in.number(10);
  if (!italic) return font;
  font.italic = *italic != 0;
  const auto pitch = in.number(10);
  if (!pitch) return font;
  font.pitchAndFamily = toInt(*pitch);
  const auto rgb = in.number(16);
  // A colour is 32 bits wide; "%lX" of a negative value wraps as the unsigned scanner does.
  if (rgb) colour = static_cast<Color>(static_cast<std::uint64_t>(*rgb) & 0xFFFFFFFFu);
  return font;
}

std::string FormatFontAttributes(const FontSpec& font, Color colour) {
  char text[80];
  std::snprintf(text, sizeof text, "%d %d %d %d %lX", font.height, font.weight,
                font.italic ? 1 : 0, font.pitchAndFamily, static_cast<unsigned long>(colour));
  return text;
}

}  // namespace vt
