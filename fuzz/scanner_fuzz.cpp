// The message scanner: the scan definitions of a settings file (the input's first part)
// run over an incoming message file (its second part). Whatever the messages say, the
// temporary script keeps its framing lines, and each message gives the lines that the
// plain scan gives it; the script is then rendered as the map would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "platform/profile.h"
#include "scripts/message_scanner.h"
#include "scripts/script_renderer.h"
#include "silent_prompter.h"
#include "support/plain_scan.h"

namespace {

// Planets at places of their own, so that planet numbers resolve to distinct places.
const vt::GameState& Galaxy() {
  static const vt::GameState* game = [] {
    auto* g = new vt::GameState;
    for (int n = 0; n < vt::kNumPlanets; ++n) {
      g->hPlanets[static_cast<std::size_t>(n)].xCoord = static_cast<std::uint16_t>(1000 + n * 4);
      g->hPlanets[static_cast<std::size_t>(n)].yCoord = static_cast<std::uint16_t>(3000 - n * 4);
    }
    return g;
  }();
  return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, false);
  const vt::fuzz::FuzzDir& dir = vt::fuzz::FuzzDir::get();
  dir.put("SCAN.INI", input.file(0));
  vt::Profile ini(dir.path() / "SCAN.INI");
  const auto definitions = vt::LoadScanDefinitions(ini, "Message scanner");
  if (definitions.size() > vt::kMaxScanDefinitions) __builtin_trap();

  const std::string_view mdata = input.file(1).value_or("");
  std::uint16_t count = 0;
  const std::string temp = vt::ScanMessageFile(
      {reinterpret_cast<const std::uint8_t*>(mdata.data()), mdata.size()}, definitions, Galaxy(),
      count);
  if (!temp.starts_with(vt::szTempScriptHead) || !temp.ends_with(vt::szTempScriptTail))
    __builtin_trap();
  // Alone in its file, so that no duplicate list hides a match.
  const vt::MessageFileView view({reinterpret_cast<const std::uint8_t*>(mdata.data()), mdata.size()}, false);
  for (std::size_t j = 0; j < view.entries(); ++j) {
    const auto alone = vt::IncomingMessageFile({std::string(view.text(view.entry(j)))});
    if (vt::ScanMessageFile(alone, definitions, Galaxy(), count) !=
        vt::plain::ScanMessageFile(alone, definitions, Galaxy()))
      __builtin_trap();
  }

  vt::fuzz::SilentPrompter prompter;
  vt::ScriptDrawing script;
  vt::LogicalPalette hpal;
  vt::RenderScript(prompter, "", temp, vt::FontSpec{}, script, hpal);
  return 0;
}
