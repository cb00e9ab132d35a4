// Cutting the galaxy into overlapping pages and planning each page's view.
#include "printing/page_planner.h"

#include <algorithm>
#include <cstdio>

namespace vt {

namespace {

// Turns a sheet size and a zoom into a grid of overlapping pages. PlanPages settles the steps, the
// columns and rows kept and the first offsets once, and PagePlan::page then derives each page from
// its index alone. Lengths on paper are in twips and galaxy distances in map units; dividing twips
// by the zoom gives map units.
constexpr std::int32_t kTwipsPerMm = 56;
constexpr std::int32_t kInch = 1440;

std::string ProgressText(std::int64_t count, std::int64_t total) {
  char text[64];
  std::snprintf(text, sizeof text, "Printing page %lld of %lld.", static_cast<long long>(count),
                static_cast<long long>(total));
  return text;
}

std::string PageCaption(int column, int row) {
  char text[32];
  std::snprintf(text, sizeof text, "Page (%d,%d)", column, row);
  return text;
}

// The number of steps from 0 while below span.
std::int32_t StepsBelow(std::int32_t span, std::int32_t step) {
  // Counts 0, step, 2 * step and so on, so an exact fit takes no extra page: span 2000 at step
  // 1000 gives 2, span 2001 gives 3. step must be above 0.
  return span > 0 ? (span - 1) / step + 1 : 0;
}

}  // namespace

std::int32_t TileWidth(std::int32_t widthMm) { return widthMm * kTwipsPerMm - kInch; }
std::int32_t TileHeight(std::int32_t heightMm) { return heightMm * kTwipsPerMm - 2 * kInch; }

std::optional<PageGrid> CountPages(const GalaxyRange& range, int zoom, std::int32_t widthMm,
                                   std::int32_t heightMm) {
  const std::int32_t w = TileWidth(widthMm);
  const std::int32_t h = TileHeight(heightMm);
  // The zoom test comes first because it guards the divisions after it; passing all three also
  // keeps w and h, the divisors below, above 0.
  if (zoom < 1 || w / zoom <= 0 || h / zoom <= 0) return std::nullopt;
  return PageGrid{zoom * (range.xTo - range.xFrom) / w + 1, zoom * (range.yTo - range.yFrom) / h + 1};
}

PlannedPage PagePlan::page(std::int64_t index) const {
  PlannedPage page;
  page.view = view_;
  page.wMaxX = wMaxX_;
  page.wMaxY = wMaxY_;
  page.progress = ProgressText(index + 1, size());
  if (selection_) {
    page.sheetOutlines = true;
    return page;
  }
  // Rows run fastest: with columns 2 to 3 and rows 1 to 4, index 5 gives k = 2 + 5 / 4 = 3 and m =
  // 1 + 5 % 4 = 2.
  const int k = firstColumn_ + static_cast<int>(index / rows());
  const int m = firstRow_ + static_cast<int>(index % rows());
  page.column = k;
  page.row = m;
  // Offsets count from column 1 and row 1 of the whole grid, so a page shows the same stretch in a
  // range as in a full print.
  page.view.xOffset = left_ + (k - 1) * xStep_;
  page.view.yOffset = bottom_ + (m - 1) * yStep_;
  page.view.bYNumbers = k == firstColumn_;
  page.view.bXNumbers = m == lastRow_;
  page.view.szText = PageCaption(k, m);
  return page;
}

std::variant<PagePlan, PlanError> PlanPages(const DISPLAY_OPTIONS& view, const GalaxyRange& range,
                                            std::int32_t widthMm, std::int32_t heightMm,
                                            const PrintChoice& choice) {
  const int zoom = view.iZoom;
  const std::int32_t w = TileWidth(widthMm);
  const std::int32_t h = TileHeight(heightMm);
  if (zoom < 1 || w / zoom <= 0 || h / zoom <= 0) return PlanError::SheetTooSmall;
  PagePlan plan;
  plan.view_ = view;
  if (choice.pages == PageChoice::Selection) {
    // The first and last column and row stay at 1, so size() is 1.
    plan.selection_ = true;
    plan.wMaxX_ = static_cast<std::uint32_t>(w);
    plan.wMaxY_ = static_cast<std::uint32_t>(h);
    return plan;
  }
  plan.xStep_ = w / zoom;
  plan.yStep_ = h / zoom;

  // The grid as the chosen printer cuts it; a range keeps the part of it that it names.
  int firstColumn = 1, lastColumn = StepsBelow(range.xTo - range.xFrom, plan.xStep_);
  int firstRow = 1, lastRow = StepsBelow(range.yTo - range.yFrom, plan.yStep_);
  if (choice.pages == PageChoice::Range) {
    // Columns and rows are compared apart: 12 to 21 is refused, since row 2 lies past row 1.
    if (PageColumn(choice.from) > PageColumn(choice.to) || PageRow(choice.from) > PageRow(choice.to))
      return PlanError::InvalidRange;
    firstColumn = std::max(firstColumn, PageColumn(choice.from));
    lastColumn = std::min(lastColumn, PageColumn(choice.to));
    firstRow = std::max(firstRow, PageRow(choice.from));
    lastRow = std::min(lastRow, PageRow(choice.to));
  }
  // Also catches an empty grid, whose last column or row is 0.
  if (firstColumn > lastColumn || firstRow > lastRow) return PlanError::InvalidRange;
  plan.firstColumn_ = firstColumn;
  plan.lastColumn_ = lastColumn;
  plan.firstRow_ = firstRow;
  plan.lastRow_ = lastRow;

  // Half an inch of margin on the left and at the bottom of the first pages; each page
  // shows an inch more than its step, so neighbours overlap by an inch.
  plan.left_ = range.xFrom - 720 / zoom;
  plan.bottom_ = range.yFrom - 720 / zoom;
  plan.wMaxX_ = static_cast<std::uint32_t>(w + kInch);
  plan.wMaxY_ = static_cast<std::uint32_t>(h + kInch);
  return plan;
}

}  // namespace vt
