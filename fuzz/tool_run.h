// Running a command-line tool in the fuzz directory with its output discarded.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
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

// Runs the tool in the fuzz directory, where the tools look for files given by bare name
// (vtmail's RACE.NM); returns its exit code.
inline int RunTool(ToolMain tool, const std::vector<std::string>& args, bool utf8) {
  static const bool entered = [] {
    if (::chdir(FuzzDir::get().path().c_str()) != 0) {
      std::perror("vt-fuzz: cannot enter the fuzz directory");
      std::abort();
    }
    return true;
  }();
  (void)entered;
  DiscardBuffer discard;
  std::ostream out(&discard), err(&discard);
  return tool(args, out, err, utf8);
}

}  // namespace vt::fuzz
