// The temporary game directory of a fuzz target.
#include "fuzz_dir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "support/temp_dir.h"

namespace vt::fuzz {

namespace fs = std::filesystem;

FuzzDir::FuzzDir() {
  path_ = fs::absolute(test::MakeTempDir("vt-fuzz-"));
}

FuzzDir::~FuzzDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

const FuzzDir& FuzzDir::get() {
  static const FuzzDir dir;
  return dir;
}

void FuzzDir::put(std::string_view name, std::optional<std::string_view> content) const {
  const fs::path file = path_ / name;
  std::error_code ec;
  if (!content) {
    fs::remove(file, ec);
    return;
  }
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content->data(), static_cast<std::streamsize>(content->size()));
  if (!out) {
    // A lost input would make the run test something else than it claims.
    std::fprintf(stderr, "vt-fuzz: cannot write %s\n", file.string().c_str());
    std::abort();
  }
}

}  // namespace vt::fuzz
