// The map drawn whole onto an image, as every rendering benchmark measures it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cstdint>

#include "platform/qt_canvas.h"
#include "starmap/xymap.h"

namespace vt::bench {

// One full repaint of the map's view onto image at dpi: white, then XYMap over its size.
inline void RenderMapView(QImage& image, const StarMap& map, double dpi) {
  image.fill(Qt::white);
  QPainter painter(&image);
  const double scale = dpi / 1440.0;
  QtCanvas canvas(painter, scale, QPointF(0, image.height()));
  XYMap(canvas, map, map.DisplayOptions, static_cast<std::uint32_t>(image.width() / scale),
        static_cast<std::uint32_t>(image.height() / scale));
}

}  // namespace vt::bench
