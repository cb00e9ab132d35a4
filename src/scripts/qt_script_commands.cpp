// The menu commands of the two script windows.
#include "scripts/qt_script_commands.h"

#include <memory>

#include "platform/command_ids.h"
#include "platform/font_attributes.h"
#include "platform/qt_font_chooser.h"
#include "scripts/script_window.h"

namespace vt {

namespace {

// What both windows share for as long as the commands live.
struct ScriptWindows {
  ScriptWindow* hScriptDlg = nullptr;
  ScriptWindow* hTempScriptDlg = nullptr;
  FontSpec lfTemp = InitialFontDescription();
};

}  // namespace

void RegisterScriptCommands(CommandTable& commands, const AppServices& app, const QFont& editorFont) {
  // The commands run after this function has returned: each holds a copy of open, and with it a
  // share of this state.
  auto shared = std::make_shared<ScriptWindows>();
  // app is copied, but editorFont is held by reference, so the caller's font must outlive the
  // commands.
  const auto open = [app, shared, &editorFont](ScriptKind kind) {
    // A reference to the slot itself, not a copy of the pointer: the new window is handed it
    // below, and while it is not null the command does nothing.
    ScriptWindow*& handle = kind == ScriptKind::File ? shared->hScriptDlg : shared->hTempScriptDlg;
    if (handle) return;
    const ScriptWindowServices services{app.map,         app.window,  app.prompter,   app.help,
                                        app.fileDialogs, app.windows, ChooseFontSpec, shared->lfTemp,
                                        editorFont};
    auto* window = new ScriptWindow(kind, services, handle, app.parent);
    window->show();
  };
  commands.add(kScriptCommand, [open] { open(ScriptKind::File); });
  commands.add(kTempScriptCommand, [open] { open(ScriptKind::Temp); });
}

}  // namespace vt
