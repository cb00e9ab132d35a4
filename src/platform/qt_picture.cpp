// Rendering a drawing function into images, SVG and PDF through QtCanvas.
#include "platform/qt_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <span>

#include "lib/utf8_path.h"
#include "platform/output_file.h"
#include "platform/qt_canvas.h"

namespace vt {

namespace {

// Runs a caller's draw function on a Qt painter through QtCanvas and returns the result as an
// image or as PNG, SVG or PDF bytes. Sizes arrive in twips; raster output scales them by a
// resolution, normally the one PictureDpi picks, while vector output uses them unscaled. The
// renderers report failure only as a null image or empty bytes. RenderFile turns that into a
// message and hands finished bytes to WriteFileBytes, so no file is touched before the picture
// exists.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTargetPixels = 4000.0;
constexpr double kMinDpi = 96.0;
constexpr double kMaxDpi = 600.0;
// Vector pictures are drawn with one device unit per twip.
constexpr int kVectorDpi = 1440;
// The raster engine works with coordinates of this size at most; and an image is kept
// below a gigabyte.
constexpr double kMaxImageSide = 32767.0;
// Format_RGB32 takes 4 bytes a pixel, so this many pixels fill 1 GiB. It is also exactly
// kLargestSide squared.
constexpr double kMaxImagePixels = 256.0 * 1024 * 1024;
// The longest side PictureDpi gives a huge picture.
constexpr double kLargestSide = 16384.0;

const QString kTitle = QStringLiteral("Novarch 3.0 galaxy map");

// Rounds up so that a partly covered last pixel is kept: 1000 twips at 96 dpi are 66.67 pixels and
// give 67. The product is computed in double, so large twip counts do not wrap.
int DevicePixels(std::uint32_t twips, double dpi) {
  return static_cast<int>(std::ceil(twips * dpi / kTwipsPerInch));
}

}  // namespace

double PictureDpi(std::uint32_t widthTwips, std::uint32_t heightTwips) {
  const double longer = std::max(widthTwips, heightTwips);
  if (longer <= 0) return kMinDpi;
  // A side of 14400 twips (10 inches) gets 400 dpi and 4000 pixels; one of 1440 twips would need
  // 4000 dpi and is held to 600.
  const double dpi = std::clamp(kTargetPixels * kTwipsPerInch / longer, kMinDpi, kMaxDpi);
  // Only a picture of more than 170 inches goes below the minimum, so it still fits.
  return std::min(dpi, kLargestSide * kTwipsPerInch / longer);
}

QImage RenderImage(std::uint32_t widthTwips, std::uint32_t heightTwips, double dpi,
                   const DrawFunction& draw) {
  // This comes before the size checks because they need the resolution really used.
  if (dpi <= 0) dpi = PictureDpi(widthTwips, heightTwips);
  if (widthTwips == 0 || heightTwips == 0) return {};
  const double w = widthTwips * dpi / kTwipsPerInch;
  const double h = heightTwips * dpi / kTwipsPerInch;
  // Tested in double before DevicePixels converts to int, so an enormous size is turned down here
  // instead of overflowing the conversion.
  if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) return {};
  QImage image(DevicePixels(widthTwips, dpi), DevicePixels(heightTwips, dpi), QImage::Format_RGB32);
  if (image.isNull()) return {};  // out of memory
  image.fill(Qt::white);
  // Qt stores the resolution per metre, and an inch is 0.0254 m: 96 dpi becomes 3780. Programs
  // that honour it show the picture in its real size.
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  {
    // The point is the lower left corner of the image, in pixels, where the drawing's origin goes.
    // The inner block ends the canvas while its painter is still active.
    QtCanvas canvas(painter, dpi / kTwipsPerInch, QPointF(0.0, image.height()));
    draw(canvas, widthTwips, heightTwips);
  }
  painter.end();
  return image;
}

QByteArray RenderPng(std::uint32_t widthTwips, std::uint32_t heightTwips, double dpi,
                     const DrawFunction& draw) {
  const QImage image = RenderImage(widthTwips, heightTwips, dpi, draw);
  QByteArray png;
  if (image.isNull()) return png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A failed save may leave part of a PNG behind; clearing it keeps empty bytes as the one sign of
  // failure.
  if (!image.save(&buffer, "PNG")) png.clear();
  return png;
}

QByteArray RenderSvg(std::uint32_t widthTwips, std::uint32_t heightTwips,
                     const DrawFunction& draw) {
  if (widthTwips == 0 || heightTwips == 0) return {};
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  // Qt sizes are signed, so a larger count is cut to 2147483647 instead of turning negative.
  const int w = static_cast<int>(std::min<std::uint32_t>(widthTwips, INT32_MAX));
  const int h = static_cast<int>(std::min<std::uint32_t>(heightTwips, INT32_MAX));
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  // With 1440 units to the inch and a size in twips, 14400 twips come out as 254 mm. The view box
  // of the same numbers makes one user unit one twip. All of this must be set before the painter
  // begins.
  generator.setResolution(kVectorDpi);
  generator.setSize(QSize(w, h));
  generator.setViewBox(QRect(0, 0, w, h));
  generator.setTitle(kTitle);
  QPainter painter(&generator);
  if (!painter.isActive()) return {};
  // SVG has no background of its own; without this rectangle the picture would be transparent.
  painter.fillRect(QRect(0, 0, w, h), Qt::white);
  {
    QtCanvas canvas(painter, 1.0, QPointF(0.0, h));
    draw(canvas, widthTwips, heightTwips);
  }
  // The generator writes the document to the buffer when painting ends, so svg is complete only
  // after this call.
  painter.end();
  return svg;
}

QByteArray RenderPdf(std::uint32_t widthTwips, std::uint32_t heightTwips,
                     const DrawFunction& draw) {
  if (widthTwips == 0 || heightTwips == 0) return {};
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(kTitle);
    writer.setCreator(QStringLiteral("Vortanis"));
    writer.setResolution(kVectorDpi);
    // A point is 20 twips, so 12240 x 15840 twips make a page of 612 x 792 points. ExactMatch
    // keeps Qt from swapping in a standard size that is merely close.
    const QPageSize page(QSizeF(widthTwips / 20.0, heightTwips / 20.0), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    // Without margins the paintable height is the whole page, which the canvas origin below relies
    // on.
    if (!writer.setPageSize(page) || !writer.setPageMargins(QMarginsF(0, 0, 0, 0)))
      return {};
    QPainter painter(&writer);
    if (!painter.isActive()) return {};
    {
      QtCanvas canvas(painter, 1.0, QPointF(0.0, heightTwips));
      draw(canvas, widthTwips, heightTwips);
    }
    painter.end();
  }
  return pdf;
}

bool RenderFile(const QString& path, std::uint32_t widthTwips, std::uint32_t heightTwips,
                const DrawFunction& draw, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QFileInfo info(path);
  const QString suffix = info.suffix().toLower();
  QByteArray bytes;
  if (suffix == QStringLiteral("png"))
    bytes = RenderPng(widthTwips, heightTwips, PictureDpi(widthTwips, heightTwips), draw);
  else if (suffix == QStringLiteral("svg"))
    bytes = RenderSvg(widthTwips, heightTwips, draw);
  else if (suffix == QStringLiteral("pdf"))
    bytes = RenderPdf(widthTwips, heightTwips, draw);
  else
    return fail(QStringLiteral("Unknown picture type of \"%1\": use .png, .svg or .pdf")
                    .arg(info.fileName()));
  // Every renderer above answers a zero size or a failure with empty bytes, so one test covers all
  // three formats.
  if (bytes.isEmpty())
    return fail(QStringLiteral("Cannot make a picture of %1 x %2 twips.")
                    .arg(widthTwips)
                    .arg(heightTwips));
  return WriteFileBytes(path, bytes, error);
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error) {
  FileError failure;
  const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()));
  if (WriteOutputFile(PathFromUtf8(path.toStdString()), data, &failure)) return true;
  // The two-argument arg fills both places in one pass, so a "%2" inside the path is not replaced
  // by the reason.
  if (error)
    *error = QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(failure.text()));
  return false;
}

// Calls draw once for each format, so it must give the same drawing both times. A format that
// could not be made is left out; for an empty size the result is an object without data, not null.
QMimeData* MapMimeData(std::uint32_t widthTwips, std::uint32_t heightTwips,
                       const DrawFunction& draw) {
  auto* data = new QMimeData;
  const QByteArray svg = RenderSvg(widthTwips, heightTwips, draw);
  if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
  const QImage image =
      RenderImage(widthTwips, heightTwips, PictureDpi(widthTwips, heightTwips), draw);
  if (!image.isNull()) data->setImageData(image);
  return data;
}

}  // namespace vt
