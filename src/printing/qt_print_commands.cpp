// The print and font commands on Qt's print and font dialogs.
#include "printing/qt_print_commands.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>

#include "platform/command_ids.h"
#include "platform/qt_print_job.h"
#include "printing/map_font.h"
#include "printing/map_font_dialog.h"
#include "printing/map_printing.h"
#include "printing/print_progress_window.h"

namespace vt {

namespace {

std::uint16_t SheetMm(int mm) { return static_cast<std::uint16_t>(std::clamp(mm, 0, 0xFFFF)); }

// The wait cursor for the life of the object.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { restore(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  void restore() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
    shown_ = false;
  }

 private:
  bool shown_ = true;
};

// The print dialog's choice of all pages, a range or the selection is kept between
// prints; the page numbers are offered afresh each time.
struct PrintDialogChoice {
  QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::AllPages;
};

void PrintMapCommand(const AppServices& app, QPrinter& printer, PrintDialogChoice& kept) {
  WaitCursor wait;
  // The pages offered are those of the printer known before the dialog.
  const PrintableArea before = PrinterArea(printer);
  const auto grid = CountPages(RangeOf(app.map.game), app.map.DisplayOptions.iZoom,
                               before.widthMm, before.heightMm);
  if (!grid) {
    app.prompter.beep();
    return;
  }

  QPrintDialog dialog(&printer, app.parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintSelection);
  dialog.setMinMax(kFirstPage, grid->lastPage());
  dialog.setFromTo(kFirstPage, grid->lastPage());
  dialog.setPrintRange(kept.range);
  wait.restore();
  if (dialog.exec() != QDialog::Accepted) return;
  kept.range = dialog.printRange();
  SetSheetFrom(app.map, printer);

  PrintChoice choice;
  if (dialog.printRange() == QAbstractPrintDialog::Selection) {
    choice.pages = PageChoice::Selection;
  } else if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    choice = {PageChoice::Range, dialog.fromPage(), dialog.toPage()};
  }
  PrintProgressWindow progress(app.parent);
  PrintMapOnPrinter(app.prompter, app.map, printer, choice, progress);
  // A new printer may have brought a new sheet size for the outlines.
  app.window.repaintMap();
}

void PrinterSetupCommand(const AppServices& app, QPrinter& printer) {
  QPrintDialog dialog(&printer, app.parent);
  dialog.setWindowTitle(QStringLiteral("Printer setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() == QDialog::Accepted) {
    SetSheetFrom(app.map, printer);
    app.window.repaintMap();
  }
}

void FontCommand(const AppServices& app) {
  MapFontDialog dialog(app.map.mapFont, app.map.crColor, app.parent);
  if (dialog.exec() == QDialog::Accepted) {
    StoreMapFont(app.prompter, app.map, app.ini, dialog.chosen(), dialog.colour());
  }
  app.window.repaintMap();
}

}  // namespace

PrintOutcome PrintMapOnPrinter(Prompter& prompter, const StarMap& map, QPrinter& printer,
                               const PrintChoice& choice, PrintProgress& progress) {
  QtPrintJob job(printer);
  const PrintOutcome outcome = PrintMap(prompter, map, job, choice, progress);
  // A print into a file that could not be written says why; the file keeps what it held.
  if ((outcome == PrintOutcome::Stopped || outcome == PrintOutcome::NotFinished) &&
      !job.writeError().isEmpty()) {
    prompter.warn(job.writeError().toStdString());
  }
  return outcome;
}

void SetSheetFrom(StarMap& map, const QPrinter& printer) {
  const PrintableArea area = PrinterArea(printer);
  map.xSheet = SheetMm(area.widthMm);
  map.ySheet = SheetMm(area.heightMm);
}

void ReadDefaultPrinterSheet(StarMap& map, std::unique_ptr<QPrinter>& printer) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    map.xSheet = map.ySheet = 0;
    return;
  }
  printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  SetSheetFrom(map, *printer);
}

void RegisterPrintCommands(CommandTable& commands, const AppServices& app,
                           std::unique_ptr<QPrinter>& printer) {
  const auto ofTheRun = [&printer]() -> QPrinter& {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
  };
  auto kept = std::make_shared<PrintDialogChoice>();
  commands.add(kPrintMapCommand, [app, ofTheRun, kept] { PrintMapCommand(app, ofTheRun(), *kept); });
  commands.add(kPrinterSetupCommand, [app, ofTheRun] { PrinterSetupCommand(app, ofTheRun()); });
  commands.add(kMapFontCommand, [app] { FontCommand(app); });
}

}  // namespace vt
