// A ship picture as a Qt image.
#include "specs/qt_ship_image.h"

namespace vt {

// Copies the picture into an 8-bit indexed image with the same colour indices.
QImage ShipImage(const ShipPicture& picture) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (const Color c : picture.colors) table.push_back(qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
  image.setColorTable(table);
  for (int y = 0; y < kPictureHeight; ++y) {
    // Qt aligns rows to 4 bytes, so 106 pixels occupy 108 and each row needs its own start
    // address.
    uchar* line = image.scanLine(y);
    for (int x = 0; x < kPictureWidth; ++x) line[x] = picture.at(x, y);
  }
  return image;
}

}  // namespace vt
