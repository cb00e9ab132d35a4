// vtmail's inputs: a message file listed under an incoming or outgoing name (the options
// byte: bit 0 outgoing, bit 1 a UTF-8 terminal, bit 2 read as "-" from the standard input,
// its layout then told by its content), with the race names beside it.
#include <cstddef>
#include <cstdint>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "tool_run.h"
#include "tools/vtmail/vtmail.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const bool outgoing = input.options() & 1;
  const bool utf8 = input.options() & 2;
  const char* name = outgoing ? "MESS1.DAT" : "MDATA1.DAT";
  const auto& dir = vt::fuzz::FuzzDir::get();
  dir.put("RACE.NM", input.file(1));
  if (input.options() & 4) {
    vt::fuzz::RunToolWithInput(vt::RunVtmail, {"-"}, utf8, input.file(0).value_or(""));
  } else {
    dir.put(name, input.file(0));
    vt::fuzz::RunTool(vt::RunVtmail, {name}, utf8);
  }
  return 0;
}
