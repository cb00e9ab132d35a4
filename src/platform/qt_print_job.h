// A print job on a QPrinter: the printer chosen in the print dialog, or a PDF file.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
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
// (the printer's output file name) is made in memory as a PDF of the printer's page layout
// and resolution, and finish writes it whole (WriteOutputFile), so an abandoned or failed
// job leaves no file and an existing file whole, and a write that fails says why. Qt cannot
// take back what a system printer has been sent: there abandon stops the job after the
// pages ended so far (QPrinter::abort is tried first).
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

  // Why finish could not write the file ("Cannot write PATH: reason"); empty otherwise.
  const QString& writeError() const { return writeError_; }

 private:
  enum class State { Ready, Printing, Over };
  // The device painted on: the file's PDF writer or the printer.
  QPagedPaintDevice& device();
  // Ends the painter and drops a document not yet written.
  void close();
  bool failed() const;

  QPrinter& printer_;
  QPainter painter_;
  std::optional<QtCanvas> canvas_;  // of the page being drawn
  State state_ = State::Ready;
  int pagesEnded_ = 0;
  QString target_;  // the file the document goes to, when it goes to one
  QByteArray document_;
  QBuffer buffer_{&document_};
  std::optional<QPdfWriter> writer_;
  QString writeError_;
};

}  // namespace vt
