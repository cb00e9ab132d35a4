// Game text for a terminal, in the encoding of the user's locale.
#include "lib/console_text.h"

#include "lib/codepage.h"

namespace vt {

std::string ToConsole(std::string_view gameBytes, bool utf8) {
  // The codepage keeps bytes below 128 (NUL included) as they are.
  return utf8 ? gameToUtf8(gameBytes) : std::string(gameBytes);
}

}  // namespace vt
