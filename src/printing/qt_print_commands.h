// The print commands: Print map, Printer setup and Font.
#pragma once

#include <QPrinter>

#include <memory>

#include "printing/map_printing.h"
#include "starmap/app_services.h"

namespace vt {

// Prints the map on printer as choice says, through a job on it. A print into a file that
// could not be written is reported with the system's reason.
PrintOutcome PrintMapOnPrinter(Prompter& prompter, const StarMap& map, QPrinter& printer,
                               const PrintChoice& choice, PrintProgress& progress);

// Sets the map's printer sheet size (xSheet, ySheet) to the printable area of printer, the
// area a print job on it draws on.
void SetSheetFrom(StarMap& map, const QPrinter& printer);

// The printer sheet of the system's default printer, kept as the printer of the run; with no
// printer the sheet is 0 by 0 and no printer is kept.
void ReadDefaultPrinterSheet(StarMap& map, std::unique_ptr<QPrinter>& printer);

// Adds Print map (print on the printer of the run, which the print dialog may change),
// Printer setup (choose the printer of the run and take its sheet) and Font (choose the map
// font and colour). printer is the printer kept for the run; it is made when still missing.
void RegisterPrintCommands(CommandTable& commands, const AppServices& app,
                           std::unique_ptr<QPrinter>& printer);

}  // namespace vt
