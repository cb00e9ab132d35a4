// The scanner's actions are printf-like templates from the user's settings; this formats
// one with the values of a match without ever reading or writing beyond them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vt {

using ActionValue = std::variant<int, std::string_view>;

// Widths and precisions above this are taken as this.
inline constexpr int kMaxActionWidth = 100;

// Copies tmpl with each conversion replaced: the conversions take the values in order,
// one each; an integer conversion (d i u o x X c) given an integer and %s given a text
// are formatted with their flags, width and precision, any other conversion writes
// nothing (a value of the other kind, no value left, a floating point conversion). %n and
// a conversion with * write nothing and take no value; %% writes %; %c of a control
// character writes nothing. A % that starts no conversion is copied as it stands.
std::string FormatAction(std::string_view tmpl, std::span<const ActionValue> values);

}  // namespace vt
