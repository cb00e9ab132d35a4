// Copies of fixed-width name fields.
#pragma once

#include <string>

namespace vt {

// At most 20 characters of a name field, stopping at a NUL; trailing blanks stay.
std::string GetName(const char* sName);

}  // namespace vt
