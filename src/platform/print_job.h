// A print job: a named document whose pages are drawn in twips, one at a time.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace vt {

// The printable area of the printer's pages.
struct PrintableArea {
  int widthMm = 0;  // as the classic HORZSIZE and VERTSIZE
  int heightMm = 0;
  int widthPixels = 0;  // HORZRES and VERTRES
  int heightPixels = 0;
  int dpi = 0;  // device pixels per inch, across and up (LOGPIXELSX and LOGPIXELSY)

  std::int32_t widthTwips() const { return dpi > 0 ? widthPixels * 1440 / dpi : 0; }
  std::int32_t heightTwips() const { return dpi > 0 ? heightPixels * 1440 / dpi : 0; }
};

// Use: begin, then for each page startPage, draw, endPage; finally finish, or abandon to
// drop the job (after a failed page or a cancel). A job that is neither finished nor
// abandoned is abandoned when it is destroyed.
class PrintJob {
 public:
  virtual ~PrintJob() = default;

  // Starts the document under its name; false when the printer cannot start it.
  virtual bool begin(std::string_view documentName) = 0;
  virtual PrintableArea area() const = 0;

  // Starts the next page; its canvas draws in twips with y up and the logical origin at
  // origin twips from the bottom left of the printable area. The canvas lives until
  // endPage. Nothing when the page cannot be started.
  virtual Canvas* startPage(Point origin) = 0;
  // Ends the page; false when the printer reports a failure.
  virtual bool endPage() = 0;

  // Ends the document, which then goes to the printer; false when that fails.
  virtual bool finish() = 0;
  // Drops the document.
  virtual void abandon() = 0;
};

}  // namespace vt
