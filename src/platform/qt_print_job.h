// A print job on a QPrinter: the printer chosen in the print dialog, or a PDF file.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>

#include <optional>

#include "platform/print_job.h"
#include "platform/qt_canvas.h"

namespace vt {

// The printable area of the printer's pages, as the print job draws on them; the printer
// sheet size of the map comes from here too.
PrintableArea PrinterArea(const QPrinter& printer);

// One job per object. Pages go to the printer as they are drawn. A job printed to a file
// is written under a temporary name beside it and renamed into place by finish, so an
// abandoned or failed job leaves no file and an existing file whole. Qt cannot take back
// what a system printer has been sent: there abandon stops the job after the pages ended
// so far (QPrinter::abort is tried first).
class QtPrintJob final : public PrintJob {
 public:
  explicit QtPrintJob(QPrinter& printer) : printer_(printer) {}
  ~QtPrintJob() override { abandon(); }
  QtPrintJob(const QtPrintJob&) = delete;
  QtPrintJob& operator=(const QtPrintJob&) = delete;

  bool begin(std::string_view documentName) override;
  PrintableArea area() const override;
  Canvas* startPage(Point origin) override;
  bool endPage() override;
  bool finish() override;
  void abandon() override;

 private:
  enum class State { Ready, Printing, Over };
  // Ends the painter and puts the printer's file name back; the partial file goes.
  void close();
  bool failed() const;

  QPrinter& printer_;
  QPainter painter_;
  std::optional<QtCanvas> canvas_;  // of the page being drawn
  State state_ = State::Ready;
  int pagesEnded_ = 0;
  QString target_;   // the file the printer writes, when it writes one
  QString partial_;  // where it is written until finish
};

}  // namespace vt
