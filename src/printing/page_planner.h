// The page mosaic of a printed map: how many pages the galaxy takes, and what each page shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/canvas.h"
#include "starmap/display_options.h"

namespace vt {

// The galaxy range in map units.
struct GalaxyRange {
  std::uint16_t xFrom = 0;
  std::uint16_t yFrom = 0;
  std::uint16_t xTo = 0;
  std::uint16_t yTo = 0;
};

// A page number n addresses column n / 10 and row n % 10: "page 12 means page (1,2)".
inline constexpr int kFirstPage = 11;
inline int PageColumn(int page) { return page / 10; }
inline int PageRow(int page) { return page % 10; }

// The columns and rows of pages the galaxy takes at a zoom on a sheet, as the print
// dialog offers them: pages kFirstPage to lastPage().
struct PageGrid {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t lastPage() const { return columns * 10 + rows; }
};

// The tiling step of a sheet in twips: its printable width less one inch, its height less
// two inches (56 twips to the millimetre), in 32 bits.
std::int32_t TileWidth(std::int32_t widthMm);
std::int32_t TileHeight(std::int32_t heightMm);

// The grid of the galaxy at zoom on a sheet of widthMm x heightMm; nothing when the sheet
// is too small for the zoom (a step of 0 map units or less).
std::optional<PageGrid> CountPages(const GalaxyRange& range, int zoom, std::int32_t widthMm,
                                   std::int32_t heightMm);

enum class PageChoice { All, Range, Selection };

// What the print dialog returned: all pages, the pages from to to, or the current view.
struct PrintChoice {
  PageChoice pages = PageChoice::All;
  int from = 0;
  int to = 0;
};

enum class PlanError {
  SheetTooSmall,  // a step of 0 map units or less: nothing can be printed
  InvalidRange,   // a first column or row past the last one
};

// One page to print: the view drawn on it and the size of its drawing area in twips.
struct PlannedPage {
  int column = 1;  // from 1, lowest map x first
  int row = 1;     // from 1, lowest map y first
  DISPLAY_OPTIONS view;
  bool sheetOutlines = false;  // whether the "Printer sheet" flag stays as the window has it
  std::uint32_t wMaxX = 0;
  std::uint32_t wMaxY = 0;
  std::string progress;  // the progress window's text while the page prints
};

// Every page of a job, in print order: the columns of the range from the lowest x, in each
// its rows from the lowest y. Each page is made when asked for, so a grid of any size
// costs nothing before it prints. Each is drawn with its logical origin at origin() (twips
// from the bottom left of the printable area: half an inch up).
class PagePlan {
 public:
  std::int64_t size() const { return std::int64_t{columns()} * rows(); }
  // The page at index, from 0 to size() - 1.
  PlannedPage page(std::int64_t index) const;
  Point origin() const { return {0, 720}; }

 private:
  friend std::variant<PagePlan, PlanError> PlanPages(const DISPLAY_OPTIONS&, const GalaxyRange&,
                                                     std::int32_t, std::int32_t, const PrintChoice&);
  int columns() const { return lastColumn_ - firstColumn_ + 1; }
  int rows() const { return lastRow_ - firstRow_ + 1; }

  DISPLAY_OPTIONS view_;
  bool selection_ = false;  // the view itself on one page
  std::int32_t left_ = 0;   // map offsets of column 1 and row 1
  std::int32_t bottom_ = 0;
  std::int32_t xStep_ = 0;  // map units from one page to the next
  std::int32_t yStep_ = 0;
  int firstColumn_ = 1, lastColumn_ = 1, firstRow_ = 1, lastRow_ = 1;
  std::uint32_t wMaxX_ = 0;  // the drawing area of each page in twips
  std::uint32_t wMaxY_ = 0;
};

inline constexpr const char* szInvalidRange = "Invalid range.\nNote: page 12 means page (1,2).";

// The pages of a print of the galaxy on a sheet of widthMm x heightMm (the printer chosen
// in the dialog). view is the window's view; each page gets its own copy. All pages walks
// the whole grid; a range prints the pages of the grid whose column and row lie in it, the
// y-axis numbers in its first column and the x-axis numbers in its last row; Selection
// prints the current view on one page.
std::variant<PagePlan, PlanError> PlanPages(const DISPLAY_OPTIONS& view, const GalaxyRange& range,
                                            std::int32_t widthMm, std::int32_t heightMm,
                                            const PrintChoice& choice);

}  // namespace vt
