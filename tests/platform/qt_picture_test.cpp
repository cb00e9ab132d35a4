// Pictures of a drawing: PNG, SVG and PDF in their real size, files, the clipboard's data.
#include "platform/qt_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/file_steps.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Passes one drawing callback, Sample, through the renderers for images, PNG, SVG, PDF, picture
// files and clipboard data, and checks what comes out. The area is given in twips, 1440 to the
// inch, so the usual 4320 x 2880 is 3 x 2 inches and the expected pixels, millimetres and points
// all follow from that. DarkCentre locates Sample's black disk in a raster picture, which ties the
// two helpers together: the colours in one must suit the filter in the other. The later tests
// cover failures, which must leave no new file and keep an old one, and the choice of resolution.
void EnsureApp() {
  // Qt allows one application object per process, so it is made by whichever test runs first and
  // reused by the others.
  if (!QCoreApplication::instance()) test::TestApp();
}

// A black disk of radius 150 twips one inch right of and above the bottom left corner, a
// red frame along the area's edges and a blue label.
void Sample(Canvas& c, std::uint32_t wMaxX, std::uint32_t wMaxY) {
  // Signed before the subtraction below: for a size of zero, right - 1 is then -1 and not a huge
  // unsigned number.
  const auto right = static_cast<std::int32_t>(wMaxX), top = static_cast<std::int32_t>(wMaxY);
  // Without an outline the disk is nothing but its black fill, which is what DarkCentre measures.
  c.setPen(PenStyle::Null, 0);
  c.setBrush(RGB(0, 0, 0));
  // Left, top, right, bottom with y growing upwards: 1290, 1590, 1590, 1290, so the top is the
  // larger y.
  c.ellipse(1440 - 150, 1440 + 150, 1440 + 150, 1440 - 150);
  c.setPen(PenStyle::Solid, RGB(255, 0, 0));
  // The last coordinates inside the area are 4319 and 2879 for 4320 x 2880; the first point is
  // repeated at the end to close the frame.
  const Point frame[] = {{0, 0}, {right - 1, 0}, {right - 1, top - 1}, {0, top - 1}, {0, 0}};
  c.polyline(frame);
  // Blue keeps the label out of DarkCentre's sums, as red does for the frame.
  c.setTextColor(RGB(0, 0, 255));
  c.setTextAlign(TA_LEFT | TA_TOP);
  c.textOut({1440, top - 100}, "Vortanis");
}

// Darkness-weighted centre of the black pixels.
QPointF DarkCentre(const QImage& image) {
  // Sums of x and y, each pixel weighted by its darkness, and of the weights; their quotient is
  // the centre to a fraction of a pixel.
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) > 100 || qBlue(p) > 100) continue;  // white, the frame, the label
      // Black weighs 1 and a grey of 51 weighs 0.8, so the smoothed rim of the disk counts in
      // part.
      const double w = (255 - qGray(p)) / 255.0;
      sx += w * x;
      sy += w * y;
      n += w;
    }
  // Without a dark pixel there is nothing to divide by; (-1, -1) lies outside the image and fails
  // the callers' comparisons.
  return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

TEST(QtPictureTest, AnImageHasTheAreasSizeAtItsResolutionOnWhite) {
  EnsureApp();
  const QImage image = RenderImage(4320, 2880, 96, Sample);  // 3 x 2 inches
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(288, 192));
  // An image stores whole dots per metre; 0.0254 metres to the inch turns them back into dpi,
  // hence the tolerance.
  EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 96, 0.1);
  EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));
  const QPointF disk = DarkCentre(image);
  // The centre lies 1440 twips from the left and from the bottom: 96 pixels at 96 dpi, counted
  // down from the top as 192 - 96.
  EXPECT_NEAR(disk.x(), 96, 0.5);
  EXPECT_NEAR(disk.y(), 192 - 96, 0.5);
  // The frame on the area's edges is inside the image.
  EXPECT_GT(qRed(image.pixel(150, 0)), 200);
  // White has full red as well; only the low green tells the frame from the background.
  EXPECT_LT(qGreen(image.pixel(150, 0)), 100);
  EXPECT_GT(qRed(image.pixel(0, 100)), 200);
}

TEST(QtPictureTest, APngLoadsBackWithItsSizeAndResolution) {
  EnsureApp();
  const QByteArray png = RenderPng(4320, 2880, 192, Sample);
  ASSERT_TRUE(png.startsWith("\x89PNG"));
  QImage image;
  ASSERT_TRUE(image.loadFromData(png, "PNG"));
  // 3 x 2 inches at 192 dpi; the resolution must survive in the file for the next check to hold.
  EXPECT_EQ(image.size(), QSize(576, 384));
  EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 192, 0.5);
  const QPointF disk = DarkCentre(image);
  EXPECT_NEAR(disk.x(), 192, 0.5);
  EXPECT_NEAR(disk.y(), 384 - 192, 0.5);
}

TEST(QtPictureTest, AnSvgKeepsItsRealSizeAndDrawsUpright) {
  EnsureApp();
  const QByteArray svg = RenderSvg(4320, 2880, Sample);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  // One unit of the view box is one twip, so the drawing's coordinates need no scaling of their
  // own.
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 4320, 2880));
  // 3 x 2 inches.
  const QString text = QString::fromUtf8(svg);
  // The pattern expects width directly before height, both in millimetres: 3 inches are 76.2 and 2
  // inches 50.8.
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(text);
  ASSERT_TRUE(size.hasMatch()) << text.left(400).toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 76.2, 0.1);
  EXPECT_NEAR(size.captured(2).toDouble(), 50.8, 0.1);
  // The label has to stay text in the SVG rather than turn into outlines.
  EXPECT_TRUE(text.contains(QStringLiteral("Vortanis")));

  QImage image(288, 192, QImage::Format_RGB32);
  // A new QImage has undefined pixels, and DarkCentre would count any dark ones.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  const QPointF disk = DarkCentre(image);
  EXPECT_NEAR(disk.x(), 96, 1);
  EXPECT_NEAR(disk.y(), 192 - 96, 1);
  // Lines scale with the picture: the frame is one pixel wide at 96 dpi.
  int frame = 0;
  // Runs down column 150 from the top edge and counts red pixels; a smoothed line may straddle two
  // rows, so one or two are right. The label's blue edges have equal red and green and are not
  // counted.
  for (int y = 0; y < 40; ++y) frame += qRed(image.pixel(150, y)) > 200 && qGreen(image.pixel(150, y)) < 200;
  EXPECT_GE(frame, 1);
  EXPECT_LE(frame, 2);
}

TEST(QtPictureTest, APdfHasOnePageOfThePicturesSize) {
  EnsureApp();
  const QByteArray pdf = RenderPdf(4320, 2880, Sample);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  // 3 x 2 inches are 216 x 144 points.
  const QRegularExpressionMatch box =
      QRegularExpression(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"))
          .match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_NEAR(box.captured(1).toDouble(), 216, 0.5);
  EXPECT_NEAR(box.captured(2).toDouble(), 144, 0.5);
  // The character after "Page" keeps the page tree's "/Type /Pages" out of the count.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
            1);
}

TEST(QtPictureTest, AFileIsWrittenInTheTypeOfItsExtensionInAnyCase) {
  EnsureApp();
  test::TempDir dir;
  const struct {
    const char* name;
    const char* magic;
  } cases[] = {{"map.png", "\x89PNG"}, {"MAP.SVG", "<?xml"}, {"map.Pdf", "%PDF-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QString::fromStdString((dir / c.name).string());
    QString error;
    ASSERT_TRUE(RenderFile(path, 4320, 2880, Sample, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(c.magic));
  }
  QImage png(QString::fromStdString((dir / "map.png").string()));
  // RenderFile takes no resolution: 3 inches at 600 dpi give 1800 pixels.
  EXPECT_EQ(png.size(), QSize(1800, 1200));  // at PictureDpi's 600 dpi
}

TEST(QtPictureTest, AFileOfAnotherTypeOrInAMissingDirectoryFailsWithTheReason) {
  EnsureApp();
  test::TempDir dir;
  const QString bmp = QString::fromStdString((dir / "map.bmp").string());
  QString error;
  EXPECT_FALSE(RenderFile(bmp, 4320, 2880, Sample, &error));
  EXPECT_EQ(error, QStringLiteral("Unknown picture type of \"map.bmp\": use .png, .svg or .pdf"));
  EXPECT_FALSE(QFile::exists(bmp));

  const QString bare = QString::fromStdString((dir / "map").string());
  EXPECT_FALSE(RenderFile(bare, 4320, 2880, Sample, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Unknown picture type of \"map\"")));

  const QString missing = QString::fromStdString((dir / "no" / "map.png").string());
  EXPECT_FALSE(RenderFile(missing, 4320, 2880, Sample, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write "))) << error.toStdString();

  // A width of zero has a valid type and directory, yet must fail without leaving an empty file
  // behind.
  const QString empty = QString::fromStdString((dir / "empty.png").string());
  EXPECT_FALSE(RenderFile(empty, 0, 2880, Sample, &error));
  EXPECT_FALSE(QFile::exists(empty));
}

TEST(QtPictureTest, AWriteThatFailsGivesTheSystemsReasonAndKeepsTheOldFile) {
  EnsureApp();
  test::TempDir dir;
  dir.write("map.png", "the older picture");
  const auto older = dir.read("map.png");
  // Fails just the write step, as a full disk would; the other steps get 0 and go on.
  const ScopedFileStepHook full([](FileStep step, const std::filesystem::path&) {
    return step == FileStep::Write ? ENOSPC : 0;
  });
  const QString path = QString::fromStdString((dir / "map.png").string());
  QString error;
  EXPECT_FALSE(RenderFile(path, 4320, 2880, Sample, &error));
  EXPECT_EQ(error, QStringLiteral("Cannot write %1: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
  EXPECT_EQ(dir.read("map.png"), older);
}

TEST(QtPictureTest, TheImageResolutionKeepsPicturesToASensibleSize) {
  // The longer side decides: 16000 twips at 360 dpi are 4000 pixels, whatever the height. 200000
  // twips stay at 96 dpi although that makes 13333 pixels, while 524280 twips would make 34952 and
  // drop to about 45 dpi to fit 16384.
  const struct {
    const char* name;
    std::uint32_t cx, cy;
    double dpi;
  } cases[] = {
      {"a whole galaxy at 8 twips per light year", 16000, 16000, 360},
      {"a wide strip", 16000, 1000, 360},
      {"a small picture", 1440, 720, 600},
      {"a large picture", 200000, 100000, 96},
      {"an enormous picture", 8 * 65535, 8 * 65535, 16384.0 * 1440 / (8 * 65535)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(PictureDpi(c.cx, c.cy), c.dpi, 0.01);
  }
}

TEST(QtPictureTest, APictureTooLargeOrEmptyIsNothingInsteadOfACrash) {
  EnsureApp();
  // 34952 pixels each way, about 4.9 GB at four bytes a pixel.
  EXPECT_TRUE(RenderImage(8 * 65535, 8 * 65535, 96, Sample).isNull());
  EXPECT_TRUE(RenderPng(0, 100, 96, Sample).isEmpty());
  EXPECT_TRUE(RenderSvg(100, 0, Sample).isEmpty());
  EXPECT_TRUE(RenderPdf(0, 0, Sample).isEmpty());
}

TEST(QtPictureTest, TheClipboardDataCarriesTheMapAsSvgAndAsAnImage) {
  EnsureApp();
  // MapMimeData returns a plain pointer that the caller has to delete.
  const std::unique_ptr<QMimeData> data(MapMimeData(16000, 8000, Sample));
  ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
  EXPECT_TRUE(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // The size PictureDpi leads to: 16000 twips at 360 dpi are 4000 pixels, and 8000 are 2000.
  EXPECT_EQ(image.size(), QSize(4000, 2000));
}

}  // namespace
}  // namespace vt
