// The map script renderer over a script file and a temporary script file (the two parts
// of the input), then the replay of what it recorded at the zoom the options byte gives.
// The script file is also rendered alone twice, once with a comment line after it: a line
// is read where it stands or, near the end of its file, from a copy, and both must read
// the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/recording_canvas.h"
#include "scripts/script_renderer.h"
#include "silent_prompter.h"
#include "starmap/display_options.h"
#include "starmap/xymap.h"

namespace {

// Keeps the texts of the boxes it is asked to show.
class NotingPrompter final : public vt::Prompter {
 public:
  vt::Answer messageBox(std::string_view text, const vt::PromptOptions&) override {
    texts.emplace_back(text);
    return vt::Answer::Ok;
  }
  void beep() override {}
  std::vector<std::string> texts;
};

struct Rendering {
  std::vector<vt::RecordingCanvas::Op> ops;
  std::vector<std::string> texts;
};

Rendering RenderAlone(std::string_view file) {
  NotingPrompter prompter;
  vt::ScriptDrawing script;
  vt::LogicalPalette hpal;
  vt::RenderScript(prompter, file, "", vt::FontSpec{}, script, hpal);
  vt::RecordingCanvas dc;
  script.replay(dc);
  return {std::move(dc.ops), std::move(prompter.texts)};
}

}  // namespace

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

  // A last line without its line end would take the comment's; a carriage return alone
  // at the end would become part of a line end.
  const std::string_view first = input.file(0).value_or("");
  if (first.empty() || first.back() == '\n') {
    const Rendering alone = RenderAlone(first);
    const Rendering followed = RenderAlone(std::string(first) + std::string(40, ';'));
    if (alone.ops != followed.ops || alone.texts != followed.texts) __builtin_trap();
  }
  return 0;
}
