// The script windows: the script file and the temporary script file of the current role,
// edited beside the map and rendered into it on every save.
#pragma once

#include <QDialog>
#include <QFont>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/command_table.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "starmap/map_window.h"
#include "starmap/star_map.h"

class QPlainTextEdit;

namespace Ui {
class ScriptDlgBox;
}

namespace vt {

// Which file a window edits: the script file (base SCRIPT) or the temporary script file
// the message scanner writes (base TEMP).
enum class ScriptKind { File, Temp };

// Runs the font chooser on a description, owned by a window: the chosen font, or nothing.
using FontChooser = std::function<std::optional<FontSpec>(const FontSpec& initial, QWidget* owner)>;

struct ScriptWindowServices {
  StarMap& map;        // the game, the script paths and the drawing they render into
  MapWindow& window;   // repainted after each rendering
  Prompter& prompter;
  Help& help;
  FileDialogs& fileDialogs;
  WindowRegistry& windows;
  FontChooser chooseFont;
  FontSpec& lfTemp;    // the font description of the font command, kept between calls
  QFont editorFont;    // the fixed-pitch face of the editor
};

inline constexpr const char* szCannotWriteScript = "Cannot open script file %s for writing.";
inline constexpr const char* szDisplayScript = "Display script in star map?";

class ScriptWindow final : public QDialog, public ModelessWindow {
 public:
  // Opens the window of kind: offers to show scripts on the map when they are hidden,
  // builds the path of the window's file and renders with the file's text shown. handle
  // points to the window while it is open and is set back to null when it closes.
  ScriptWindow(ScriptKind kind, ScriptWindowServices services, ScriptWindow*& handle,
               QWidget* parent);
  ~ScriptWindow() override;

  // 300 (the role changed: paths are the new role's) renders with the file's text shown;
  // the ids of the buttons (1, 179, 105, 178, 180) and 2 (Escape) do what the buttons do.
  void command(int id) override;
  void closeWindow() override;
  bool closesForDirectories() const override { return false; }
  void insertText(std::string_view text) override;

 private:
  // Renders both files into the map's drawing in this window's order; with echo the
  // editor is refilled from the window's file.
  void render(bool echo);
  // Writes the editor's lines that are not empty into the window's file; false after the
  // warning when it cannot be written.
  bool save();
  void load();
  void InsertFont();
  void showLines();
  // The editor's viewport resized: the lines it shows whole are counted again.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window's path in the map (szScriptFileName or szTempScriptFileName), its default
  // for the current role, and where the path leads.
  std::string& path();
  std::string defaultPath() const;
  std::string shownPath() const;
  // Leaves the registry and clears the handle; the window is gone for the program.
  void detach();

  std::unique_ptr<Ui::ScriptDlgBox> ui_;
  ScriptKind kind_;
  ScriptWindowServices services_;
  ScriptWindow** handle_;
  QPlainTextEdit* editor_ = nullptr;
};

}  // namespace vt
