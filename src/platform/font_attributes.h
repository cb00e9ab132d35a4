// The setting "Font attributes" of the map font: "%d %d %d %d %lX" read and written.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace vt {

inline constexpr const char* szFontAttributesKey = "Font attributes";
inline constexpr const char* szFaceNameKey = "Face name";
inline constexpr const char* kDefaultFontAttributes = "-8 400 0 34 0";
inline constexpr const char* kDefaultFaceName = "Helvetica-Narrow";
inline constexpr std::size_t kMaxFaceName = 30;  // characters kept of "Face name"

// The map font's description before the settings are read: height -13, weight 500, face
// "Courier", all else 0. "Font attributes" fields that are not given keep these values.
inline FontSpec InitialFontDescription() { return {-13, 500, false, 0, "Courier"}; }

// Reads height, weight, italic flag, pitch-and-family byte and the label colour
// (hexadecimal) as the classic scanner does: fields are taken in order until one does not
// parse, and every field not reached keeps its value from previous (colour in/out). The
// face is previous's. Numbers beyond the range of their field saturate.
FontSpec ParseFontAttributes(std::string_view value, const FontSpec& previous, Color& colour);

// The pitch-and-family byte of a face: fixed pitch (1) with the modern family (0x30), or
// variable pitch (2) with the family its name tells, as the classic faces were known by
// their names. The words of the name decide, case aside: a script or hand face (0x40:
// "Script", "Chancery", "Cursive", "Brush", "Handwriting", "Z003"), a decorative or symbol
// face (0x50: "Decorative", "Dingbats", "Symbol(s)", "Ornaments", "Wingdings", "D050000L"), a
// sans face (0x20: "Sans", "Gothic", "Grotesk"), a serif face (0x10: "Serif", "Roman",
// "Times", "Rmn", "Bookman", "Schoolbook", "Century", "Palatino", "Garamond", "Georgia",
// "Baskerville", "Bodoni", "Caslon", "Antiqua", "C059", "P052"), in this order; any other
// face counts as sans, the family of most faces without a word for it.
int PitchAndFamilyOfFace(std::string_view face, bool fixedPitch);

// "%d %d %d %d %lX" of height, weight, italic (0 or 1), pitch and family and colour.
std::string FormatFontAttributes(const FontSpec& font, Color colour);

}  // namespace vt
