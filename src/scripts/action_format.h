// The scanner's actions are printf-like templates from the user's settings; this formats
// one with the values of a match without ever reading or writing beyond them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vt {

using ActionValue = std::variant<int, std::string_view>;

// Widths and precisions above this are taken as this.
inline constexpr int kMaxActionWidth = 100;

// A template read once, so that the line of each match is appended without reading it
// again. The line is the template with each conversion replaced: the conversions take the
// values in order, one each; an integer conversion (d i u o x X c) given an integer and
// %s given a text are formatted with their flags, width and precision, any other
// conversion writes nothing (a value of the other kind, no value left, a floating point
// conversion). %n and a conversion with * write nothing and take no value; %% writes %;
// %c of a control character writes nothing. A % that starts no conversion is copied as it
// stands.
class ActionTemplate {
 public:
  explicit ActionTemplate(std::string_view tmpl);

  // Appends the line of the values to out.
  void append(std::string& out, std::span<const ActionValue> values) const;

 private:
  // How a conversion that takes a value writes it.
  enum class Writes : std::uint8_t {
    Decimal,    // a plain %d or %i: the digits alone
    Signed,     // d or i with flags, width or precision
    Unsigned,   // u o x X
    Character,  // c: nothing for a control character
    PlainText,  // a plain %s: the text up to a NUL
    Text,       // s with flags, width or precision
    Nothing,    // the floating point conversions
  };
  struct Conversion {
    Writes writes;
    bool precise;        // with a precision
    std::string format;  // for the C library: this conversion alone, its numbers bounded
  };
  // Text copied as it stands (a stretch of text_), then the conversion after it (none
  // after the last).
  struct Piece {
    std::size_t from, size;
    std::optional<Conversion> conversion;
  };
  // A conversion of kind (d, s, ...) without flags, width or precision is plain.
  static Writes WritesOf(char kind, bool plain);
  // The most characters the conversion writes for the value.
  static std::size_t Room(const Conversion& c, const ActionValue& v);
  // Writes the value at to, which has Room for it, and returns the end of what it wrote.
  static char* Write(char* to, const Conversion& c, const ActionValue& v);

  std::string text_;  // the texts of the pieces, and room for copying them in steps
  std::vector<Piece> pieces_;
};

}  // namespace vt
