// The game's 8-bit text codepage: bytes 0 to 127 are ASCII, 128 to 255 the DOS codepage 437.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// Unicode code point of a game byte (0 to 127 unchanged, NUL included).
char32_t gameCharToUnicode(unsigned char byte);

// Game bytes as UTF-8, losslessly.
std::string gameToUtf8(std::string_view bytes);

// UTF-8 back to game bytes; a character outside the codepage becomes '?', and so does a
// malformed UTF-8 sequence.
std::string utf8ToGame(std::string_view utf8);

}  // namespace vt
