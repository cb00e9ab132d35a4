// The page mosaic: the grid offered, the pages planned for each choice and their views.
#include <gtest/gtest.h>

#include <variant>

#include "printing/page_planner.h"

namespace vt {
namespace {

// A square galaxy 2000 map units wide and high. At zoom 9 on a 190 x 270 mm sheet it takes two
// steps each way, which is the 2 x 2 grid used by most tests below.
const GalaxyRange kGalaxy{1000, 1000, 3000, 3000};

// The offsets and the text differ from what the planner works out for a mosaic page, whose first
// view starts at 920. A test can so tell a view handed through unchanged from a computed one.
DISPLAY_OPTIONS Zoom(int zoom) {
  DISPLAY_OPTIONS view;
  view.iZoom = zoom;
  view.xOffset = 1500;
  view.yOffset = 1700;
  view.szText = "window";
  return view;
}

// Gives an empty plan after a refusal, because std::get on the wrong alternative would throw and
// hide the failed expectation. Callers check the plan's size before they ask for pages.
PagePlan Plan(const DISPLAY_OPTIONS& view, const GalaxyRange& range, int widthMm, int heightMm,
              const PrintChoice& choice) {
  auto planned = PlanPages(view, range, widthMm, heightMm, choice);
  EXPECT_TRUE(std::holds_alternative<PagePlan>(planned));
  return std::holds_alternative<PagePlan>(planned) ? std::get<PagePlan>(planned) : PagePlan{};
}

TEST(PagePlanner, TheDialogOffersTheGridOfTheSheet) {
  // A column step of 1022 units and a row step of 1360 each need two pages to cover 2000 units.
  const auto grid = CountPages(kGalaxy, 9, 190, 270);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->columns, 2);
  EXPECT_EQ(grid->rows, 2);
  // The last page is column 2, row 2, written as 2 x 10 + 2.
  EXPECT_EQ(grid->lastPage(), 22);
}

// The last digit is the row and all digits before it are the column, so 123 is column 12, row 3. A
// range can therefore name no row above 9.
TEST(PagePlanner, APageNumberIsColumnAndLastDigitRow) {
  EXPECT_EQ(PageColumn(12), 1);
  EXPECT_EQ(PageRow(12), 2);
  EXPECT_EQ(PageColumn(123), 12);
  EXPECT_EQ(PageRow(123), 3);
}

TEST(PagePlanner, AllPagesWalkTheGridColumnByColumnWithOverlappingViews) {
  const PagePlan plan = Plan(Zoom(9), kGalaxy, 190, 270, {});
  ASSERT_EQ(plan.size(), 4);
  EXPECT_EQ(plan.origin(), (Point{0, 720}));
  // Rows run fastest: the whole first column comes before the second.
  const int order[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  // Steps of (190 x 56 - 1440) / 9 = 1022 and (270 x 56 - 2880) / 9 = 1360 map units, from
  // a half-inch margin of 720 / 9 = 80 units before the galaxy.
  for (int i = 0; i < 4; ++i) {
    const PlannedPage page = plan.page(i);
    SCOPED_TRACE(page.view.szText);
    EXPECT_EQ(page.column, order[i][0]);
    EXPECT_EQ(page.row, order[i][1]);
    // The first view starts at 1000 - 80 = 920; column 2 starts at 920 + 1022 = 1942 and row 2 at
    // 920 + 1360 = 2280.
    EXPECT_EQ(page.view.xOffset, 920 + (page.column - 1) * 1022);
    EXPECT_EQ(page.view.yOffset, 920 + (page.row - 1) * 1360);
    // Only the left column carries y numbers and only the bottom row x numbers, so the assembled
    // mosaic shows each scale once along its edge.
    EXPECT_EQ(page.view.bYNumbers, page.column == 1);
    EXPECT_EQ(page.view.bXNumbers, page.row == 2);
    EXPECT_EQ(page.view.szText, "Page (" + std::to_string(page.column) + "," + std::to_string(page.row) + ")");
    EXPECT_EQ(page.view.iZoom, 9);
    EXPECT_FALSE(page.sheetOutlines);
    // In twips, 190 x 56 - 1440 = 9200 is the step and the added 1440 is the strip shared with the
    // next page. The height works alike: 270 x 56 - 2880 = 12240, plus 1440.
    EXPECT_EQ(page.wMaxX, 9200u + 1440u);
    EXPECT_EQ(page.wMaxY, 12240u + 1440u);
    EXPECT_EQ(page.progress, "Printing page " + std::to_string(i + 1) + " of 4.");
  }
  // A page shows an inch of map beyond the start of its neighbour.
  const PlannedPage first = plan.page(0);
  // With two rows to a column, index 2 is page (2,1), the right-hand neighbour of page (1,1).
  const PlannedPage right = plan.page(2);
  // In numbers: 10640 / 9 = 1182, and 920 + 1182 - 1942 = 160 = 1440 / 9.
  EXPECT_EQ(first.view.xOffset + static_cast<std::int32_t>(first.wMaxX) / 9 - right.view.xOffset, 1440 / 9);
}

TEST(PagePlanner, ARangePrintsItsColumnsAndRowsWithTheNumbersAtItsEdges) {
  // 11 to 12 means column 1 only, rows 1 to 2.
  const PagePlan plan = Plan(Zoom(9), kGalaxy, 190, 270, {PageChoice::Range, 11, 12});
  ASSERT_EQ(plan.size(), 2);
  EXPECT_EQ(plan.page(0).view.szText, "Page (1,1)");
  EXPECT_EQ(plan.page(1).view.szText, "Page (1,2)");
  EXPECT_EQ(plan.page(0).progress, "Printing page 1 of 2.");
  EXPECT_EQ(plan.page(1).progress, "Printing page 2 of 2.");
  EXPECT_FALSE(plan.page(0).view.bXNumbers);
  EXPECT_TRUE(plan.page(1).view.bXNumbers);

  // The second column alone carries the y numbers when the range starts there.
  const PagePlan second = Plan(Zoom(9), kGalaxy, 190, 270, {PageChoice::Range, 21, 21});
  // In the full mosaic page (2,1) carries neither scale. Alone in a range it is both the first
  // column and the last row, so it gets both, while its view still starts where the grid puts
  // column 2.
  ASSERT_EQ(second.size(), 1);
  EXPECT_TRUE(second.page(0).view.bYNumbers);
  EXPECT_TRUE(second.page(0).view.bXNumbers);
  EXPECT_EQ(second.page(0).view.xOffset, 920 + 1022);
}

TEST(PagePlanner, ARangeBeyondTheGridPrintsThePagesThereAreAndCountsThem) {
  // The dialog may have offered rows the chosen printer does not cut.
  const PagePlan plan = Plan(Zoom(9), kGalaxy, 190, 270, {PageChoice::Range, 11, 19});
  // 19 asks for rows 1 to 9 and the grid has two. The total in the progress text and the row with
  // the x numbers follow the pages that remain, not those asked for.
  ASSERT_EQ(plan.size(), 2);
  EXPECT_EQ(plan.page(1).progress, "Printing page 2 of 2.");
  EXPECT_TRUE(plan.page(1).view.bXNumbers);
}

// Columns and rows are checked separately. 12 to 21 has its columns in order but its rows run from
// 2 to 1, and 31 to 35 starts in column 3 of a grid with two, so nothing is left to cut down to.
TEST(PagePlanner, RefusesRangesThatNameNoPage) {
  const struct {
    const char* name;
    int from, to;
  } cases[] = {
      {"row of the first past the row of the last", 12, 21},
      {"column of the first past the column of the last", 21, 12},
      {"last page in row 0", 11, 20},
      {"wholly outside the grid", 31, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto planned = PlanPages(Zoom(9), kGalaxy, 190, 270, {PageChoice::Range, c.from, c.to});
    ASSERT_TRUE(std::holds_alternative<PlanError>(planned));
    EXPECT_EQ(std::get<PlanError>(planned), PlanError::InvalidRange);
  }
}

TEST(PagePlanner, AllPagesPrintTenRowsAndMore) {
  // Steps of 340 map units up at zoom 36: 3500 units take 11 rows.
  const GalaxyRange tall{1000, 1000, 1500, 4500};
  const PagePlan plan = Plan(Zoom(36), tall, 190, 270, {});
  // The column step is 9200 / 36 = 255 units, so 500 units take two columns. Index 21 is the last
  // page, in a row that no page number of a range can name.
  ASSERT_EQ(plan.size(), 2 * 11);
  EXPECT_EQ(plan.page(21).view.szText, "Page (2,11)");
  EXPECT_TRUE(plan.page(21).view.bXNumbers);
}

// The sums behind the cases: 25 x 56 = 1400 is below 1440, 51 x 56 = 2856 is below 2880, and (26 x
// 56 - 1440) / 36 = 16 / 36 gives a step of 0, which would never cross the galaxy.
TEST(PagePlanner, SheetsTooSmallForTheZoomPlanNothing) {
  const struct {
    const char* name;
    int zoom, widthMm, heightMm;
  } cases[] = {
      {"narrower than the inch of margin", 9, 25, 270},
      {"lower than the two inches of margin", 9, 190, 51},
      {"a step of less than one map unit", 36, 26, 270},
      {"no sheet known", 9, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(CountPages(kGalaxy, c.zoom, c.widthMm, c.heightMm));
    // The selection needs no grid, yet it is refused on such a sheet as well.
    for (const PrintChoice& choice : {PrintChoice{}, PrintChoice{PageChoice::Selection}}) {
      const auto planned = PlanPages(Zoom(c.zoom), kGalaxy, c.widthMm, c.heightMm, choice);
      ASSERT_TRUE(std::holds_alternative<PlanError>(planned));
      EXPECT_EQ(std::get<PlanError>(planned), PlanError::SheetTooSmall);
    }
  }
}

TEST(PagePlanner, StepsOfLargeSheetsDoNotWrapInSixteenBits) {
  // 1200 mm make 65760 twips less the margin, past 16 bits: one page, not hundreds.
  const auto grid = CountPages(kGalaxy, 1, 1200, 1200);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->lastPage(), 11);
  EXPECT_EQ(Plan(Zoom(1), kGalaxy, 1200, 1200, {}).size(), 1);
}

TEST(PagePlanner, AHugeGridIsPlannedWithoutMakingItsPages) {
  // Steps of 2 map units across the widest galaxy: over a billion pages.
  const GalaxyRange widest{0, 0, 65535, 65535};
  const PagePlan plan = Plan(Zoom(36), widest, 27, 53, {});
  // The steps are (27 x 56 - 1440) / 36 = 2 and (53 x 56 - 2880) / 36 = 2, and 65535 / 2 rounded
  // up is 32768 pages each way. A plan must work out a page when asked for it; a stored list would
  // not fit this test.
  ASSERT_EQ(plan.size(), std::int64_t{32768} * 32768);
  const PlannedPage last = plan.page(plan.size() - 1);
  EXPECT_EQ(last.view.szText, "Page (32768,32768)");
  EXPECT_EQ(last.progress, "Printing page 1073741824 of 1073741824.");
}

TEST(PagePlanner, TheSelectionIsTheWindowsViewOnOnePage) {
  const DISPLAY_OPTIONS view = Zoom(9);
  const PagePlan plan = Plan(view, kGalaxy, 190, 270, {PageChoice::Selection, 0, 0});
  ASSERT_EQ(plan.size(), 1);
  const PlannedPage page = plan.page(0);
  EXPECT_EQ(page.view.xOffset, view.xOffset);
  EXPECT_EQ(page.view.yOffset, view.yOffset);
  EXPECT_EQ(page.view.szText, "window");
  EXPECT_TRUE(page.sheetOutlines);
  // No neighbour follows a selection, so the view ends without the extra 1440 twips of overlap
  // that mosaic pages have.
  EXPECT_EQ(page.wMaxX, 9200u);
  EXPECT_EQ(page.wMaxY, 12240u);
  EXPECT_EQ(page.progress, "Printing page 1 of 1.");
}

}  // namespace
}  // namespace vt
