// The system clipboard through Qt: text, bitmaps as BMP and image, the map picture.
#include "platform/qt_clipboard.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <memory>

#include "platform/bmp_file.h"
#include "platform/qt_picture.h"

namespace vt {

namespace {

const QString kBmpType = QStringLiteral("image/bmp");
const QString kSvgType = QStringLiteral("image/svg+xml");

std::span<const std::uint8_t> BytesOf(const QByteArray& a) {
  return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

}  // namespace

bool QtClipboard::has(ClipFormat format) const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode_);
  if (!data) return false;
  switch (format) {
    case ClipFormat::Text: return data->hasText();
    case ClipFormat::Dib: return data->hasFormat(kBmpType) || data->hasImage();
    case ClipFormat::Picture: return data->hasFormat(kSvgType);
  }
  return false;
}

std::optional<std::string> QtClipboard::text() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode_);
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

void QtClipboard::putText(std::string_view utf8) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), mode_);
}

void QtClipboard::putDib(std::span<const std::uint8_t> dib) {
  const std::vector<std::uint8_t> file = *BmpOfDib(dib);  // the DIB has been checked
  const QByteArray bmp(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  auto data = std::make_unique<QMimeData>();
  data->setData(kBmpType, bmp);
  QImage image;
  if (image.loadFromData(bmp, "BMP")) data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data.release(), mode_);
}

std::optional<std::vector<std::uint8_t>> QtClipboard::dib() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode_);
  if (!data) return std::nullopt;
  if (data->hasFormat(kBmpType))
    if (auto dib = DibOfBmp(BytesOf(data->data(kBmpType)))) return dib;
  if (!data->hasImage()) return std::nullopt;
  // Another program's picture: Qt's BMP writer keeps 1-bit, 16-colour and 256-colour
  // images at their depth and writes every other at 24 bits, all its colours kept. A DIB
  // has no transparency, so what is transparent comes laid over black.
  QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.hasAlphaChannel() && image.depth() > 8) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter(&opaque).drawImage(0, 0, image);
    image = opaque;
  }
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "BMP")) return std::nullopt;
  return DibOfBmp(BytesOf(bmp));
}

bool QtClipboard::setPicture(std::uint32_t widthTwips, std::uint32_t heightTwips,
                             const DrawFunction& draw) {
  std::unique_ptr<QMimeData> picture(MapMimeData(widthTwips, heightTwips, draw));
  if (picture->formats().isEmpty()) return false;
  QGuiApplication::clipboard()->setMimeData(picture.release(), mode_);
  return true;
}

}  // namespace vt
