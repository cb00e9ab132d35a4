// vtbackup's inputs: a turn file and the file to copy. A successful copy must be the one
// file of the destination pattern, holding the source's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "tool_run.h"
#include "tools/vtbackup/vtbackup.h"

namespace {

namespace fs = std::filesystem;

// The copies the pattern OUT?.OLD names, whatever turn number stands in it.
std::vector<fs::path> copies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("OUT") && name.ends_with(".OLD")) found.push_back(entry.path());
  }
  return found;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "vtbackup: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, false);
  const auto& dir = vt::fuzz::FuzzDir::get();
  dir.put("GEN1.DAT", input.file(0));
  dir.put("MESS1.DAT", input.file(1));
  for (const fs::path& old : copies(dir.path())) fs::remove(old);

  if (vt::fuzz::RunTool(vt::RunVtbackup, {"GEN1.DAT", "MESS1.DAT", "OUT?.OLD"}, false) != 0) {
    return 0;
  }
  const auto made = copies(dir.path());
  if (made.size() != 1) fail("a successful copy did not make exactly one file");
  std::ifstream in(made.front(), std::ios::binary);
  const std::string copy{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!input.file(1) || copy != *input.file(1)) fail("the copy differs from its source");
  return 0;
}
