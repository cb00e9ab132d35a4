// The map as the window shows it, kept from one repaint to the next: what did not change
// stays drawn, a scroll moves the picture and draws only what it exposes or changes.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "starmap/map_display_list.h"
#include "starmap/qt_wrapped_picture.h"
#include "starmap/script_layer.h"
#include "starmap/star_map.h"

class QPainter;

namespace vt {

class QtCanvas;

// Draws the view of the map into an image of a given size, exactly as one XYMap call on a
// white image would (FullMapImage), but reusing the previous frame: each repaint records
// what XYMap draws, compares it with the previous frame's drawing (moved by the scroll,
// when the scroll is a whole number of pixels), and draws again only the cells touched by
// operations that differ and those a scroll exposes. A repaint where nothing changed draws
// nothing. The map script's drawing is kept in a layer of its own (ScriptLayer), recorded
// only when the script, the map font or the zoom change, and drawn where the rest is.
class MapFrame {
 public:
  MapFrame();
  ~MapFrame();
  MapFrame(const MapFrame&) = delete;
  MapFrame& operator=(const MapFrame&) = delete;

  // The frame for the view: size in device pixels at dpi device pixels per inch, the
  // drawing area wMaxX by wMaxY twips (as XYMap takes it).
  const QImage& render(const StarMap& map, const DISPLAY_OPTIONS& view, QSize size, double dpi,
                       std::uint32_t wMaxX, std::uint32_t wMaxY);

  // Forgets the previous frame, so that the next one is drawn whole.
  void invalidate();

  // Pixels drawn by the last render (the rest was kept or moved).
  std::int64_t lastDrawnPixels() const { return drawnPixels_; }

 private:
  bool reusable(const DISPLAY_OPTIONS& view, QSize size, double dpi, QPoint& pixelShift,
                Point& logicalShift) const;
  void scrollImage(QPoint pixelShift);
  // The rectangles of the frame to draw again, and of them those where the script layer's
  // picture changes (scriptRects, when the script is drawn in its layer).
  std::vector<QRect> changedRects(const MapDisplayList& now, QPoint pixelShift, Point logicalShift,
                                  std::vector<QRect>& scriptRects) const;
  // Draws the frame in rects: under the operations the script's picture or white, and in
  // scriptRects, which lie within rects, the script drawn again (on white, on the frame's
  // device, where its edges cut the script as in a full repaint) and kept in its picture.
  void drawRects(const MapDisplayList& list, const std::vector<QRect>& rects,
                 const std::vector<QRect>& scriptRects);
  bool isWhole(const std::vector<QRect>& rects) const;  // just the whole frame
  // Draws the rectangles of the frame on device in pieces, side by side on the thread pool:
  // each thread calls piece for one area of the frame after another, its painter (in the
  // device's coordinates) clipped to the area.
  using PieceDrawer = std::function<void(QRect area, QPainter&, QtCanvas&, int& lastFont)>;
  void paintPieces(QImage& device, const std::vector<QRect>& rects, const PieceDrawer& piece) const;
  // The script layer's operations that reach r, when the script is drawn in its layer.
  void drawScript(QRect r, Canvas& canvas, int& lastFont) const;
  // The frame's pixel (0, 0) on the device; its rows are the device's.
  uchar* frameBits();
  double marginPixels() const;
  // A logical box that holds every operation whose pixels can reach r.
  LogicalBox logicalBox(QRect r) const;
  // The pixels an operation with these bounds can touch, within the frame.
  QRect deviceRect(const LogicalBox& bounds, bool clipped = true) const;

  // The device frames are drawn on, larger than the frame by a margin on every side, and
  // the frame within it.
  QImage device_;
  QImage image_;
  // The script layer's picture alone, on white: what the frame shows under the rest, kept
  // with the frame (while the script is drawn in its layer).
  WrappedPicture scriptPicture_;
  double dpi_ = 0;
  DISPLAY_OPTIONS view_;
  // The surface texts are measured on, in the fonts of the frame's resolution.
  std::unique_ptr<QImage> measureImage_;
  std::unique_ptr<QPainter> measurePainter_;
  std::unique_ptr<QtCanvas> measureCanvas_;
  std::unique_ptr<TextMeasure> measure_;
  std::unique_ptr<MapDisplayList> previous_;
  // The script's drawing, when it is kept apart from the rest (layered_).
  ScriptLayer script_;
  bool layered_ = false;
  std::int64_t drawnPixels_ = 0;
};

// One XYMap call over the whole view on a white image: the picture MapFrame keeps.
QImage FullMapImage(const StarMap& map, const DISPLAY_OPTIONS& view, QSize size, double dpi,
                    std::uint32_t wMaxX, std::uint32_t wMaxY);

}  // namespace vt
