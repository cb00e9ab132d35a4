// A journal beside a file, as a write in place killed by a crash leaves it, with the file:
// reading the file rolls the journal back. The journal must be gone afterwards, and the
// file must hold its own bytes or bytes the journal held.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "platform/file_journal.h"
#include "platform/game_dir.h"
#include "support/env_vars.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "journal: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = vt::fuzz::FuzzDir::get();
  // Journals that cannot lie beside their file go to the state directory: here, not home.
  static const bool stateHere = [&] {
    vt::test::SetEnv(vt::test::kStateHomeVariable, (dir.path() / "state").string());
    return vt::StateDirectory() == dir.path() / "state" / "vortanis";
  }();
  if (!stateHere) fail("the state directory cannot be set");
  const vt::fuzz::FuzzInput input(data, size, false);
  const std::string_view file = input.file(0).value_or("");
  const std::string_view journal = input.file(1).value_or("");
  dir.put("SHIP.HST", file);
  dir.put(".SHIP.HST.journal", input.file(1));

  const auto read = vt::ReadWholeFile(dir.path() / "SHIP.HST", vt::kReadLimit);
  if (!read) fail("the file cannot be read");
  if (std::filesystem::exists(dir.path() / ".SHIP.HST.journal")) fail("the journal stayed");
  const std::string content(read->begin(), read->end());
  if (content != file && journal.find(content) == std::string_view::npos) {
    fail("the file holds bytes that neither it nor the journal held");
  }
  return 0;
}
