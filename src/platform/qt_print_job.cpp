// A print job on a QPrinter, pages drawn through QtCanvas.
#include "platform/qt_print_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include "platform/file_replace.h"

namespace vt {

namespace {

// Takes one print job from ready through printing to over: begin, then startPage and endPage in
// turn, then finish or abandon. The canvas exists only while a page is open, which is how
// startPage and endPage recognise calls out of order. When the printer writes to a file, begin
// points it at a partial file that finish renames to the target, and close does the cleanup for
// every ending.
constexpr double kTwipsPerInch = 1440.0;

}  // namespace

bool QtPrintJob::begin(std::string_view documentName) {
  if (state_ != State::Ready) return false;
  printer_.setDocName(QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
  target_ = printer_.outputFileName();
  if (!target_.isEmpty()) {
    const QFileInfo info(target_);
    // The partial file lies in the target's own directory, so the final rename stays on one file
    // system.
    QTemporaryFile partial(info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!partial.open()) return false;
    // Otherwise the file would be deleted when this object goes out of scope, before the printer
    // writes to its name.
    partial.setAutoRemove(false);
    partial_ = partial.fileName();
    printer_.setOutputFileName(partial_);
  }
  if (!painter_.begin(&printer_)) {
    // This removes the partial file and leaves the job over, so begin cannot be tried again on
    // this object.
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

Canvas* QtPrintJob::startPage(Point origin) {
  if (state_ != State::Printing || canvas_) return nullptr;
  // Beginning the painter already opened the first page; only later ones need newPage.
  if (pagesEnded_ > 0 && !printer_.newPage()) return nullptr;
  const double scale = printer_.resolution() / kTwipsPerInch;
  // Device y grows downwards, so the origin's height is taken from the bottom: at 600 dpi, a y of
  // 2880 twips lies 1200 dots above the lower edge.
  canvas_.emplace(painter_, scale,
                  QPointF(origin.x * scale, printer_.height() - origin.y * scale));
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
  // Ending the painter completes the output, so it must come before the rename.
  bool ok = painter_.end() && !failed();
  if (ok && !partial_.isEmpty()) {
    // The temporary file was made private; the document gets the mode of the file it
    // replaces, or that of a file created now.
    std::error_code ec;
    const std::filesystem::path target = target_.toStdString();
    const auto existing = std::filesystem::status(target, ec);
    std::filesystem::permissions(partial_.toStdString(),
                                 std::filesystem::exists(existing) ? existing.permissions()
                                                                   : CreatedFilePermissions(),
                                 ec);
    std::filesystem::rename(partial_.toStdString(), target, ec);
    ok = !ec;
  }
  close();
  return ok;
}

void QtPrintJob::abandon() {
  // The destructor calls this too; after finish it does nothing.
  if (state_ != State::Printing) return;
  canvas_.reset();
  printer_.abort();
  close();
}

void QtPrintJob::close() {
  if (painter_.isActive()) painter_.end();
  if (!partial_.isEmpty()) {
    QFile::remove(partial_);  // nothing left after a rename
    // The printer belongs to the caller and gets back the file name it came with.
    printer_.setOutputFileName(target_);
    partial_.clear();
  }
  state_ = State::Over;
}

bool QtPrintJob::failed() const {
  return printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted;
}

}  // namespace vt
