// The map script language: GetScript renders the script file and the temporary script
// file of a role into the display list the map replays under everything else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/game_dir.h"
#include "platform/prompter.h"
#include "starmap/palette.h"
#include "starmap/script_drawing.h"

namespace vt {

inline constexpr std::size_t kMaxScriptText = 127;  // characters kept of a quoted text
inline constexpr std::size_t kMaxScriptFace = 31;   // characters kept of a face name
// Error boxes of one rendering shown with OK alone; from the next one on, each box also
// offers to skip the rest of the rendering's errors.
inline constexpr int kScriptErrorsBeforeSkip = 3;
inline constexpr const char* szSkipScriptErrors =
    "\n\nCancel shows no further script errors this time.";

// Renders the two script texts, file1 first, into hMetaFile (cleared first), in map
// units, and their colours into hpal (cleared first). Every line is numbered on through
// the second text; invalid commands are reported through hDlg with their line number.
// hfFont is the map font, the font of texts until a font command chooses another.
void RenderScript(Prompter& hDlg, std::string_view file1, std::string_view file2,
                  const FontSpec& hfFont, ScriptDrawing& hMetaFile, LogicalPalette& hpal);

// Reads the files szFileName1 and szFileName2 of dir (a file that cannot be read reads as
// empty) and renders them. hBox, when given, receives the whole text of the first file.
// Returns 1.
int GetScript(Prompter& hDlg, const GameDir& dir, std::string_view szFileName1,
              std::string_view szFileName2, const FontSpec& hfFont, ScriptDrawing& hMetaFile,
              LogicalPalette& hpal, std::string* hBox = nullptr);

}  // namespace vt
