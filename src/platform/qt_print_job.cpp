// A print job on a QPrinter, pages drawn through QtCanvas.
#include "platform/qt_print_job.h"

#include <QDir>
#include <QFileInfo>

#include "platform/qt_picture.h"

namespace vt {

namespace {

// Carries one print job from Ready through Printing to Over, painting either straight on the
// printer or, when that has an output file name, into a PDF in memory. After begin, each startPage
// needs its endPage before the next one, and finish or abandon ends the job through close.
constexpr double kTwipsPerInch = 1440.0;

}  // namespace

bool QtPrintJob::begin(std::string_view documentName) {
  if (state_ != State::Ready) return false;
  const QString name =
      QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size()));
  printer_.setDocName(name);
  target_ = printer_.outputFileName();
  if (!target_.isEmpty()) {
    // A file that cannot be there is known before any page is drawn; the other reasons a
    // write fails come from writing it.
    if (!QFileInfo(target_).absoluteDir().exists()) return false;
    buffer_.open(QIODevice::WriteOnly);
    writer_.emplace(&buffer_);
    writer_->setTitle(name);
    writer_->setCreator(QStringLiteral("Vortanis"));
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
  }
  // A missing directory above leaves the job Ready, but a painter that cannot begin ends it for
  // good.
  if (!painter_.begin(&device())) {
    close();
    return false;
  }
  state_ = State::Printing;
  return true;
}

PrintableArea PrinterArea(const QPrinter& printer) {
  return {printer.widthMM(), printer.heightMM(), printer.width(), printer.height(),
          printer.resolution()};
}

PrintableArea QtPrintJob::area() const { return PrinterArea(printer_); }

QPagedPaintDevice& QtPrintJob::device() {
  if (writer_) return *writer_;
  return printer_;
}

Canvas* QtPrintJob::startPage(Point origin) {
  if (state_ != State::Printing || canvas_) return nullptr;
  // Beginning the painter already opened the first page, so only later pages ask for a new one.
  if (pagesEnded_ > 0 && !device().newPage()) return nullptr;
  const double scale = printer_.resolution() / kTwipsPerInch;
  // Canvas positions count up from the bottom edge: at 1200 dpi an origin.y of 720 twips lies 600
  // dots above it.
  canvas_.emplace(painter_, scale,
                  QPointF(origin.x * scale, device().height() - origin.y * scale));
  return &*canvas_;
}

bool QtPrintJob::endPage() {
  if (!canvas_) return false;
  canvas_.reset();
  ++pagesEnded_;
  return !failed();
}

bool QtPrintJob::finish() {
  if (state_ != State::Printing) return false;
  canvas_.reset();
  // Ending the painter completes the PDF in document_, so it must come before the write.
  bool ok = painter_.end() && !failed();
  if (ok && writer_) ok = WriteFileBytes(target_, document_, &writeError_);
  close();
  return ok;
}

void QtPrintJob::abandon() {
  if (state_ != State::Printing) return;
  canvas_.reset();
  if (!writer_) printer_.abort();
  close();
}

// The painter uses the writer and the writer uses the buffer, so they are let go in that order.
void QtPrintJob::close() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  buffer_.close();
  document_.clear();
  state_ = State::Over;
}

bool QtPrintJob::failed() const {
  if (writer_) return false;  // a document in memory has nothing to fail until it is written
  return printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted;
}

}  // namespace vt
