// Printing the map mosaic of the starting role into a PDF file, without a window.
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <iostream>

#include "platform/qt_print_job.h"
#include "printing/map_printing.h"
#include "printing/qt_print_commands.h"
#include "shell/export_map.h"
#include "shell/session.h"

namespace vt {

namespace {

// Nobody watches a print without a window: it counts the pages and never cancels.
class CountingProgress final : public PrintProgress {
 public:
  // The text is ignored: every call counts as one page, and the total goes into the closing
  // message.
  void showText(std::string_view) override { ++pages; }
  bool cancelled() override { return false; }
  int pages = 0;
};

}  // namespace

// Returns 0 only when the map was printed and 1 in every other case. Without a span, the default
// PrintChoice decides the pages.
int PrintMapFile(const std::string& file, std::optional<PageSpan> span, const std::string& iniFile) {
  StderrPrompter prompter;
  Session session(iniFile);
  if (!LoadForDrawing(prompter, session)) return 1;

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromStdString(file));
  // Comes after the page size is set and before CountPages reads xSheet and ySheet, because the
  // page grid depends on the sheet.
  SetSheetFrom(session.map, printer);

  // The pages a print dialog would offer for this sheet.
  const auto grid = CountPages(RangeOf(session.map.game), session.map.DisplayOptions.iZoom,
                               session.map.xSheet, session.map.ySheet);
  if (!grid) {
    std::cerr << "vortanis: the sheet is too small for the zoom of the map\n";
    return 1;
  }
  PrintChoice choice;
  if (span) {
    // A span reaching outside the grid is refused, not trimmed: with a last page of 6, pages 5 to
    // 8 fail because 8 > 6.
    if (span->first < kFirstPage || span->last > grid->lastPage()) {
      std::cerr << "vortanis: the pages of the map are " << kFirstPage << " to " << grid->lastPage()
                << "\n";
      return 1;
    }
    choice = {PageChoice::Range, span->first, span->last};
  }

  CountingProgress progress;
  QtPrintJob job(printer);
  switch (PrintMap(prompter, session.map, job, choice, progress)) {
    case PrintOutcome::Printed:
      std::cout << progress.pages << (progress.pages == 1 ? " page" : " pages")
                << " of the map written to " << file << "\n";
      return 0;
    // These two outcomes return without a message from here; the two below go on to the error
    // text.
    case PrintOutcome::Refused:
    case PrintOutcome::NotStarted:
      return 1;
    case PrintOutcome::Stopped:
    case PrintOutcome::NotFinished:
      break;
  }
  // The job's own reason is preferred; the general message with the file name stands in when it
  // has none.
  const QString reason = job.writeError();
  std::cerr << "vortanis: "
            << (reason.isEmpty() ? "cannot write the map to " + file : reason.toStdString()) << "\n";
  return 1;
}

}  // namespace vt
