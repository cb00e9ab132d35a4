// vtbackup run in-process, and the turn files it reads the turn number from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/tool_run.h"
#include "tools/vtbackup/vtbackup.h"

namespace vt::test {

inline ToolResult run(const std::vector<std::string>& args) { return RunTool(RunVtbackup, args); }

// A turn file of the given size with the turn word at offset 153, as far as it fits.
inline std::vector<unsigned char> turnFile(std::uint16_t turn, std::size_t size = 160) {
  std::vector<unsigned char> bytes(size, 0xEE);
  if (size > 153) bytes[153] = static_cast<unsigned char>(turn & 0xFF);
  if (size > 154) bytes[154] = static_cast<unsigned char>(turn >> 8);
  return bytes;
}

}  // namespace vt::test
