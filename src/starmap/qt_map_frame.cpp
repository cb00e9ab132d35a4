// The window's map kept between repaints: recorded, compared with the previous frame, and
// drawn again only where it differs.
#include "starmap/qt_map_frame.h"

#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <latch>
#include <optional>

#include "platform/qt_canvas.h"
#include "starmap/xymap.h"

namespace vt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Changed areas are gathered in cells of this many pixels; operations are looked up by
// buckets of this many pixels.
constexpr int kCell = 4;
constexpr int kBucket = 64;
// What is drawn again is shared out among at most this many threads: a frame drawn whole
// in bands, two per thread, anything else in pieces of at most kPiece pixels each way.
constexpr int kMaxThreads = 8;
constexpr int kBandsPerThread = 2;
constexpr int kPiece = 128;
// Frames are drawn on a device this many pixels larger on every side: Qt draws a shape cut
// by the edge of its device otherwise than one within it, so only drawings that reach
// from beyond this margin into the frame depend on where the device's edges cut them. It
// is wide enough that texts and marks of the usual sizes never do, so that a scroll seldom
// draws again what the edges cut.
constexpr int kMargin = 256;

// The device's rectangle of a rectangle of the frame.
QRect OnDevice(QRect r) { return r.translated(kMargin, kMargin); }

// A canvas that draws the frame onto its device. Its coordinates are the device's, not the
// frame's: Qt places a text otherwise where its position is negative, so that a text left
// of or above the frame and the same text moved there by a scroll would differ; in the
// device's coordinates only what lies beyond its edges is negative.
QtCanvas DeviceCanvas(QPainter& painter, double dpi, int frameHeight) {
  return QtCanvas(painter, dpi / kTwipsPerInch, QPointF(kMargin, frameHeight + kMargin));
}

QRect CellsToPixels(int x0, int x1, int y0, int y1) {
  return QRect(x0 * kCell, y0 * kCell, (x1 - x0) * kCell, (y1 - y0) * kCell);
}

// Cells of the frame that must be drawn again.
class CellGrid {
 public:
  CellGrid(QSize size)
      : columns_((size.width() + kCell - 1) / kCell),
        rows_((size.height() + kCell - 1) / kCell),
        bounds_(QPoint(0, 0), size),
        marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

  void mark(QRect r) {
    r = r.intersected(bounds_);
    if (r.isEmpty()) return;
    for (int y = r.top() / kCell; y <= r.bottom() / kCell; ++y)
      for (int x = r.left() / kCell; x <= r.right() / kCell; ++x)
        marked_[static_cast<std::size_t>(y * columns_ + x)] = true;
  }

  // The marked cells as rectangles: runs along each row, runs of equal extent in
  // consecutive rows joined.
  std::vector<QRect> rects() const {
    std::vector<QRect> done;
    struct Run {
      int x0, x1, y0;
    };
    std::vector<Run> open;
    for (int y = 0; y <= rows_; ++y) {
      std::vector<Run> row;
      for (int x = 0; y < rows_ && x < columns_;) {
        if (!marked_[static_cast<std::size_t>(y * columns_ + x)]) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < columns_ && marked_[static_cast<std::size_t>(y * columns_ + x)]) ++x;
        row.push_back({start, x, y});
      }
      for (const Run& o : open) {
        const auto same = std::find_if(row.begin(), row.end(),
                                       [&](const Run& r) { return r.x0 == o.x0 && r.x1 == o.x1; });
        if (same != row.end()) {
          same->y0 = o.y0;
        } else {
          done.push_back(CellsToPixels(o.x0, o.x1, o.y0, y).intersected(bounds_));
        }
      }
      open = std::move(row);
    }
    return done;
  }

 private:
  int columns_;
  int rows_;
  QRect bounds_;
  std::vector<bool> marked_;
};

// A straight line along one axis of the scroll that the shifted picture shows right but at
// its ends: it moves across itself with the map (its across shift) while its ends stay where
// they are, and its pixels along it are all alike, solid, or dotted with the scroll along it
// a whole number of dot periods long, so that its dots fall where a new drawing puts them.
// Returns the across shift of such a line.
std::optional<Point> AcrossShift(const MapDisplayList& list, const DrawOp& op, QPoint pixelShift,
                                 Point logicalShift, double dpi) {
  if (op.kind != DrawKind::Polyline || op.count != 2) return std::nullopt;
  const auto p = list.points(op);
  const bool across = p[0].y == p[1].y;  // a line across the view
  if (!across && p[0].x != p[1].x) return std::nullopt;
  const int along = across ? pixelShift.x() : pixelShift.y();
  if (along == 0) return std::nullopt;  // it moves with the map: an ordinary match
  const Point shift = across ? Point{0, logicalShift.y} : Point{logicalShift.x, 0};
  if (op.state.penStyle == PenStyle::Solid) return shift;
  if (op.state.penStyle != PenStyle::Dot) return std::nullopt;
  // Qt's dots are one pen width long with two widths of gap between them; the pen is as
  // wide as QtCanvas makes it.
  const double period = 3 * std::max(1.0, dpi / 96.0);
  const double periods = std::abs(along) / period;
  if (std::abs(periods - std::round(periods)) >= 1e-9) return std::nullopt;
  return shift;
}

LogicalBox Moved(LogicalBox b, Point shift) {
  b.left += shift.x;
  b.right += shift.x;
  b.bottom += shift.y;
  b.top += shift.y;
  return b;
}

// Whether a box reaches over the left or right edge of a frame (across) or over its top or
// bottom edge: partly in it, partly outside.
bool Straddles(const QRect& box, const QRect& frame, bool across) {
  if (!box.intersects(frame)) return false;
  return across ? box.left() < frame.left() || box.right() > frame.right()
                : box.top() < frame.top() || box.bottom() > frame.bottom();
}

// Whether what an operation draws depends on where the frame's edges cut it: Qt draws a
// text, an ellipse, a slanted line or a polygon that reaches over the edge of the device a
// little differently from the same drawing within it, or cut elsewhere. Lines and solid
// rectangles along the axes draw alike, and so does any drawing moved along the edge that
// cuts it.
bool EdgeSensitive(const MapDisplayList& list, const DrawOp& op) {
  if (op.kind == DrawKind::Text || op.kind == DrawKind::Ellipse) return true;
  // A line along an axis, or a rectangle along the axes (a chart's bar) with a solid pen.
  const auto p = list.points(op);
  if (op.kind == DrawKind::Polygon && (p.size() != 4 || op.state.penStyle == PenStyle::Dot)) return true;
  if (op.kind == DrawKind::Polyline && p.size() != 2) return true;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    if (a.x != b.x && a.y != b.y) return true;
  }
  return false;
}

}  // namespace

MapFrame::MapFrame() = default;
MapFrame::~MapFrame() = default;

void MapFrame::invalidate() {
  previous_.reset();
  script_.clear();
}

double MapFrame::marginPixels() const {
  // The pen on either side of an outline, mitred corners (the miter limit is two pen
  // widths) and antialiasing.
  const double pen = std::max(1.0, dpi_ / 96.0);
  return std::ceil(3 * pen) + 2;
}

QRect MapFrame::deviceRect(const LogicalBox& b, bool clipped) const {
  // As QtCanvas maps: x * scale + 0.5 across, height - y * scale + 0.5 down.
  const double scale = dpi_ / kTwipsPerInch;
  const double margin = marginPixels();
  const double h = image_.height();
  const double limit = 1e6;  // far beyond any frame; keeps the conversion to int defined
  auto clampD = [limit](double v) { return std::clamp(v, -limit, limit); };
  const double left = clampD(std::floor(b.left * scale + 0.5 - margin));
  const double right = clampD(std::ceil(b.right * scale + 0.5 + margin));
  const double top = clampD(std::floor(h - b.top * scale + 0.5 - margin));
  const double bottom = clampD(std::ceil(h - b.bottom * scale + 0.5 + margin));
  const QRect r(QPoint(static_cast<int>(left), static_cast<int>(top)),
               QPoint(static_cast<int>(right), static_cast<int>(bottom)));
  return clipped ? r.intersected(image_.rect()) : r;
}

bool MapFrame::reusable(const DISPLAY_OPTIONS& view, QSize size, double dpi, QPoint& pixelShift,
                        Point& logicalShift) const {
  if (!previous_ || image_.size() != size || dpi != dpi_ || view.iZoom != view_.iZoom)
    return false;
  const std::int64_t dx = std::int64_t{view.iZoom} * (std::int64_t{view.xOffset} - view_.xOffset);
  const std::int64_t dy = std::int64_t{view.iZoom} * (std::int64_t{view.yOffset} - view_.yOffset);
  // The old picture can only be moved by whole pixels: the scroll in twips times the
  // resolution must be a multiple of an inch.
  if (dpi != std::floor(dpi) || dpi <= 0 || dpi > kTwipsPerInch) return false;
  const auto ppi = static_cast<std::int64_t>(dpi);
  constexpr std::int64_t kFar = std::int64_t{1} << 40;  // beyond this the frame is gone anyway
  if (std::abs(dx) > kFar || std::abs(dy) > kFar) return false;
  if ((dx * ppi) % 1440 != 0 || (dy * ppi) % 1440 != 0) return false;
  const std::int64_t nx = dx * ppi / 1440;
  const std::int64_t ny = dy * ppi / 1440;
  if (std::abs(nx) >= size.width() || std::abs(ny) >= size.height()) return false;
  pixelShift = QPoint(static_cast<int>(nx), static_cast<int>(ny));
  logicalShift = Point{static_cast<std::int32_t>(-dx), static_cast<std::int32_t>(-dy)};
  return true;
}

void MapFrame::scrollImage(QPoint shift) {
  // The map moves left by shift.x() pixels and down by shift.y(): the new pixel (x, y) is
  // the old (x + shift.x, y - shift.y).
  const int w = image_.width();
  const int h = image_.height();
  const int x0 = std::max(0, -shift.x());
  const int x1 = std::min(w, w - shift.x());
  if (x1 <= x0) return;
  const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
  auto row = [this](int y) { return frameBits() + y * device_.bytesPerLine(); };
  auto copyRow = [&](int y) {
    const int from = y - shift.y();
    if (from < 0 || from >= h) return;
    std::memmove(row(y) + x0 * 4, row(from) + (x0 + shift.x()) * 4, bytes);
  };
  if (shift.y() > 0) {
    for (int y = h - 1; y >= 0; --y) copyRow(y);
  } else {
    for (int y = 0; y < h; ++y) copyRow(y);
  }
  scriptPicture_.scroll(shift);
}

std::vector<QRect> MapFrame::changedRects(const MapDisplayList& now, QPoint pixelShift, Point logicalShift,
                                          std::vector<QRect>& scriptRects) const {
  const int w = image_.width();
  const int h = image_.height();
  CellGrid cells(image_.size());
  CellGrid scriptCells(image_.size());  // where the script layer's picture changes too
  auto markBoth = [&](QRect r) {
    cells.mark(r);
    scriptCells.mark(r);
  };
  // What the scroll exposes.
  if (pixelShift.x() > 0) markBoth(QRect(w - pixelShift.x(), 0, pixelShift.x(), h));
  if (pixelShift.x() < 0) markBoth(QRect(0, 0, -pixelShift.x(), h));
  if (pixelShift.y() > 0) markBoth(QRect(0, 0, w, pixelShift.y()));
  if (pixelShift.y() < 0) markBoth(QRect(0, h + pixelShift.y(), w, -pixelShift.y()));
  // A moved picture keeps nothing that reached over the old device's edges across the
  // scroll or reaches over the new one's, where the edges cut it elsewhere (see
  // EdgeSensitive).
  const QRect frame = image_.rect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  const QRect oldFrame = frame.translated(-pixelShift.x(), pixelShift.y());
  auto cutByEdges = [&](const MapDisplayList& list, const DrawOp& op, Point shift) {
    if (pixelShift.isNull() || !EdgeSensitive(list, op)) return false;
    const QRect box = deviceRect(Moved(op.bounds, shift), false);
    return (pixelShift.x() != 0 && (Straddles(box, frame, true) || Straddles(box, oldFrame, true))) ||
           (pixelShift.y() != 0 && (Straddles(box, frame, false) || Straddles(box, oldFrame, false)));
  };
  if (layered_ && !pixelShift.isNull()) {
    // Only a drawing wider or taller than the device's margin, and its own box's margins
    // besides, can reach from beyond the device's edges into the frame; of those, only
    // the ones that reach over the old or the new edges across the scroll need a look.
    const double spare = std::max(0.0, kMargin - 2 * marginPixels() - 2);
    const auto extent = static_cast<std::int64_t>(std::floor(spare * kTwipsPerInch / dpi_));
    const Point shift = script_.shift();
    const auto& ops = script_.list().ops();
    std::vector<std::uint32_t> found;
    auto lookAlong = [&](bool across, int a, int b) {
      // The device columns (across) or rows from a to b, as a logical band.
      const QRect edges = across ? QRect(QPoint(std::min(a, b), 0), QPoint(std::max(a, b), 0))
                                 : QRect(QPoint(0, std::min(a, b)), QPoint(0, std::max(a, b)));
      const LogicalBox band = logicalBox(edges);
      script_.crossing(across, across ? band.left : band.bottom, across ? band.right : band.top, extent, found);
      for (const std::uint32_t i : found)
        if (cutByEdges(script_.list(), ops[i], shift)) markBoth(deviceRect(Moved(ops[i].bounds, shift)));
    };
    if (pixelShift.x() != 0) {
      lookAlong(true, frame.left(), oldFrame.left());
      lookAlong(true, frame.right(), oldFrame.right());
    }
    if (pixelShift.y() != 0) {
      lookAlong(false, frame.top(), oldFrame.top());
      lookAlong(false, frame.bottom(), oldFrame.bottom());
    }
  }

  // The old operations, moved by the scroll, that the new frame draws again in the same
  // order keep their pixels; every other operation, old or new, marks what it touches.
  const MapDisplayList& old = *previous_;
  const auto& oldOps = old.ops();
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keys;
  keys.reserve(oldOps.size());
  for (std::uint32_t i = 0; i < oldOps.size(); ++i)
    keys.emplace_back(old.hash(oldOps[i], logicalShift), i);
  std::sort(keys.begin(), keys.end());
  // Per run of equal hashes, the first candidate not yet passed over.
  std::vector<std::uint32_t> next(keys.size());
  for (std::uint32_t i = 0; i < keys.size(); ++i) next[i] = i;

  std::vector<bool> kept(oldOps.size(), false);
  // Lines whose ends stand still in the view (the grid lines) keep their moved pixels but
  // at their two ends (see AcrossShift); they are found by their drawing moved across only.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> still;
  std::vector<Point> stillShift(oldOps.size());
  for (std::uint32_t i = 0; i < oldOps.size(); ++i)
    if (const auto shift = AcrossShift(old, oldOps[i], pixelShift, logicalShift, dpi_)) {
      stillShift[i] = *shift;
      still.emplace_back(old.hash(oldOps[i], *shift), i);
    }
  std::sort(still.begin(), still.end());
  std::int64_t last = -1;
  for (const DrawOp& op : now.ops()) {
    if (cutByEdges(now, op, {0, 0})) {
      cells.mark(deviceRect(op.bounds));
      continue;
    }
    const std::uint64_t key = now.hash(op, {0, 0});
    const auto run = std::lower_bound(keys.begin(), keys.end(), std::make_pair(key, std::uint32_t{0}));
    bool matched = false;
    if (run != keys.end() && run->first == key) {
      const auto start = static_cast<std::size_t>(run - keys.begin());
      std::size_t k = next[start];
      for (; k < keys.size() && keys[k].first == key; ++k) {
        const std::uint32_t candidate = keys[k].second;
        if (candidate <= last) continue;
        if (old.sameDrawing(oldOps[candidate], logicalShift, now, op)) {
          kept[candidate] = true;
          last = candidate;
          matched = true;
          ++k;
          break;
        }
      }
      next[start] = static_cast<std::uint32_t>(k);
    }
    if (!matched && !still.empty() && AcrossShift(now, op, pixelShift, logicalShift, dpi_)) {
      for (auto it = std::lower_bound(still.begin(), still.end(), std::make_pair(key, std::uint32_t{0}));
           it != still.end() && it->first == key; ++it) {
        const std::uint32_t candidate = it->second;
        const Point across = stillShift[candidate];
        if (candidate <= last || kept[candidate] || !old.sameDrawing(oldOps[candidate], across, now, op))
          continue;
        kept[candidate] = true;
        last = candidate;
        matched = true;
        // Its ends are wrong where the picture moved them along the line: the stretch
        // between each end and where the scroll took it is drawn again.
        for (const Point& end : now.points(op)) {
          const std::int64_t x = std::int64_t{end.x} + logicalShift.x - across.x;
          const std::int64_t y = std::int64_t{end.y} + logicalShift.y - across.y;
          cells.mark(deviceRect({std::min<std::int64_t>(end.x, x), std::min<std::int64_t>(end.y, y),
                                 std::max<std::int64_t>(end.x, x), std::max<std::int64_t>(end.y, y)}));
        }
        break;
      }
    }
    if (!matched) cells.mark(deviceRect(op.bounds));
  }
  for (std::size_t i = 0; i < oldOps.size(); ++i) {
    if (!kept[i]) cells.mark(deviceRect(Moved(oldOps[i].bounds, logicalShift)));
  }
  if (layered_) scriptRects = scriptCells.rects();
  return cells.rects();
}

LogicalBox MapFrame::logicalBox(QRect r) const {
  // Every logical box whose device rectangle can reach r, and a pixel to spare.
  const double scale = dpi_ / kTwipsPerInch;
  const double margin = marginPixels() + 2;
  const double h = image_.height();
  return {static_cast<std::int64_t>(std::floor((r.left() - margin) / scale)),
          static_cast<std::int64_t>(std::floor((h - r.bottom() - 1 - margin) / scale)),
          static_cast<std::int64_t>(std::ceil((r.right() + 1 + margin) / scale)),
          static_cast<std::int64_t>(std::ceil((h - r.top() + margin) / scale))};
}

void MapFrame::drawScript(QRect r, Canvas& canvas, int& lastFont) const {
  if (!layered_) return;
  std::vector<std::uint32_t> found;
  script_.find(logicalBox(r), found);
  const Point shift = script_.shift();
  const auto& ops = script_.list().ops();
  std::erase_if(found, [&](std::uint32_t i) { return !deviceRect(Moved(ops[i].bounds, shift)).intersects(r); });
  script_.draw(found, canvas, lastFont);
}

uchar* MapFrame::frameBits() { return device_.bits() + kMargin * device_.bytesPerLine() + kMargin * 4; }

bool MapFrame::isWhole(const std::vector<QRect>& rects) const {
  return rects.size() == 1 && rects.front() == image_.rect();
}

void MapFrame::paintPieces(QImage& device, const std::vector<QRect>& rects, const PieceDrawer& piece) const {
  if (rects.empty()) return;
  const int w = image_.width();
  const int h = image_.height();
  const int threads = std::clamp(QThread::idealThreadCount(), 1, kMaxThreads);

  // The areas drawn side by side, taken in turn by whoever is free: a frame drawn whole in
  // bands of a few rows each, more than there are threads (the galaxy is not drawn evenly
  // over the frame), anything else in pieces of at most kPiece pixels each way.
  const bool whole = isWhole(rects);
  const int across = whole ? w : kPiece;
  const int down = whole ? (h + threads * kBandsPerThread - 1) / (threads * kBandsPerThread) : kPiece;
  std::vector<QRect> areas;
  for (const QRect& r : rects) {
    for (int y = r.top(); y <= r.bottom(); y += down)
      for (int x = r.left(); x <= r.right(); x += across)
        areas.emplace_back(x, y, std::min(across, r.right() + 1 - x), std::min(down, r.bottom() + 1 - y));
  }

  const qsizetype stride = device.bytesPerLine();
  uchar* const bits = device.bits();
  std::atomic<std::size_t> next{0};
  auto drawAreas = [&] {
    // A device takes one painter at a time: each thread paints through an image of its
    // own over the device's pixels, clipped to each area in turn, drawing what a painter
    // on the device with that clip draws.
    QImage shared(bits, device.width(), device.height(), stride, device.format());
    QPainter painter(&shared);
    QtCanvas canvas = DeviceCanvas(painter, dpi_, h);
    int lastFont = -1;
    for (std::size_t a = next++; a < areas.size(); a = next++) {
      painter.setClipRect(OnDevice(areas[a]));
      piece(areas[a], painter, canvas, lastFont);
    }
  };
  const int helpers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), areas.size())) - 1;
  std::latch helped(helpers);
  for (int t = 0; t < helpers; ++t)
    QThreadPool::globalInstance()->start([&] {
      drawAreas();
      helped.count_down();
    });
  drawAreas();
  helped.wait();
}

void MapFrame::drawRects(const MapDisplayList& list, const std::vector<QRect>& rects,
                         const std::vector<QRect>& scriptRects) {
  if (rects.empty()) return;
  // Each operation filed under the buckets its box touches.
  const auto& ops = list.ops();
  const int columns = (image_.width() + kBucket - 1) / kBucket;
  const int rows = (image_.height() + kBucket - 1) / kBucket;
  std::vector<QRect> boxes(ops.size());
  std::vector<std::vector<std::uint32_t>> buckets(static_cast<std::size_t>(columns * rows));
  for (std::uint32_t i = 0; i < ops.size(); ++i) {
    boxes[i] = deviceRect(ops[i].bounds);
    if (boxes[i].isEmpty()) continue;
    for (int y = boxes[i].top() / kBucket; y <= boxes[i].bottom() / kBucket; ++y)
      for (int x = boxes[i].left() / kBucket; x <= boxes[i].right() / kBucket; ++x)
        buckets[static_cast<std::size_t>(y * columns + x)].push_back(i);
  }
  for (const QRect& r : rects) drawnPixels_ += std::int64_t{r.width()} * r.height();

  // Each piece in one go, so that a scroll sets the threads to work once: first what lies
  // under the map, white or the script's picture. Where the script changed it is drawn on
  // white and kept in its picture; elsewhere the piece takes the picture's pixels. The
  // script's changes lie within the frame's, and every piece's pixels are its own.
  const qsizetype stride = device_.bytesPerLine();
  uchar* const frame = frameBits();
  paintPieces(device_, rects, [&](QRect r, QPainter& painter, QtCanvas& canvas, int& lastFont) {
    if (!layered_) {
      painter.fillRect(OnDevice(r), Qt::white);
    } else {
      QRegion kept(r);
      for (const QRect& changed : scriptRects) {
        const QRect part = changed & r;
        if (part.isEmpty()) continue;
        painter.setClipRect(OnDevice(part));
        painter.fillRect(OnDevice(part), Qt::white);
        drawScript(part, canvas, lastFont);
        scriptPicture_.put(part, frame, stride);
        kept -= part;
      }
      painter.setClipRect(OnDevice(r));
      for (const QRect& k : kept) scriptPicture_.take(k, frame, stride);
    }
    std::vector<std::uint32_t> chosen;
    for (int y = r.top() / kBucket; y <= r.bottom() / kBucket; ++y)
      for (int x = r.left() / kBucket; x <= r.right() / kBucket; ++x)
        for (const std::uint32_t i : buckets[static_cast<std::size_t>(y * columns + x)])
          if (boxes[i].intersects(r)) chosen.push_back(i);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const std::uint32_t i : chosen) list.draw(ops[i], canvas, lastFont);
  });
}

const QImage& MapFrame::render(const StarMap& map, const DISPLAY_OPTIONS& view, QSize size,
                               double dpi, std::uint32_t wMaxX, std::uint32_t wMaxY) {
  drawnPixels_ = 0;
  if (!measure_ || dpi != dpi_) {
    // Texts are measured in the fonts of this resolution, on a surface of the frame's kind.
    measureCanvas_.reset();
    measurePainter_.reset();
    measureImage_ = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    measurePainter_ = std::make_unique<QPainter>(measureImage_.get());
    measureCanvas_ = std::make_unique<QtCanvas>(*measurePainter_, dpi / kTwipsPerInch, QPointF(0, 1));
    script_.clear();  // its fonts and extents are the old measure's
    measure_ = std::make_unique<TextMeasure>(*measureCanvas_);
    previous_.reset();
  }
  // The script is kept in its own layer where it can be: it need not be recorded and
  // compared again for every repaint, and it moves with the picture.
  bool scriptRecorded = false;
  const bool layered = script_.update(map, view, *measure_, scriptRecorded);
  auto now = std::make_unique<MapDisplayList>(*measure_);
  XYMap(*now, map, view, wMaxX, wMaxY,
        layered ? static_cast<std::uint16_t>(map.iStat & ~kStatScript) : map.iStat);

  QPoint pixelShift;
  Point logicalShift;
  std::vector<QRect> rects;
  std::vector<QRect> scriptRects;
  const bool sameLayers = layered == layered_ && !scriptRecorded;
  layered_ = layered;
  if (sameLayers && reusable(view, size, dpi, pixelShift, logicalShift)) {
    scrollImage(pixelShift);
    rects = changedRects(*now, pixelShift, logicalShift, scriptRects);
    // Many small pieces cost more than the whole frame: each draws every operation that
    // reaches into it.
    for (std::vector<QRect>* changed : {&rects, &scriptRects}) {
      std::int64_t area = 0;
      for (const QRect& r : *changed) area += std::int64_t{r.width()} * r.height();
      if (area * 3 > std::int64_t{size.width()} * size.height()) *changed = {image_.rect()};
    }
  } else {
    device_ = QImage(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
    scriptPicture_ = layered_ ? WrappedPicture(size) : WrappedPicture();
    // The frame as a view of the device; it is only ever written through the device.
    const uchar* const frame = frameBits();
    image_ = QImage(frame, size.width(), size.height(), device_.bytesPerLine(), device_.format());
    dpi_ = dpi;
    rects = {image_.rect()};
    if (layered_) scriptRects = rects;
  }
  drawRects(*now, rects, scriptRects);
  previous_ = std::move(now);
  view_ = view;
  return image_;
}

QImage FullMapImage(const StarMap& map, const DISPLAY_OPTIONS& view, QSize size, double dpi,
                    std::uint32_t wMaxX, std::uint32_t wMaxY) {
  // On a device as large as MapFrame draws on.
  QImage image(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QtCanvas canvas = DeviceCanvas(painter, dpi, size.height());
    XYMap(canvas, map, view, wMaxX, wMaxY);
  }
  return image.copy(kMargin, kMargin, size.width(), size.height());
}

}  // namespace vt
