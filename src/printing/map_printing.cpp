// Printing the map page by page through the print job.
#include "printing/map_printing.h"

#include <variant>

#include "starmap/xymap.h"

namespace vt {

// Plans the whole job before touching the printer, so a refused range or sheet leaves no document
// begun. Once begin succeeds, each page is built, announced, started, drawn and ended before the
// next one. The document then closes through abandon at the first failure or cancel, or else
// through finish.
GalaxyRange RangeOf(const GameState& game) {
  return {game.wGalaxyXFrom, game.wGalaxyYFrom, game.wGalaxyXTo, game.wGalaxyYTo};
}

PrintOutcome PrintMap(Prompter& prompter, const StarMap& map, PrintJob& job,
                      const PrintChoice& choice, PrintProgress& progress) {
  const PrintableArea sheet = job.area();
  const auto planned =
      PlanPages(map.DisplayOptions, RangeOf(map.game), sheet.widthMm, sheet.heightMm, choice);
  if (const PlanError* error = std::get_if<PlanError>(&planned)) {
    if (*error == PlanError::InvalidRange) {
      prompter.warn(szInvalidRange);
    } else {
      prompter.beep();
    }
    return PrintOutcome::Refused;
  }
  const PagePlan& plan = std::get<PagePlan>(planned);

  if (!job.begin(szPrintDocument)) {
    prompter.messageBox(szCannotStartJob, {.icon = Icon::Stop, .caption = "Error"});
    return PrintOutcome::NotStarted;
  }
  for (std::int64_t i = 0; i < plan.size(); ++i) {
    const PlannedPage page = plan.page(i);
    progress.showText(page.progress);
    Canvas* canvas = job.startPage(plan.origin());
    if (canvas) {
      const std::uint16_t flags =
          page.sheetOutlines ? map.iStat : static_cast<std::uint16_t>(map.iStat & ~kStatSheet);
      XYMap(*canvas, map, page.view, page.wMaxX, page.wMaxY, flags);
    }
    // The order matters: a null canvas skips endPage, and cancelled() is asked after the page
    // ended, so cancelling on the last page still drops the document instead of finishing it.
    if (!canvas || !job.endPage() || progress.cancelled()) {
      job.abandon();
      return PrintOutcome::Stopped;
    }
  }
  return job.finish() ? PrintOutcome::Printed : PrintOutcome::NotFinished;
}

}  // namespace vt
