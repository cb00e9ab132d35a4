// The map script's drawing as the kept map frame holds it: recorded once for a script, map
// font, zoom and screen, and moved with the view, so that a repaint or a scroll does not
// replay the script.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "starmap/map_display_list.h"
#include "starmap/star_map.h"

namespace vt {

class ScriptLayer {
 public:
  // Brings the layer up to the map's script and view. False when it cannot serve the view:
  // a point of the script maps beyond the range the replay draws there, so that what is
  // drawn depends on the view, or the script is not shown. recorded tells whether the layer
  // was recorded anew (its drawing may have changed anywhere).
  bool update(const StarMap& map, const DISPLAY_OPTIONS& view, TextMeasure& measure,
              bool& recorded);
  // Forgets the recording.
  void clear();

  const MapDisplayList& list() const { return *list_; }
  // Logical units from where the operations were recorded to where the view shows them.
  Point shift() const { return shift_; }
  // The operations whose bounds, moved by shift(), may meet box (logical units in the
  // view), in drawing order.
  void find(const LogicalBox& box, std::vector<std::uint32_t>& out) const;
  // The operations at least extent logical units across or up whose bounds, moved by
  // shift(), reach into the band from..to of x (across) or of y, in drawing order.
  void crossing(bool across, std::int64_t from, std::int64_t to, std::int64_t extent,
                std::vector<std::uint32_t>& out) const;
  // Draws these operations where the view shows them; lastFont as MapDisplayList::draw
  // takes it (the layer shares the frame's fonts).
  void draw(const std::vector<std::uint32_t>& ops, Canvas& target, int& lastFont) const;

 private:
  void record(const StarMap& map, const DISPLAY_OPTIONS& view, TextMeasure& measure);
  void index();
  // The extent of an operation: how far its bounds reach across or up, whichever is more.
  std::int64_t extent(std::uint32_t op) const;
  // Whether every point of the script maps into the range the replay draws, in this view.
  bool fits(const DISPLAY_OPTIONS& view) const;

  // What the recording was made from.
  ScriptDrawing script_;
  FontSpec font_;
  int zoom_ = 0;
  std::int32_t xOffset_ = 0;
  std::int32_t yOffset_ = 0;
  const TextMeasure* measure_ = nullptr;
  // The map points the script's operations reach (16-bit, as the replay maps them).
  std::int64_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;

  std::optional<MapDisplayList> list_;
  Point shift_{0, 0};
  // The operations filed under the square cells of the recorded coordinates their bounds
  // touch; those that touch many cells are kept apart and always found.
  std::int64_t cellSize_ = 1;
  std::int64_t left_ = 0, bottom_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  // The operations filed under the strips of one axis of the recorded coordinates their
  // bounds span, each strip's the largest first; those that span many strips are kept
  // apart, the largest first, and always found.
  struct Strips {
    std::int64_t origin = 0, width = 1;
    std::vector<std::vector<std::uint32_t>> strips;
    std::vector<std::uint32_t> wide;
  };
  Strips byX_, byY_;
};

}  // namespace vt
