// Game text on a terminal: the user's locale decides how bytes above 127 go out.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// Whether the user's locale (LC_ALL, LC_CTYPE, LANG) uses UTF-8; on Windows, whether the
// console's output code page is UTF-8.
bool LocaleIsUtf8();

// Game bytes for output: in a UTF-8 locale the bytes 128 to 255 become the UTF-8 form of
// their codepage character; otherwise every byte goes out as it is. Bytes below 128,
// NUL included, are never changed.
std::string ToConsole(std::string_view gameBytes, bool utf8);

}  // namespace vt
