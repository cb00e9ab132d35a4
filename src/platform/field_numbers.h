// How dialog fields read numbers, apart from any widget: the texts of the edit fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vt {

// The whole text as a 16-bit number: digits with blanks around them, 0 to 65535; signed, an
// optional '-' before the digits and -32768 to 32767. Anything else (empty, a sign alone or
// where it may not be, other characters, out of range) gives nothing.
std::optional<int> ParseFieldInt(std::string_view text, bool isSigned);
// The text read as "%ld" (leading blanks, a sign, the digits up to the first other character)
// however long it is, limited to the 32-bit range; 0 when it does not start with a number.
std::int32_t ParseFieldLong(std::string_view text);

}  // namespace vt
