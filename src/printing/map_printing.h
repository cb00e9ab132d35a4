// Printing the map: the planned pages drawn one by one into a print job.
#pragma once

#include <string_view>

#include "platform/print_job.h"
#include "platform/prompter.h"
#include "printing/page_planner.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr const char* szPrintDocument = "Novarch 3.0 galaxy map";
inline constexpr const char* szCannotStartJob = "Unable to start print job";

// The progress window of a print job.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // Shows the text ("Printing page 2 of 4.").
  virtual void showText(std::string_view text) = 0;
  // Lets the user act on the window; true once the job was cancelled.
  virtual bool cancelled() = 0;
};

enum class PrintOutcome {
  Printed,      // every page printed and the document ended
  Refused,      // nothing started: a range or sheet that prints nothing, after its message or beep
  NotStarted,   // the printer did not start the document, after its message
  Stopped,      // a page failed or the user cancelled: the document was dropped
  NotFinished,  // every page printed but the document could not be ended
};

// The galaxy range of the game, as the planner takes it.
GalaxyRange RangeOf(const GameState& game);

// Prints the map with the window's view on the job's sheet as choice says. Each page gets
// its own view; the display flags stay as the window has them, but for the mosaic's pages,
// which are drawn without the printer sheet outlines. An invalid range warns with
// szInvalidRange, a sheet too small beeps, both before the job starts.
PrintOutcome PrintMap(Prompter& prompter, const StarMap& map, PrintJob& job,
                      const PrintChoice& choice, PrintProgress& progress);

}  // namespace vt
