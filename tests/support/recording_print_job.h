// A PrintJob for tests: records every page's drawing; failures can be scripted.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/print_job.h"
#include "platform/recording_canvas.h"

namespace vt::test {

class RecordingPrintJob final : public PrintJob {
 public:
  struct Page {
    Point origin;
    RecordingCanvas drawing;
  };

  bool begin(std::string_view name) override {
    documentName = std::string(name);
    begun = !beginFails;
    return begun;
  }
  PrintableArea area() const override { return printable; }
  Canvas* startPage(Point origin) override {
    if (!begun || inPage || finished || abandoned) return nullptr;
    pages.push_back({origin, RecordingCanvas()});
    inPage = true;
    return &pages.back().drawing;
  }
  bool endPage() override {
    if (!inPage) return false;
    inPage = false;
    const int number = static_cast<int>(pages.size());
    if (onEndPage) onEndPage(number);
    return number != failingPage;
  }
  bool finish() override {
    finished = begun && !inPage && !abandoned;
    return finished;
  }
  void abandon() override { abandoned = begun && !finished; }

  // A sheet of 190 x 270 mm at 300 dpi.
  PrintableArea printable{190, 270, 2244, 3188, 300};
  bool beginFails = false;
  int failingPage = 0;                   // the page (from 1) whose endPage fails
  std::function<void(int)> onEndPage;    // called with the page number as each page ends

  std::string documentName;
  std::deque<Page> pages;  // every page started, in order
  bool begun = false;
  bool inPage = false;
  bool finished = false;
  bool abandoned = false;
};

}  // namespace vt::test
