// Printing the demo game's map into a PDF file: its pages, in print order, with captions.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "demo/demo_game.h"
#include "platform/file_steps.h"
#include "platform/qt_print_job.h"
#include "printing/page_planner.h"
#include "printing/qt_print_commands.h"
#include "shell/export_map.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// What a poppler tool writes for the file.
std::string Poppler(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Appends by the count read, until fread returns 0 at the end of the output.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  // Stays empty if the pipe cannot be opened, and also if the tool is missing, since error output
  // is not captured.
  return out;
}

int PdfPages(const std::filesystem::path& pdf) {
  const std::string info = Poppler("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Pages:");
  // Skips the six characters of "Pages:"; stoi passes over the blanks that follow. -1 stands for
  // no such line, so a failed tool is not mistaken for a page count.
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PageText(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  // The same first and last page limits the text to one page, and the final dash sends it to
  // standard output.
  return Poppler("pdftotext -f " + n + " -l " + n + " '" + pdf.string() + "' -");
}

// Runs each test inside a directory holding the demo game, so that plain names such as "map.pdf"
// and "VORTANIS.INI" resolve there.
struct PrintMapFileTest : ::testing::Test {
  PrintMapFileTest() {
    test::TestApp();
    EXPECT_TRUE(demo::WriteDemoGame(dir.path()));
    // Appends, to keep whatever the file already holds; the temporary stream is closed at the end
    // of the statement, before a test reads the settings.
    std::ofstream(dir / "VORTANIS.INI", std::ios::app) << "[Program settings]\nPlayer=1\nZoom=9\n";
    std::filesystem::current_path(dir.path());
  }
  // Leaves the directory first: the members, dir among them, are destroyed after this body.
  ~PrintMapFileTest() override { std::filesystem::current_path(cwd); }

  // The pages the print command plans for the demo galaxy on an A4 PDF printer.
  std::int64_t plannedPages() const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const PrintableArea area = PrinterArea(printer);
    DISPLAY_OPTIONS view;
    // The same zoom as in the settings file above; another one would cut the galaxy into a
    // different number of pages.
    view.iZoom = 9;
    const GameState& g = demo::BuildDemoGame().host;
    const GalaxyRange range{g.wGalaxyXFrom, g.wGalaxyYFrom, g.wGalaxyXTo, g.wGalaxyYTo};
    const auto planned = PlanPages(view, range, area.widthMm, area.heightMm, {});
    // std::get throws if the planner returned something other than a plan, which fails the test.
    return std::get<PagePlan>(planned).size();
  }

  // Initialised before the constructor's body changes the directory, so it holds the one to return
  // to.
  const std::filesystem::path cwd = std::filesystem::current_path();
  test::TempDir dir;
};

TEST_F(PrintMapFileTest, AllPagesOfTheMosaicAreWrittenInPrintOrder) {
  ASSERT_EQ(PrintMapFile("map.pdf", std::nullopt, "VORTANIS.INI"), 0);
  const int pages = PdfPages(dir / "map.pdf");
  // PdfPages gives -1 without the tool, so the test stops here with the hint.
  ASSERT_GT(pages, 1) << "pdfinfo (poppler-utils) must be installed";
  EXPECT_EQ(pages, plannedPages());
  EXPECT_NE(PageText(dir / "map.pdf", 1).find("Page (1,1)"), std::string::npos);
  // The second number runs first: (1,2) follows (1,1).
  EXPECT_NE(PageText(dir / "map.pdf", 2).find("Page (1,2)"), std::string::npos);
}

TEST_F(PrintMapFileTest, ARangePrintsItsPagesAndAnInvalidOneWritesNoFile) {
  // Pages are named by two digits, 21 for (2,1) and 22 for (2,2), so this range has two pages.
  ASSERT_EQ(PrintMapFile("range.pdf", PageSpan{21, 22}, "VORTANIS.INI"), 0);
  EXPECT_EQ(PdfPages(dir / "range.pdf"), 2);
  EXPECT_NE(PageText(dir / "range.pdf", 2).find("Page (2,2)"), std::string::npos);

  // 12 to 21 rises as a number, but its second digit falls from 2 to 1, and the range is refused.
  EXPECT_EQ(PrintMapFile("bad.pdf", PageSpan{12, 21}, "VORTANIS.INI"), 1);
  EXPECT_EQ(PrintMapFile("bad.pdf", PageSpan{11, 99}, "VORTANIS.INI"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.pdf"));
}

// Counts the pages shown and never cancels.
struct PageCount final : PrintProgress {
  void showText(std::string_view) override { ++pages; }
  bool cancelled() override { return false; }
  int pages = 0;
};

TEST_F(PrintMapFileTest, APrintIntoAFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  dir.write("map.pdf", "the older print");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "map.pdf").string()));
  const auto map = std::make_unique<StarMap>();
  map->game = demo::BuildDemoGame().host;
  map->DisplayOptions.iZoom = 9;
  test::FakePrompter prompter;
  PageCount progress;
  // Opening and the other steps succeed; the error comes only when data is written.
  const ScopedFileStepHook full([](FileStep step, const std::filesystem::path&) {
    return step == FileStep::Write ? ENOSPC : 0;
  });
  // NotFinished and not Stopped: no page failed and nobody cancelled, as the page count below
  // confirms, but the document could not be written.
  EXPECT_EQ(PrintMapOnPrinter(prompter, *map, printer, {}, progress), PrintOutcome::NotFinished);
  EXPECT_GT(progress.pages, 1);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Cannot write " + (dir / "map.pdf").string() + ": " +
                                        std::strerror(ENOSPC));
  const std::string old = "the older print";
  // Compared byte by byte, so that a partly overwritten file would show.
  EXPECT_EQ(dir.read("map.pdf"), std::vector<unsigned char>(old.begin(), old.end()));
}

TEST(PrinterSheet, TheMapsSheetIsTheAreaAJobOnThePrinterDrawsOn) {
  test::TestApp();
  // Both orientations, because the sheet has to follow the printer when its width and height
  // change places.
  for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(orientation);
    const auto map = std::make_unique<StarMap>();  // the game tables are large
    SetSheetFrom(*map, printer);
    const PrintableArea area = QtPrintJob(printer).area();
    // Two sizes of zero would agree as well, so the width must first be a real one.
    EXPECT_GT(area.widthMm, 0);
    EXPECT_EQ(map->xSheet, area.widthMm);
    EXPECT_EQ(map->ySheet, area.heightMm);
  }
}

}  // namespace
}  // namespace vt
