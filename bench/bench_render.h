// The map drawn whole onto an image, as every rendering benchmark measures it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cstdint>
#include <string>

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

// A map script of 100,000 lines of every command, spread over the galaxy, with comments
// among them.
inline std::string HundredThousandLineScript() {
  std::string text;
  for (int i = 0; i < 100000; ++i) {
    const int x = 1000 + (i * 37) % 2000, y = 1000 + (i * 53) % 2000;
    const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    const std::string near = "(" + std::to_string(x + 20) + "," + std::to_string(y + 15) + ")";
    switch (i % 8) {
      case 0: text += "Brush(200,255,200) Circle " + at + " 20"; break;
      case 1: text += "Pen(128,0,0) Explosion " + at + " 10"; break;
      case 2: text += "Pen(0,0,160) Brush(200,210,255) Polygon " + at + " " + near + " (" +
                      std::to_string(x) + "," + std::to_string(y + 30) + ")"; break;
      case 3: text += "Pen(160,0,160) Line " + at + " " + near; break;
      case 4: text += "Pen(255,0,0) Text " + at + " |_\"Mark " + std::to_string(i) + "\""; break;
      case 5: text += "Font 9 400 256 18 \"Times\""; break;
      case 6: text += "; a comment between the marks"; break;
      default: text += "Text " + at + " \"note\""; break;
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace vt::bench
