// Running a command-line tool in-process and keeping what it wrote and returned.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vt::test {

struct ToolResult {
  int code;
  std::string out;
  std::string err;
};

using ToolMain = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&, bool);

inline ToolResult RunTool(ToolMain tool, const std::vector<std::string>& args, bool utf8 = false) {
  std::ostringstream out, err;
  const int code = tool(args, out, err, utf8);
  return {code, out.str(), err.str()};
}

}  // namespace vt::test
