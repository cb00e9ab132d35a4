// The scanner's actions are printf-like templates from the user's settings; this formats
// one with the values of a match without ever reading or writing beyond them.
#pragma once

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
  // A conversion that takes a value.
  struct Conversion {
    char kind;
    bool plain;        // without flags, width or precision
    bool precise;      // with a precision
    std::string format;  // for the C library: this conversion alone, its numbers bounded
  };
  // Text copied as it stands, then the conversion after it (none after the last).
  struct Piece {
    std::string text;
    std::optional<Conversion> conversion;
  };
  static void AppendValue(std::string& out, const Conversion& c, const ActionValue& v);

  std::vector<Piece> pieces_;
};

}  // namespace vt
