// The map script renderer over a script file and a temporary script file (the two parts
// of the input), then the replay of what it recorded at the zoom the options byte gives.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "platform/recording_canvas.h"
#include "scripts/script_renderer.h"
#include "silent_prompter.h"
#include "starmap/display_options.h"
#include "starmap/xymap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  vt::fuzz::SilentPrompter prompter;
  vt::ScriptDrawing script;
  vt::LogicalPalette hpal;
  vt::RenderScript(prompter, input.file(0).value_or(""), input.file(1).value_or(""),
                   vt::FontSpec{}, script, hpal);
  if (hpal.entries.size() > vt::kMaxPaletteEntries) __builtin_trap();

  vt::DISPLAY_OPTIONS view;
  view.iZoom = vt::kMinZoom + input.options() % vt::kMaxZoom;
  view.xOffset = 1000;
  view.yOffset = 1000;
  vt::RecordingCanvas screen;
  vt::PlayScript(screen, script, view);
  return 0;
}
