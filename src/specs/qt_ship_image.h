// A ship picture as a Qt image.
#pragma once

#include <QImage>

#include "specs/ship_pictures.h"

namespace vt {

// 106 x 94 pixels, indexed with the picture's 16 colours.
QImage ShipImage(const ShipPicture& picture);

}  // namespace vt
