// The star map renderer, drawing only through Canvas.
#include "starmap/xymap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/fixed_text.h"
#include "starmap/draw_stat.h"
#include "starmap/map_coordinates.h"

namespace vt {
namespace {

// Longest polygon the script's replay draws: its record must fit 110 words.
constexpr std::size_t kMaxScriptPolygon = 53;
// A mapped script coordinate must stay below this magnitude to be drawn.
constexpr std::int32_t kScriptCoordLimit = 32767;

std::uint32_t SpotKey(std::uint16_t x, std::uint16_t y) {
  return static_cast<std::uint32_t>(x) << 16 | y;
}

class MapView {
 public:
  MapView(const DISPLAY_OPTIONS& d, std::uint32_t wMaxX, std::uint32_t wMaxY)
      : d_(d), maxX_(wMaxX), maxY_(wMaxY) {}

  Point map(std::uint16_t X, std::uint16_t Y) const {
    return {LogicalCoordinate(d_.iZoom, X, d_.xOffset), LogicalCoordinate(d_.iZoom, Y, d_.yOffset)};
  }

  // A point on the left or bottom edge itself is not drawn.
  bool visible(std::uint16_t X, std::uint16_t Y, Point p) const {
    return X > d_.xOffset && Y > d_.yOffset && p.x <= std::int64_t{maxX_} &&
           p.y <= std::int64_t{maxY_};
  }

 private:
  const DISPLAY_OPTIONS& d_;
  std::uint32_t maxX_;
  std::uint32_t maxY_;
};

void DrawPlanets(Canvas& hdc, const StarMap& map, const MapView& view, std::uint16_t iStat) {
  const bool names = iStat & kStatNames;
  const bool ids = iStat & kStatIds;
  for (const PLANET& p : map.game.hPlanets) {
    if (p.bUnplaced != 0) continue;
    const std::uint16_t X = p.xCoord;
    const std::uint16_t Y = p.yCoord;
    const Point at = view.map(X, Y);
    if (!view.visible(X, Y, at)) continue;

    std::string label;
    if (names) label = cString(p.szPlanetName);
    if (names && ids) label += '/';
    if (ids) label += std::to_string(std::int16_t{p.ID});
    const unsigned align = p.uiAlign;
    if (!label.empty()) {
      hdc.setTextAlign(align);
      hdc.textOut(at, label);
    }

    // Above a label that stands over the planet the chart starts above the label.
    const std::int32_t chartY =
        (align & TA_BOTTOM) ? at.y + hdc.textExtent(label).cy + 40 : at.y + 40;
    const Color disk = DrawStat(hdc, map, at.x, chartY, std::int16_t{p.ID}, align) == 1
                           ? kPlanetColor
                           : kUnknownPlanetColor;
    hdc.setPen(PenStyle::Solid, disk);
    hdc.setBrush(disk);
    hdc.ellipse(at.x - kDiskRadius, at.y + kDiskRadius, at.x + kDiskRadius, at.y - kDiskRadius);
  }
}

// Who else stands on a ship's spot: the number of ships there and whether one of them moves.
struct Spot {
  std::uint32_t key;
  bool moving;
};

void DrawShips(Canvas& hdc, const StarMap& map, const MapView& view, std::uint16_t iStat) {
  const GameState& game = map.game;
  const int count = std::clamp(game.iShipCount, 0, kMaxShips);

  std::vector<std::uint32_t> planetSpots;
  planetSpots.reserve(game.hPlanets.size());
  for (const PLANET& p : game.hPlanets) planetSpots.push_back(SpotKey(p.xCoord, p.yCoord));
  std::sort(planetSpots.begin(), planetSpots.end());

  std::vector<Spot> shipSpots;
  shipSpots.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const SHIPDATA& s = game.hShips[static_cast<std::size_t>(i)];
    shipSpots.push_back({SpotKey(s.xCoord, s.yCoord), s.xDis != 0 || s.yDis != 0});
  }
  std::sort(shipSpots.begin(), shipSpots.end(),
            [](const Spot& a, const Spot& b) { return a.key < b.key; });

  for (int i = 0; i < count; ++i) {
    const SHIPDATA& s = game.hShips[static_cast<std::size_t>(i)];
    const std::uint16_t X = s.xCoord;
    const std::uint16_t Y = s.yCoord;
    const Point at = view.map(X, Y);
    if (!view.visible(X, Y, at)) continue;

    const std::uint32_t key = SpotKey(X, Y);
    const bool inOrbit = std::binary_search(planetSpots.begin(), planetSpots.end(), key);
    const auto [first, last] =
        std::equal_range(shipSpots.begin(), shipSpots.end(), Spot{key, false},
                         [](const Spot& a, const Spot& b) { return a.key < b.key; });
    const bool sharing = last - first > 1;
    const bool moving = std::any_of(first, last, [](const Spot& sp) { return sp.moving; });

    // The host owns no ship: every ship is another race's to it.
    const bool own = game.iPlanetData != 0 && s.wRace == game.iPlanetData;
    const Color color = own ? (sharing ? kOwnSharingColor : kOwnShipColor)
                            : (sharing ? kOtherSharingColor : kOtherShipColor);
    hdc.setPen(PenStyle::Solid, color);
    hdc.setTextColor(color);

    if ((iStat & kStatIds) && !inOrbit) {
      hdc.setTextAlign(TA_CENTER | TA_BOTTOM);
      hdc.textOut({at.x, at.y + 60}, std::to_string(std::uint16_t{s.wID}));
    }

    if (inOrbit) {
      hdc.setBrush(color);
      hdc.ellipse(at.x - kDiskRadius, at.y + kDiskRadius, at.x + kDiskRadius, at.y - kDiskRadius);
      continue;
    }

    // The template: a triangle with its nose up and a tail point behind it, turned so that
    // the nose points along the movement.
    const std::int16_t xDis = s.xDis;
    const std::int16_t yDis = s.yDis;
    const float fx = xDis;
    const float fy = yDis;
    const float a = std::sqrt(fx * fx + fy * fy);
    static constexpr Point kTemplate[4] = {{-60, -60}, {60, -60}, {0, 120}, {0, -180}};
    Point shape[4];
    for (int k = 0; k < 4; ++k) {
      const std::int32_t u = kTemplate[k].x;
      const std::int32_t v = kTemplate[k].y;
      if (a >= 1.0f) {
        const float px = static_cast<float>(at.x) + static_cast<float>(v * xDis) / a -
                         static_cast<float>(u * yDis) / a;
        const float py = static_cast<float>(at.y) + static_cast<float>(u * xDis) / a +
                         static_cast<float>(v * yDis) / a;
        shape[k] = {static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)};
      } else {
        shape[k] = {at.x + u, at.y + v};
      }
    }

    // On a spot where a ship moves off, a stationary ship's triangle would hide the
    // moving one's heading; it is left out.
    if (!(a < 1.0f && sharing && moving)) {
      const Point outline[] = {shape[0], shape[1], shape[2], shape[0]};
      hdc.setBrush(std::nullopt);
      hdc.polyline(outline);
    }

    // Coordinates wrap in 16 bits, as the game's own do.
    const Point destination =
        view.map(static_cast<std::uint16_t>(X + xDis), static_cast<std::uint16_t>(Y + yDis));
    if (own && a > 2.0f) {
      hdc.line(destination, shape[3]);
    } else if (a >= 1.0f) {
      hdc.line(destination, view.map(static_cast<std::uint16_t>(X - xDis),
                                     static_cast<std::uint16_t>(Y - yDis)));
    }
  }
}

void DrawGrid(Canvas& hdc, const DISPLAY_OPTIONS& d, std::int64_t maxX, std::int64_t maxY) {
  hdc.setPen(PenStyle::Dot, crGridColor);
  hdc.setTextColor(crGridColor);
  const std::int32_t g = d.gridStep();
  for (std::int32_t v = 0; v <= 10000; v += g) {
    const std::string label = std::to_string(v);
    const Size extent = hdc.textExtent(label);
    const std::int64_t w = extent.cx;
    const std::int64_t h = extent.cy;

    const std::int64_t x = std::int64_t{d.iZoom} * (v - std::int64_t{d.xOffset});
    if (x <= maxX && v >= d.xOffset && x > w) {
      const auto lx = static_cast<std::int32_t>(x);
      hdc.line({lx, 0}, {lx, static_cast<std::int32_t>(maxY - h)});
      if (x > 360 && d.bXNumbers) {
        hdc.setTextAlign(TA_CENTER | TA_TOP);
        hdc.textOut({lx, static_cast<std::int32_t>(maxY)}, label);
      }
    }

    const std::int64_t ly = std::int64_t{d.iZoom} * (v - std::int64_t{d.yOffset});
    if (ly <= maxY - h && v >= d.yOffset) {
      const auto y = static_cast<std::int32_t>(ly);
      if (y < maxY - 360 && d.bYNumbers) {
        hdc.line({static_cast<std::int32_t>(w), y}, {static_cast<std::int32_t>(maxX), y});
        hdc.setTextAlign(TA_LEFT | TA_BASELINE);
        hdc.textOut({0, y - static_cast<std::int32_t>(h / 3)}, label);
      } else {
        hdc.line({0, y}, {static_cast<std::int32_t>(maxX), y});
      }
    }
  }
}

// The step of the sheet outlines in map units: the sheet's printable size in twips less
// the margin, in the 16-bit unsigned arithmetic of the page count.
std::uint16_t SheetStep(std::uint16_t millimetres, std::uint16_t margin, int zoom) {
  const auto twips = static_cast<std::uint16_t>(millimetres * 56u - margin);
  return static_cast<std::uint16_t>(twips / static_cast<std::uint16_t>(zoom));
}

void DrawSheets(Canvas& hdc, const StarMap& map, const DISPLAY_OPTIONS& d, std::int64_t maxX,
                std::int64_t maxY) {
  if (map.xSheet == 0 || map.ySheet == 0) return;
  const std::uint16_t sx = SheetStep(map.xSheet, 1440, d.iZoom);
  const std::uint16_t sy = SheetStep(map.ySheet, 2880, d.iZoom);
  // A sheet too narrow for the zoom gives a step of 0, which would never end the loops.
  if (sx == 0 || sy == 0) return;

  hdc.setPen(PenStyle::Solid, crSheetColor);
  hdc.setTextColor(crSheetColor);
  const GameState& game = map.game;
  // The positions are counted in 32 bits, so a step past 65535 ends the loop instead of
  // wrapping back into the galaxy.
  int n = 0;
  for (std::uint32_t v = game.wGalaxyXFrom; v < game.wGalaxyXTo; v += sx) {
    ++n;
    const std::int64_t lx = std::int64_t{d.iZoom} * (std::int64_t{v} - d.xOffset);
    if (lx <= maxX && std::int64_t{v} >= d.xOffset) {
      const auto x = static_cast<std::int32_t>(lx);
      hdc.setTextAlign(TA_LEFT | TA_TOP);
      hdc.textOut({x, static_cast<std::int32_t>(maxY - 1440)}, std::to_string(n));
      hdc.line({x, 0}, {x, static_cast<std::int32_t>(maxY)});
    }
  }
  n = 0;
  for (std::uint32_t v = game.wGalaxyYFrom; v < game.wGalaxyYTo; v += sy) {
    ++n;
    const std::int64_t ly = std::int64_t{d.iZoom} * (std::int64_t{v} - d.yOffset);
    if (ly >= 0 && ly < maxY - 360) {
      const auto y = static_cast<std::int32_t>(ly);
      hdc.setTextAlign(TA_CENTER | TA_BOTTOM);
      hdc.textOut({1440, y}, std::to_string(n));
      hdc.line({0, y}, {static_cast<std::int32_t>(maxX), y});
    }
  }
}

// Script replay: a galaxy point mapped as a planet is; false when it leaves the range the
// replay draws.
bool MapScriptPoint(const DISPLAY_OPTIONS& d, std::int32_t X, std::int32_t Y, Point& out) {
  out = {LogicalCoordinate(d.iZoom, static_cast<std::uint16_t>(X), d.xOffset),
         LogicalCoordinate(d.iZoom, static_cast<std::uint16_t>(Y), d.yOffset)};
  return std::abs(out.x) < kScriptCoordLimit && std::abs(out.y) < kScriptCoordLimit;
}

bool MapScriptPoints(const DISPLAY_OPTIONS& d, std::span<const Point> in, std::vector<Point>& out) {
  out.resize(in.size());
  for (std::size_t i = 0; i < in.size(); ++i)
    if (!MapScriptPoint(d, in[i].x, in[i].y, out[i])) return false;
  return true;
}

using Op = ScriptDrawing::Op;
using Kind = ScriptDrawing::Kind;

// The pens, brushes, fonts, colours and alignment of the recording reach the canvas only
// before an operation that is drawn, each kind once with its latest value: what lies out
// of sight then costs the canvas nothing.
class ScriptState {
 public:
  ScriptState(Canvas& hdc, const ScriptDrawing& script) : hdc_(hdc), script_(script) {}

  // Takes a state operation; false for a drawing one.
  bool take(const Op& op) {
    switch (op.kind) {
      case Kind::Pen: pen_ = op; return true;
      case Kind::Brush:
      case Kind::HollowBrush: brush_ = op; return true;
      case Kind::TextColor: textColor_ = op.value; return true;
      case Kind::TextAlign: align_ = op.value; return true;
      case Kind::Font:
        font_ = &script_.font(op);
        fontPending_ = true;
        return true;
      default: return false;
    }
  }

  // Hands what changed to the canvas.
  void apply() {
    if (fontPending_) hdc_.setFont(*font_);
    fontPending_ = false;
    if (pen_) hdc_.setPen(pen_->style, pen_->value);
    if (brush_) hdc_.setBrush(ScriptDrawing::fill(*brush_));
    if (textColor_) hdc_.setTextColor(*textColor_);
    if (align_) hdc_.setTextAlign(*align_);
    pen_.reset();
    brush_.reset();
    textColor_.reset();
    align_.reset();
  }

  // The recording's font at this point, or nullptr before its first.
  const FontSpec* font() const { return font_; }

 private:
  Canvas& hdc_;
  const ScriptDrawing& script_;
  std::optional<Op> pen_;
  std::optional<Op> brush_;
  std::optional<Color> textColor_;
  std::optional<unsigned> align_;
  const FontSpec* font_ = nullptr;
  bool fontPending_ = false;
};

// The drawing area a replay fills, in twips, widened by a margin that covers any pen.
class ReplayArea {
 public:
  explicit ReplayArea(std::optional<Size> area) : area_(area) {}

  // Whether a box (any corners) lies wholly outside the area.
  bool misses(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const {
    if (!area_) return false;
    return std::max(x1, x2) < -kMargin || std::min(x1, x2) > area_->cx + kMargin ||
           std::max(y1, y2) < -kMargin || std::min(y1, y2) > area_->cy + kMargin;
  }
  bool misses(std::span<const Point> points) const {
    if (!area_ || points.empty()) return false;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.y < b.y; });
    return misses(minX->x, minY->y, maxX->x, maxY->y);
  }
  // A text at its anchor in a font, however it is aligned: no character is wider or
  // higher than twice the font's height. Without a font nothing is known of its size.
  bool missesText(Point at, std::size_t length, const FontSpec* font) const {
    if (!area_ || !font) return false;
    const std::int64_t points = font->height == 0 ? FontSpec{}.height : font->height;
    const std::int64_t em = 2 * 20 * std::abs(points);
    const std::int64_t w = em * static_cast<std::int64_t>(length), h = em;
    return misses(at.x - w, at.y - h, at.x + w, at.y + h);
  }

 private:
  static constexpr std::int64_t kMargin = 300;
  std::optional<Size> area_;
};

}  // namespace

void PlayScript(Canvas& hdc, const ScriptDrawing& script, const DISPLAY_OPTIONS& pDisOp,
                std::optional<Size> area) {
  const ReplayArea visible(area);
  std::vector<Point> mapped;
  // Both passes replay the state of pens, brushes, fonts, colours and alignment.
  ScriptState state(hdc, script);

  // First the filled shapes, so that every line and text of the script lies over them.
  for (const Op& op : script.ops()) {
    if (state.take(op)) continue;
    if (op.kind == Kind::Ellipse) {
      const std::span<const Point> box = script.points(op);
      Point lt, rb;
      if (MapScriptPoint(pDisOp, box[0].x, box[0].y, lt) && MapScriptPoint(pDisOp, box[1].x, box[1].y, rb) &&
          !visible.misses(lt.x, lt.y, rb.x, rb.y)) {
        state.apply();
        hdc.ellipse(lt.x, lt.y, rb.x, rb.y);
      }
    } else if (op.kind == Kind::Polygon) {
      if (op.count <= kMaxScriptPolygon && MapScriptPoints(pDisOp, script.points(op), mapped) &&
          !visible.misses(mapped)) {
        state.apply();
        hdc.polygon(mapped);
      }
    }
  }
  state.apply();

  hdc.setTextAlign(TA_CENTER | TA_TOP);
  std::vector<Point> run;
  for (const Op& op : script.ops()) {
    if (state.take(op)) continue;
    if (op.kind == Kind::Polyline) {
      // Each segment stands alone: one that leaves the range drops out, the rest stay.
      auto flush = [&] {
        if (run.size() >= 2 && !visible.misses(run)) {
          state.apply();
          hdc.polyline(run);
        }
        run.clear();
      };
      for (const Point& pt : script.points(op)) {
        Point m;
        if (MapScriptPoint(pDisOp, pt.x, pt.y, m)) {
          run.push_back(m);
        } else {
          flush();
        }
      }
      flush();
    } else if (op.kind == Kind::Text) {
      const Point anchor = script.anchor(op);
      Point at;
      if (MapScriptPoint(pDisOp, anchor.x, anchor.y, at) && !visible.missesText(at, op.count, state.font())) {
        state.apply();
        hdc.textOut(at, script.text(op));
      }
    }
  }
  state.apply();
}

void XYMap(Canvas& hdc, const StarMap& map, const DISPLAY_OPTIONS& pDisOp, std::uint32_t wMaxX,
           std::uint32_t wMaxY) {
  XYMap(hdc, map, pDisOp, wMaxX, wMaxY, map.iStat);
}

void XYMap(Canvas& hdc, const StarMap& map, const DISPLAY_OPTIONS& pDisOp, std::uint32_t wMaxX,
           std::uint32_t wMaxY, std::uint16_t iStat) {
  const MapView view(pDisOp, wMaxX, wMaxY);
  hdc.setFont(map.mapFont);
  if (iStat & kStatScript) {
    PlayScript(hdc, map.script, pDisOp,
               Size{static_cast<std::int32_t>(std::min<std::uint32_t>(wMaxX, INT32_MAX)),
                    static_cast<std::int32_t>(std::min<std::uint32_t>(wMaxY, INT32_MAX))});
    // The script may have chosen fonts of its own; the labels keep the map font.
    hdc.setFont(map.mapFont);
  }
  hdc.setTextColor(map.crColor);

  DrawPlanets(hdc, map, view, iStat);
  if (iStat & kStatShips) DrawShips(hdc, map, view, iStat);
  if (iStat & kStatGrid) DrawGrid(hdc, pDisOp, wMaxX, wMaxY);
  if (iStat & kStatSheet) DrawSheets(hdc, map, pDisOp, wMaxX, wMaxY);

  if (!pDisOp.szText.empty()) {
    hdc.setTextAlign(TA_LEFT | TA_TOP);
    hdc.textOut({0, -180}, pDisOp.szText);
  }
}

}  // namespace vt
