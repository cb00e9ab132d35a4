// Printing the map into a print job: pages, messages, cancel and failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/map_printing.h"
#include "starmap/render_fixture.h"
#include "support/fake_prompter.h"
#include "support/recording_print_job.h"

namespace vt {
namespace {

// Records the texts shown; cancels when the page named has printed.
class FakeProgress final : public PrintProgress {
 public:
  void showText(std::string_view text) override { texts.emplace_back(text); }
  bool cancelled() override { return static_cast<int>(texts.size()) == cancelAfter; }
  std::vector<std::string> texts;
  int cancelAfter = 0;
};

bool HasText(const RecordingCanvas& canvas, const std::string& text) {
  for (const auto& op : canvas.ops)
    if (const auto* t = std::get_if<RecordingCanvas::TextOut>(&op); t && t->text == text) return true;
  return false;
}

bool DrawsSheetOutlines(const RecordingCanvas& canvas) {
  for (const auto& op : canvas.ops)
    if (const auto* p = std::get_if<RecordingCanvas::SetPen>(&op); p && p->color == crSheetColor) return true;
  return false;
}

struct Printing : ::testing::Test {
  Printing() {
    map.game.wGalaxyXFrom = map.game.wGalaxyYFrom = 1000;
    map.game.wGalaxyXTo = map.game.wGalaxyYTo = 3000;
    map.DisplayOptions.iZoom = 9;
    map.iStat = kStatNames | kStatSheet;
    map.xSheet = 190;
    map.ySheet = 270;
    fixture.place(1, 1500, 1500, "Alpha");
  }
  PrintOutcome print(const PrintChoice& choice) {
    return PrintMap(prompter, map, job, choice, progress);
  }

  test::RenderFixture fixture;
  StarMap& map = fixture.map;
  test::FakePrompter prompter;
  test::RecordingPrintJob job;  // a sheet of 190 x 270 mm
  FakeProgress progress;
};

TEST_F(Printing, AllPagesPrintTheMosaicAsOneDocumentWithoutSheetOutlines) {
  // The grid is cut for the printer of the job, whatever sheet the window knew before.
  map.xSheet = map.ySheet = 100;
  // While the pages print, the window still draws its sheet outlines.
  job.onEndPage = [&](int) { EXPECT_EQ(map.iStat, kStatNames | kStatSheet); };
  EXPECT_EQ(print({}), PrintOutcome::Printed);
  EXPECT_EQ(job.documentName, "Novarch 3.0 galaxy map");
  ASSERT_EQ(job.pages.size(), 4u);
  EXPECT_TRUE(job.finished);
  EXPECT_EQ(progress.texts.back(), "Printing page 4 of 4.");
  for (const auto& page : job.pages) {
    EXPECT_EQ(page.origin, (Point{0, 720}));
    EXPECT_FALSE(DrawsSheetOutlines(page.drawing));
  }
  EXPECT_TRUE(HasText(job.pages[0].drawing, "Page (1,1)"));
  EXPECT_TRUE(HasText(job.pages[3].drawing, "Page (2,2)"));
  // The planet at (1500, 1500) lies on the first page only.
  EXPECT_TRUE(HasText(job.pages[0].drawing, "Alpha"));
  EXPECT_FALSE(HasText(job.pages[3].drawing, "Alpha"));
  // The window keeps its view and its flags.
  EXPECT_EQ(map.iStat, kStatNames | kStatSheet);
  EXPECT_TRUE(map.DisplayOptions.szText.empty());
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(Printing, TheSelectionPrintsTheWindowsViewWithItsFlags) {
  EXPECT_EQ(print({PageChoice::Selection}), PrintOutcome::Printed);
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_TRUE(DrawsSheetOutlines(job.pages[0].drawing));
  EXPECT_EQ(progress.texts, std::vector<std::string>{"Printing page 1 of 1."});
}

TEST_F(Printing, RefusalsComeBeforeAnyJobStarts) {
  EXPECT_EQ(print({PageChoice::Range, 12, 21}), PrintOutcome::Refused);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Invalid range.\nNote: page 12 means page (1,2).");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_EQ(prompter.shown[0].caption, szAppDescr);
  EXPECT_FALSE(job.begun);

  // A sheet too small for the zoom: a beep, no endless walk, no job.
  job.printable.widthMm = 25;
  EXPECT_EQ(print({}), PrintOutcome::Refused);
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_FALSE(job.begun);
  EXPECT_TRUE(job.pages.empty());
}

TEST_F(Printing, ADocumentThatCannotStartSaysSo) {
  job.beginFails = true;
  EXPECT_EQ(print({}), PrintOutcome::NotStarted);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Unable to start print job");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Stop);
  EXPECT_TRUE(job.pages.empty());
  EXPECT_TRUE(progress.texts.empty());
}

TEST_F(Printing, ACancelOrAFailedPageStopsAfterThatPageAndDropsTheDocument) {
  progress.cancelAfter = 1;
  EXPECT_EQ(print({}), PrintOutcome::Stopped);
  EXPECT_EQ(job.pages.size(), 1u);
  EXPECT_TRUE(job.abandoned);
  EXPECT_FALSE(job.finished);

  test::RecordingPrintJob failing;
  failing.failingPage = 2;
  FakeProgress watching;
  EXPECT_EQ(PrintMap(prompter, map, failing, {}, watching), PrintOutcome::Stopped);
  EXPECT_EQ(failing.pages.size(), 2u);
  EXPECT_TRUE(failing.abandoned);
  EXPECT_FALSE(failing.finished);
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace vt
