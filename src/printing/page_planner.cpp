// Cutting the galaxy into overlapping pages and planning each page's view.
#include "printing/page_planner.h"

#include <algorithm>
#include <cstdio>

namespace vt {

namespace {

constexpr std::int32_t kTwipsPerMm = 56;
constexpr std::int32_t kInch = 1440;

std::string ProgressText(int count, int total) {
  char text[48];
  std::snprintf(text, sizeof text, "Printing page %d of %d.", count, total);
  return text;
}

std::string PageCaption(int column, int row) {
  char text[32];
  std::snprintf(text, sizeof text, "Page (%d,%d)", column, row);
  return text;
}

// The number of steps from 0 while below span.
std::int32_t StepsBelow(std::int32_t span, std::int32_t step) {
  return span > 0 ? (span - 1) / step + 1 : 0;
}

}  // namespace

std::int32_t TileWidth(std::int32_t widthMm) { return widthMm * kTwipsPerMm - kInch; }
std::int32_t TileHeight(std::int32_t heightMm) { return heightMm * kTwipsPerMm - 2 * kInch; }

std::optional<PageGrid> CountPages(const GalaxyRange& range, int zoom, std::int32_t widthMm,
                                   std::int32_t heightMm) {
  const std::int32_t w = TileWidth(widthMm);
  const std::int32_t h = TileHeight(heightMm);
  if (zoom < 1 || w / zoom <= 0 || h / zoom <= 0) return std::nullopt;
  return PageGrid{zoom * (range.xTo - range.xFrom) / w + 1, zoom * (range.yTo - range.yFrom) / h + 1};
}

std::variant<PagePlan, PlanError> PlanPages(const DISPLAY_OPTIONS& view, const GalaxyRange& range,
                                            std::int32_t widthMm, std::int32_t heightMm,
                                            const PrintChoice& choice) {
  const int zoom = view.iZoom;
  const std::int32_t w = TileWidth(widthMm);
  const std::int32_t h = TileHeight(heightMm);
  if (zoom < 1 || w / zoom <= 0 || h / zoom <= 0) return PlanError::SheetTooSmall;
  const std::int32_t xStep = w / zoom;
  const std::int32_t yStep = h / zoom;

  PagePlan plan;
  if (choice.pages == PageChoice::Selection) {
    PlannedPage& page = plan.pages.emplace_back();
    page.view = view;
    page.sheetOutlines = true;
    page.wMaxX = static_cast<std::uint32_t>(w);
    page.wMaxY = static_cast<std::uint32_t>(h);
    page.progress = ProgressText(1, 1);
    return plan;
  }

  // The grid as the chosen printer cuts it; a range keeps the part of it that it names.
  const std::int32_t columns = StepsBelow(range.xTo - range.xFrom, xStep);
  const std::int32_t rows = StepsBelow(range.yTo - range.yFrom, yStep);
  std::int32_t firstColumn = 1, lastColumn = columns, firstRow = 1, lastRow = rows;
  if (choice.pages == PageChoice::Range) {
    if (PageColumn(choice.from) > PageColumn(choice.to) || PageRow(choice.from) > PageRow(choice.to))
      return PlanError::InvalidRange;
    firstColumn = std::max(firstColumn, PageColumn(choice.from));
    lastColumn = std::min(lastColumn, PageColumn(choice.to));
    firstRow = std::max(firstRow, PageRow(choice.from));
    lastRow = std::min(lastRow, PageRow(choice.to));
  }
  if (firstColumn > lastColumn || firstRow > lastRow) return PlanError::InvalidRange;

  // Half an inch of margin on the left and at the bottom of the first pages; each page
  // shows an inch more than its step, so neighbours overlap by an inch.
  const std::int32_t left = range.xFrom - 720 / zoom;
  const std::int32_t bottom = range.yFrom - 720 / zoom;
  const int total = (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
  int count = 0;
  for (std::int32_t k = firstColumn; k <= lastColumn; ++k) {
    for (std::int32_t m = firstRow; m <= lastRow; ++m) {
      PlannedPage& page = plan.pages.emplace_back();
      page.column = k;
      page.row = m;
      page.view = view;
      page.view.xOffset = left + (k - 1) * xStep;
      page.view.yOffset = bottom + (m - 1) * yStep;
      page.view.bYNumbers = k == firstColumn;
      page.view.bXNumbers = m == lastRow;
      page.view.szText = PageCaption(k, m);
      page.wMaxX = static_cast<std::uint32_t>(w + kInch);
      page.wMaxY = static_cast<std::uint32_t>(h + kInch);
      page.progress = ProgressText(++count, total);
    }
  }
  return plan;
}

}  // namespace vt
