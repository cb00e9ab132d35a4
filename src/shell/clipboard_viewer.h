// Starting the clipboard viewer, the separate program vtclipview.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/prompter.h"

namespace vt {

inline constexpr const char* kClipboardViewerProgram = "vtclipview";

// Result of StartClipboardViewer: 0 when the viewer runs, else the error number it reported.
// The numbers follow the classic program-start errors, which are all below 32.
inline constexpr int kViewerStarted = 0;
inline constexpr int kViewerNotFound = 2;     // no executable vtclipview in any place looked at
inline constexpr int kViewerStartFailed = 8;  // found, but the system could not start it

// Where the viewer is looked for: the directories in order, then those of PATH.
struct ViewerLookup {
  std::vector<std::filesystem::path> dirs;
  bool searchPath = true;
};

// The running program's directory, then the build tree's src/tools/vtclipview (for a
// program run from its build directory), then PATH. The working directory, which holds
// the game's files, is never searched for programs.
ViewerLookup DefaultViewerLookup();

// The executable viewer the lookup finds first, if any.
std::optional<std::filesystem::path> FindClipboardViewer(const ViewerLookup& lookup);

// Starts the viewer detached, its window shown normally. On failure shows
// "Cannot load CLIPBRD.EXE. Error %d" (caption "Error", stop icon) and returns the number.
int StartClipboardViewer(Prompter& prompter);
int StartClipboardViewer(Prompter& prompter, const ViewerLookup& lookup);

}  // namespace vt
