// Running a command-line tool in the fuzz directory with its output discarded.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_dir.h"

namespace vt::fuzz {

// Accepts everything and keeps nothing, as /dev/null does; the listing's size does not
// slow a run down.
class DiscardBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

using ToolMain = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&, bool);

inline void enter(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::current_path(dir, ec);
  if (ec) {
    std::fprintf(stderr, "vt-fuzz: cannot enter %s: %s\n", dir.c_str(), ec.message().c_str());
    std::abort();
  }
}

// Runs the tool in the fuzz directory, where the tools look for files given by bare name
// (vtmail's RACE.NM), and returns to the working directory afterwards: the fuzzer's own
// paths may be relative to it. Returns the tool's exit code.
inline int RunTool(ToolMain tool, const std::vector<std::string>& args, bool utf8) {
  const std::filesystem::path back = std::filesystem::current_path();
  enter(FuzzDir::get().path());
  DiscardBuffer discard;
  std::ostream out(&discard), err(&discard);
  const int code = tool(args, out, err, utf8);
  enter(back);
  return code;
}

// Runs the tool as RunTool does with input on std::cin, as a tool reads a pipe for "-".
inline int RunToolWithInput(ToolMain tool, const std::vector<std::string>& args, bool utf8,
                            std::string_view input) {
  std::istringstream in{std::string(input)};
  std::streambuf* const kept = std::cin.rdbuf(in.rdbuf());
  std::cin.clear();
  const int code = RunTool(tool, args, utf8);
  std::cin.rdbuf(kept);
  std::cin.clear();
  return code;
}

}  // namespace vt::fuzz
