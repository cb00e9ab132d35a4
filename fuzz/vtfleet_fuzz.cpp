// vtfleet's input: a host ship file, read by name and as "-" from the standard input.
#include <cstddef>
#include <cstdint>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "tool_run.h"
#include "tools/vtfleet/vtfleet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, false);
  vt::fuzz::FuzzDir::get().put("SHIP.HST", input.file(0));
  vt::fuzz::RunTool(vt::RunVtfleet, {"SHIP.HST"}, false);
  vt::fuzz::RunToolWithInput(vt::RunVtfleet, {"-"}, false, input.file(0).value_or(""));
  return 0;
}
