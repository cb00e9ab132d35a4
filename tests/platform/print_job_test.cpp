// Print jobs on a QPrinter writing PDF: pages, document name, page geometry, abandoning.
#include "platform/qt_print_job.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include "platform/file_replace.h"
#include "platform/file_steps.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Prints into a PDF in a temporary directory and checks the document's bytes, the page geometry
// and what is left on disk. A job runs through begin, then startPage and endPage for each page,
// then finish, and the file appears under its name only at that last step; abandoning the job or
// destroying it earlier leaves the directory as it was. The fixture prepares one printer that the
// jobs work on by reference, so a test that wants another output name sets it before making its
// job.
class QtPrintJobTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is built: the QPrinter member needs an application object
  // to exist already.
  static void SetUpTestSuite() { test::TestApp(); }

  // An A4 PDF printer at 300 dpi with margins of 10 mm.
  void SetUp() override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
  }

  // A file that cannot be opened gives an empty array, so a missing document fails the comparisons
  // instead of stopping the test.
  static QByteArray Read(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Counts page objects in the raw file. The lookahead skips /Type /Pages, the node of the page
  // tree, and Latin-1 turns each byte into one character, so binary streams do no harm.
  static int Pages(const QByteArray& pdf) {
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
  }
  // Files of the directory: a job leaves nothing else behind.
  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) found.push_back(entry.path());
    return found;
  }
  // The assertion returns from this helper only: on a null page the test is marked as failed but
  // its caller goes on.
  static void DrawOn(Canvas* page, std::string_view label) {
    ASSERT_NE(page, nullptr);
    page->setBrush(RGB(0, 0, 0));
    page->ellipse(0, 1440, 1440, 0);
    page->textOut({1440, 1440}, label);
  }

  test::TempDir dir;
  // Built from dir, so it has to be declared after it.
  std::filesystem::path pdf = dir / "map.pdf";
  QPrinter printer{QPrinter::HighResolution};
};

TEST_F(QtPrintJobTest, EveryPageEndedIsAPageOfTheDocument) {
  QtPrintJob job(printer);
  ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
  for (const char* label : {"Page (1,1)", "Page (1,2)", "Page (2,1)"}) {
    DrawOn(job.startPage({0, 720}), label);
    EXPECT_TRUE(job.endPage());
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));  // not before the job is finished
  ASSERT_TRUE(job.finish());
  const QByteArray bytes = Read(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_EQ(Pages(bytes), 3);
  QByteArray title("/Title (\xFE\xFF");  // the document name, in UTF-16
  // High byte first, as the mark FE FF says: each ASCII character becomes a zero byte and itself,
  // N giving 00 4E.
  for (const char c : std::string_view("Novarch 3.0 galaxy map")) title.append('\0').append(c);
  EXPECT_TRUE(bytes.contains(title));
  EXPECT_EQ(Files(), std::vector<std::filesystem::path>{pdf});
  EXPECT_EQ(printer.outputFileName(), QString::fromStdString(pdf.string()));  // kept for the next job
  EXPECT_FALSE(job.begin("again"));  // one job per object
}

TEST_F(QtPrintJobTest, ThePrintableAreaAndThePageOriginFollowThePrinter) {
  QtPrintJob job(printer);
  const PrintableArea area = job.area();
  // A4 is 210 by 297 mm, and the 10 mm margins take 20 mm off each dimension.
  EXPECT_EQ(area.widthMm, 190);
  EXPECT_EQ(area.heightMm, 277);
  EXPECT_EQ(area.dpi, 300);
  // Within a millimetre (Qt rounds the page to points).
  EXPECT_NEAR(area.widthPixels, 190 / 25.4 * 300, 12);
  // 277 mm are about 15704 twips; the tolerance of 57 twips is one millimetre, like the 12 pixels
  // above.
  EXPECT_NEAR(area.heightTwips(), 277 / 25.4 * 1440, 57);
  ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
  // The logical origin half an inch above the bottom of the printable area.
  auto* canvas = dynamic_cast<QtCanvas*>(job.startPage({0, 720}));
  ASSERT_NE(canvas, nullptr);
  // 720 twips are 150 pixels at 300 dpi. Logical y grows upward and device y downward, hence the
  // subtraction; the added 0.5 is the middle of the pixel.
  EXPECT_EQ(canvas->toDevice({0, 0}), QPointF(0.5, area.heightPixels - 150 + 0.5));
  // One inch, 300 pixels, right and up from the origin: 150 + 300 = 450 pixels above the bottom.
  EXPECT_EQ(canvas->toDevice({1440, 1440}), QPointF(300.5, area.heightPixels - 450 + 0.5));
  // The refused call must not disturb the open page, which still ends normally below.
  EXPECT_EQ(job.startPage({0, 0}), nullptr);  // the page is not ended yet
  EXPECT_TRUE(job.endPage());
  EXPECT_TRUE(job.finish());
}

TEST_F(QtPrintJobTest, AnAbandonedJobLeavesNoFileAndAnOldOneWhole) {
  {
    QtPrintJob job(printer);
    ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
    DrawOn(job.startPage({0, 720}), "Page (1,1)");
    job.endPage();
    job.abandon();
    EXPECT_TRUE(Files().empty());
    // An abandoned job cannot be finished afterwards, even though its page was complete.
    EXPECT_FALSE(job.finish());
  }
  dir.write("map.pdf", "the older print");
  {
    QtPrintJob job(printer);
    ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
    DrawOn(job.startPage({0, 720}), "Page (1,1)");
  }  // destroyed unfinished: abandoned
  EXPECT_EQ(Read(pdf), QByteArray("the older print"));
  EXPECT_EQ(Files(), std::vector<std::filesystem::path>{pdf});
}

TEST_F(QtPrintJobTest, AFileThatCannotBeWrittenFailsTheJobWithTheSystemsReason) {
  dir.write("map.pdf", "the older print");
  const ScopedFileStepHook full([](FileStep step, const std::filesystem::path&) {
    return step == FileStep::Write ? ENOSPC : 0;
  });
  QtPrintJob job(printer);
  ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
  DrawOn(job.startPage({0, 720}), "Page (1,1)");
  // Ending the page still succeeds under the hook; the failed write is reported by finish, and the
  // text of writeError is built from the output name and the errno.
  ASSERT_TRUE(job.endPage());
  EXPECT_FALSE(job.finish());
  EXPECT_EQ(job.writeError(), QStringLiteral("Cannot write %1: %2")
                                  .arg(printer.outputFileName(), QString::fromLocal8Bit(std::strerror(ENOSPC))));
  EXPECT_EQ(Read(pdf), QByteArray("the older print"));
  EXPECT_EQ(Files(), std::vector<std::filesystem::path>{pdf});
}

TEST_F(QtPrintJobTest, AJobThatCannotWriteItsFileDoesNotStart) {
  // The directory "missing" is not there and is not created, so begin fails and no page can be
  // started.
  printer.setOutputFileName(QString::fromStdString((dir / "missing" / "map.pdf").string()));
  QtPrintJob job(printer);
  EXPECT_FALSE(job.begin("Novarch 3.0 galaxy map"));
  EXPECT_EQ(job.startPage({0, 0}), nullptr);
  EXPECT_TRUE(Files().empty());
}

TEST_F(QtPrintJobTest, TheDocumentGetsTheModeOfACreatedFileOrOfTheFileItReplaces) {
  namespace fs = std::filesystem;
  // The order counts: the first pass needs a directory without map.pdf, and the document it leaves
  // is then overwritten by the second.
  for (const bool replacing : {false, true}) {
    SCOPED_TRACE(replacing);
    const fs::perms expected = replacing ? fs::perms(0640) : CreatedFilePermissions();
    if (replacing) {
      dir.write("map.pdf", std::string("old"));
      // No access for others and no write for the group, so that the mode kept from the old file
      // can be told from a usual default.
      fs::permissions(pdf, fs::perms(0640));
    }
    QtPrintJob job(printer);
    ASSERT_TRUE(job.begin("Novarch 3.0 galaxy map"));
    DrawOn(job.startPage({0, 720}), "Page (1,1)");
    ASSERT_TRUE(job.endPage());
    ASSERT_TRUE(job.finish());
    EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, expected);
  }
}

}  // namespace
}  // namespace vt
