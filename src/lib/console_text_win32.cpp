// Whether the console speaks UTF-8, by its output code page (chcp 65001).
#include "lib/console_text.h"

#include <windows.h>

namespace vt {

bool LocaleIsUtf8() { return GetConsoleOutputCP() == CP_UTF8; }

}  // namespace vt
