// Terminated copies of the game's 20-character name fields.
#include "lib/names.h"

#include <cstring>

namespace vt {

std::string GetName(const char* sName) {
  if (sName == nullptr) return {};
  // The field need not be terminated, so at most 20 bytes are looked at.
  const void* nul = std::memchr(sName, '\0', 20);
  const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - sName) : 20;
  return std::string(sName, n);
}

}  // namespace vt
