// The print and font commands: Print map (103) and Font (102).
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

// Adds 103 (print the map on the printer of the run, which the print dialog may change)
// and 102 (choose the map font and colour). printer is the printer kept for the run; it is
// made when still missing.
void RegisterPrintCommands(CommandTable& commands, const AppServices& app,
                           std::unique_ptr<QPrinter>& printer);

}  // namespace vt
