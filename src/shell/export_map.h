// Drawing the whole galaxy of the starting role into a picture file, without a window.
#pragma once

#include <optional>
#include <string>

#include "platform/prompter.h"

namespace vt {

struct Session;

// Loads the game as the program would (settings from iniFile, the galaxy, the starting
// role's files; every message goes to standard error), draws the whole galaxy at 8 twips
// per map unit like the clipboard copy, and writes it to file (PNG, SVG or PDF by its
// extension). Returns the exit code: 0 when written.
int ExportMap(const std::string& file, const std::string& iniFile);

// The start-up of the window without one: the settings, the galaxy, the starting role's
// files, the message scan and the map script, the label order. False when the galaxy
// cannot be read, after its message.
bool LoadForDrawing(Prompter& prompter, Session& session);

// The pages of a print: all of them, or those from first to last ("page 12 means page (1,2)").
struct PageSpan {
  int first = 0;
  int last = 0;
};

// Loads the game as ExportMap does and prints the map of the starting role as the print
// command would, into the PDF file on A4 paper: every page of the mosaic, or the pages of
// span. Returns the exit code: 0 when every page was written.
int PrintMapFile(const std::string& file, std::optional<PageSpan> span, const std::string& iniFile);

}  // namespace vt
