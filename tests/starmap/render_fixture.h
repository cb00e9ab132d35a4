// A small hand-made star map for the renderer tests: nothing placed until a test places it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lib/fixed_text.h"
#include "platform/recording_canvas.h"
#include "starmap/star_map.h"
#include "starmap/xymap.h"
#include "support/game_records.h"

namespace vt::test {

struct RenderFixture {
  // The game tables are large; the map lives on the heap.
  std::unique_ptr<StarMap> owned = std::make_unique<StarMap>();
  StarMap& map = *owned;

  RenderFixture() {
    for (int i = 0; i < kNumPlanets; ++i) {
      PLANET& p = map.game.hPlanets[static_cast<std::size_t>(i)];
      p.ID = static_cast<std::int16_t>(i + 1);
      p.bUnplaced = 1;
      // Parked far outside every view used here, so no ship counts as orbiting them.
      p.xCoord = 60000;
      p.yCoord = 60000;
    }
    map.iStat = 0;
    map.DisplayOptions.iZoom = 10;
    map.DisplayOptions.xOffset = 1000;
    map.DisplayOptions.yOffset = 1000;
  }

  PLANET& place(int id, std::uint16_t X, std::uint16_t Y, const std::string& name = "Alpha",
                unsigned align = 0) {
    PLANET& p = map.game.hPlanets[static_cast<std::size_t>(id - 1)];
    p.xCoord = X;
    p.yCoord = Y;
    p.bUnplaced = 0;
    p.uiAlign = static_cast<std::uint16_t>(align);
    setCString(p.szPlanetName, name);
    return p;
  }

  PLANETDATA& data(int id) {
    PLANETDATA& d = map.game.hPlanetData[static_cast<std::size_t>(map.game.iNumPlanetData++)];
    d = PLANETDATA{};
    d.wID = static_cast<std::uint16_t>(id);
    return d;
  }

  SHIPDATA& ship(int id, int race, std::uint16_t X, std::uint16_t Y, std::int16_t xDis = 0,
                 std::int16_t yDis = 0) {
    SHIPDATA& s = AddShip(map.game, ShipAt(id, race, X, Y));
    s.xDis = xDis;
    s.yDis = yDis;
    return s;
  }

  // Draws with the map's own view; characters are 100 twips wide, lines 200 high.
  RecordingCanvas draw(std::uint32_t wMaxX = 20000, std::uint32_t wMaxY = 20000) const {
    RecordingCanvas canvas;
    XYMap(canvas, map, map.DisplayOptions, wMaxX, wMaxY);
    return canvas;
  }
};

// The logical point of a map point in the fixture's view.
inline Point At(const StarMap& map, std::int32_t X, std::int32_t Y) {
  return MapToLogical(map.DisplayOptions, X, Y);
}

// The pen colour in force when each polyline was drawn.
struct PenLine {
  PenStyle style;
  Color color;
  std::vector<Point> points;
};
inline std::vector<PenLine> LinesWithPens(const RecordingCanvas& c) {
  std::vector<PenLine> lines;
  RecordingCanvas::SetPen pen{PenStyle::Solid, 0};
  for (const auto& op : c.ops) {
    if (const auto* p = std::get_if<RecordingCanvas::SetPen>(&op)) pen = *p;
    if (const auto* l = std::get_if<RecordingCanvas::Polyline>(&op))
      lines.push_back({pen.style, pen.color, l->points});
  }
  return lines;
}

// Each ellipse with the pen and brush in force when it was drawn.
struct PaintedEllipse {
  RecordingCanvas::Ellipse box;
  Color pen;
  std::optional<Color> brush;
};
inline std::vector<PaintedEllipse> EllipsesWithColors(const RecordingCanvas& c) {
  std::vector<PaintedEllipse> found;
  Color pen = 0;
  std::optional<Color> brush;
  for (const auto& op : c.ops) {
    if (const auto* p = std::get_if<RecordingCanvas::SetPen>(&op)) pen = p->color;
    if (const auto* b = std::get_if<RecordingCanvas::SetBrush>(&op)) brush = b->fill;
    if (const auto* e = std::get_if<RecordingCanvas::Ellipse>(&op))
      found.push_back({*e, pen, brush});
  }
  return found;
}

// Each text with the alignment in force when it was drawn.
struct AlignedText {
  std::string text;
  Point at;
  unsigned align;
};
inline std::vector<AlignedText> TextsWithAlign(const RecordingCanvas& c) {
  std::vector<AlignedText> found;
  unsigned align = 0;
  for (const auto& op : c.ops) {
    if (const auto* a = std::get_if<RecordingCanvas::SetTextAlign>(&op)) align = a->flags;
    if (const auto* t = std::get_if<RecordingCanvas::TextOut>(&op))
      found.push_back({t->text, t->at, align});
  }
  return found;
}

}  // namespace vt::test
