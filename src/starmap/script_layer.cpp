// The map script's drawing kept by the map frame: recorded once, moved with the view.
#include "starmap/script_layer.h"

#include <algorithm>
#include <cstdlib>

#include "starmap/xymap.h"

namespace vt {

namespace {

// The replay draws no operation with a mapped coordinate of this magnitude or more.
constexpr std::int64_t kReplayLimit = 32767;
// Index cells are at least this many twips wide, and there are at most this many across
// and up; an operation touching more cells than kWideCells is kept apart.
constexpr std::int64_t kMinCell = 1024;
constexpr std::int64_t kMaxCells = 256;
constexpr std::int64_t kWideCells = 16;
// Strips are at least this many twips wide, and there are at most this many along an
// axis; an operation spanning more than kWideStrips is kept apart.
constexpr std::int64_t kMinStrip = 256;
constexpr std::int64_t kMaxStrips = 4096;
constexpr std::int64_t kWideStrips = 16;

// A canvas that moves what is drawn on it by a shift before passing it on.
class ShiftedCanvas final : public Canvas {
 public:
  ShiftedCanvas(Canvas& target, Point shift) : target_(target), shift_(shift) {}

  void setPen(PenStyle style, Color color) override { target_.setPen(style, color); }
  void setBrush(std::optional<Color> fill) override { target_.setBrush(fill); }
  void setTextColor(Color color) override { target_.setTextColor(color); }
  void setTextAlign(unsigned flags) override { target_.setTextAlign(flags); }
  void setFont(const FontSpec& font) override { target_.setFont(font); }
  void textOut(Point at, std::string_view text) override { target_.textOut(moved(at), text); }
  Size textExtent(std::string_view text) override { return target_.textExtent(text); }
  void ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override {
    target_.ellipse(left + shift_.x, top + shift_.y, right + shift_.x, bottom + shift_.y);
  }
  void polygon(std::span<const Point> points) override { target_.polygon(moved(points)); }
  void polyline(std::span<const Point> points) override { target_.polyline(moved(points)); }

 private:
  Point moved(Point p) const { return {p.x + shift_.x, p.y + shift_.y}; }
  // The returned span views moved_, so it holds only until the next call; the vector stays between
  // calls to reuse its memory.
  std::span<const Point> moved(std::span<const Point> points) {
    moved_.clear();
    for (const Point& p : points) moved_.push_back(moved(p));
    return moved_;
  }

  Canvas& target_;
  Point shift_;
  std::vector<Point> moved_;
};

}  // namespace

// script_ and the recorded font and zoom stay as they were: without list_, update takes nothing as
// unchanged and starts anew.
void ScriptLayer::clear() {
  list_.reset();
  measure_ = nullptr;
  cells_.clear();
  wide_.clear();
  byX_ = {};
  byY_ = {};
}

// The mapping is linear, so testing the outermost points covers those between them. At zoom 10 and
// offset 1000, x = 4276 maps to 32760 and fits, while 4277 maps to 32770 and does not.
bool ScriptLayer::fits(const DISPLAY_OPTIONS& view) const {
  auto inRange = [&](std::int64_t from, std::int64_t to, std::int64_t offset) {
    return std::abs(view.iZoom * (from - offset)) < kReplayLimit &&
           std::abs(view.iZoom * (to - offset)) < kReplayLimit;
  };
  return inRange(minX_, maxX_, view.xOffset) && inRange(minY_, maxY_, view.yOffset);
}

// Returns whether the layer can stand for the script in this view; find, crossing and draw rely on
// the list and shift_ set here, so they are for use after a true result. When recorded comes back
// true the list is new, and operation numbers found earlier no longer apply.
bool ScriptLayer::update(const StarMap& map, const DISPLAY_OPTIONS& view, TextMeasure& measure,
                         bool& recorded) {
  recorded = false;
  if (!(map.iStat & kStatScript) || map.script.empty()) {
    clear();
    return false;
  }
  // The offsets are not compared, since a moved view needs only another shift_. The measure is
  // compared by address alone.
  const bool same = list_ && measure_ == &measure && zoom_ == view.iZoom &&
                    font_ == map.mapFont && script_ == map.script;
  if (!same) {
    clear();
    script_ = map.script;
    // The map points the script reaches, as the replay takes them: 16 bits.
    bool any = false;
    auto reach = [&](Point p) {
      // A coordinate of -1 counts as 65535 here, and one of 65537 as 1.
      const std::int64_t x = static_cast<std::uint16_t>(p.x), y = static_cast<std::uint16_t>(p.y);
      minX_ = any ? std::min(minX_, x) : x;
      maxX_ = any ? std::max(maxX_, x) : x;
      minY_ = any ? std::min(minY_, y) : y;
      maxY_ = any ? std::max(maxY_, y) : y;
      any = true;
    };
    for (const ScriptDrawing::Op& op : script_.ops()) {
      using Kind = ScriptDrawing::Kind;
      if (op.kind == Kind::Text) reach(script_.anchor(op));
      if (op.kind == Kind::Ellipse || op.kind == Kind::Polygon || op.kind == Kind::Polyline)
        for (const Point& p : script_.points(op)) reach(p);
    }
    if (!any) minX_ = maxX_ = minY_ = maxY_ = view.xOffset;
  }
  // Where a point leaves the range, what the replay leaves out depends on the view.
  if (!fits(view)) return false;
  // Recording waits until the fit is known, so that the range leaves no operation out of the list.
  // When a changed script does not fit, list_ stays empty and the next call works out its reach
  // again; an unchanged one keeps its list for a later view that fits.
  if (!same) {
    record(map, view, measure);
    recorded = true;
  }
  // A point p was recorded at zoom * (p - recorded offset) and now belongs at zoom * (p - view
  // offset); the difference is the same for every point. Recorded at offset 1000 and seen from
  // 1005 at zoom 10, the drawing moves by -50. Right after recording the shift is zero.
  shift_ = {static_cast<std::int32_t>(std::int64_t{view.iZoom} * (xOffset_ - std::int64_t{view.xOffset})),
            static_cast<std::int32_t>(std::int64_t{view.iZoom} * (yOffset_ - std::int64_t{view.yOffset}))};
  return true;
}

void ScriptLayer::record(const StarMap& map, const DISPLAY_OPTIONS& view, TextMeasure& measure) {
  list_.emplace(measure);
  // As XYMap plays it: in the map font, every operation, since the view may move anywhere
  // the layer fits.
  list_->setFont(map.mapFont);
  PlayScript(*list_, script_, view);
  font_ = map.mapFont;
  zoom_ = view.iZoom;
  xOffset_ = view.xOffset;
  yOffset_ = view.yOffset;
  measure_ = &measure;
  index();
}

std::int64_t ScriptLayer::extent(std::uint32_t op) const {
  const LogicalBox& b = list_->ops()[op].bounds;
  return std::max(b.right - b.left, b.top - b.bottom);
}

// Files the operations twice: in square cells for find, which looks up a box, and in strips along
// each axis for crossing, which looks for large operations in a band. Both store positions in
// list_, so they must be rebuilt whenever it is.
void ScriptLayer::index() {
  const auto& ops = list_->ops();
  cells_.clear();
  wide_.clear();
  byX_ = {};
  byY_ = {};
  if (ops.empty()) {
    columns_ = rows_ = 0;
    return;
  }
  LogicalBox all = ops.front().bounds;
  for (const DrawOp& op : ops) {
    all.left = std::min(all.left, op.bounds.left);
    all.bottom = std::min(all.bottom, op.bounds.bottom);
    all.right = std::max(all.right, op.bounds.right);
    all.top = std::max(all.top, op.bounds.top);
  }
  // Each axis's strips take the operations the largest first, so that a search for large
  // ones stops at the first smaller one.
  std::vector<std::uint32_t> bySize(ops.size());
  for (std::uint32_t i = 0; i < ops.size(); ++i) bySize[i] = i;
  std::stable_sort(bySize.begin(), bySize.end(), [&](std::uint32_t a, std::uint32_t b) { return extent(a) > extent(b); });
  auto file = [&](Strips& axis, std::int64_t from, std::int64_t to, auto low, auto high) {
    axis.origin = from;
    // The added 1 keeps the count within kMaxStrips: with from and to 2000000 apart, the width is
    // 489 and there are 4090 strips.
    axis.width = std::max(kMinStrip, (to - from + 1) / kMaxStrips + 1);
    axis.strips.resize(static_cast<std::size_t>((to - from) / axis.width + 1));
    for (const std::uint32_t i : bySize) {
      const std::int64_t first = (low(ops[i].bounds) - from) / axis.width;
      const std::int64_t last = (high(ops[i].bounds) - from) / axis.width;
      if (last - first >= kWideStrips) {
        axis.wide.push_back(i);
        continue;
      }
      for (std::int64_t k = first; k <= last; ++k) axis.strips[static_cast<std::size_t>(k)].push_back(i);
    }
  };
  file(byX_, all.left, all.right, [](const LogicalBox& b) { return b.left; }, [](const LogicalBox& b) { return b.right; });
  file(byY_, all.bottom, all.top, [](const LogicalBox& b) { return b.bottom; }, [](const LogicalBox& b) { return b.top; });
  const std::int64_t span = std::max(all.right - all.left, all.top - all.bottom) + 1;
  // The added 1 works as for the strips: a span of 600000 gives cells of 2344 and at most 256 of
  // them along an axis.
  cellSize_ = std::max(kMinCell, span / kMaxCells + 1);
  left_ = all.left;
  bottom_ = all.bottom;
  columns_ = static_cast<int>((all.right - all.left) / cellSize_ + 1);
  rows_ = static_cast<int>((all.top - all.bottom) / cellSize_ + 1);
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  for (std::uint32_t i = 0; i < ops.size(); ++i) {
    const LogicalBox& b = ops[i].bounds;
    const std::int64_t x0 = (b.left - left_) / cellSize_, x1 = (b.right - left_) / cellSize_;
    const std::int64_t y0 = (b.bottom - bottom_) / cellSize_, y1 = (b.top - bottom_) / cellSize_;
    // An operation over 6 by 3 cells would make 18 entries and goes to wide_ instead, which every
    // find returns; one over 4 by 4 still goes into the cells.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kWideCells) {
      wide_.push_back(i);
      continue;
    }
    for (std::int64_t y = y0; y <= y1; ++y)
      for (std::int64_t x = x0; x <= x1; ++x) cells_[static_cast<std::size_t>(y * columns_ + x)].push_back(i);
  }
}

// Gives candidates rather than exact hits: all of wide_, and whatever shares a cell with the box,
// even if its bounds miss it.
void ScriptLayer::find(const LogicalBox& box, std::vector<std::uint32_t>& out) const {
  out.assign(wide_.begin(), wide_.end());
  auto cell = [this](std::int64_t v, std::int64_t origin, int count) {
    return std::clamp<std::int64_t>((v - origin) / cellSize_, 0, count - 1);
  };
  // The box in the recorded coordinates.
  const std::int64_t left = box.left - shift_.x, right = box.right - shift_.x;
  const std::int64_t bottom = box.bottom - shift_.y, top = box.top - shift_.y;
  // A box beside the grid is turned away here, since clamping would move it to the cells on the
  // edge. An empty grid must not reach clamp either, whose upper limit would be -1.
  if (columns_ > 0 && right >= left_ && top >= bottom_ && left < left_ + columns_ * cellSize_ &&
      bottom < bottom_ + rows_ * cellSize_) {
    for (std::int64_t y = cell(bottom, bottom_, rows_); y <= cell(top, bottom_, rows_); ++y)
      for (std::int64_t x = cell(left, left_, columns_); x <= cell(right, left_, columns_); ++x) {
        const auto& found = cells_[static_cast<std::size_t>(y * columns_ + x)];
        out.insert(out.end(), found.begin(), found.end());
      }
  }
  // An operation filed in several cells turns up once for each. Rising numbers are also the order
  // of recording, which draw needs for later operations to cover earlier ones.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Finds the operations whose bounds meet the band, both ends included, and whose longer side is no
// shorter than least; across takes the band along x, otherwise it lies along y. Unlike find, it
// tests the bounds themselves.
void ScriptLayer::crossing(bool across, std::int64_t from, std::int64_t to, std::int64_t least,
                           std::vector<std::uint32_t>& out) const {
  out.clear();
  const Strips& axis = across ? byX_ : byY_;
  if (axis.strips.empty()) return;
  // The band in the recorded coordinates.
  const std::int64_t shift = across ? shift_.x : shift_.y;
  from -= shift;
  to -= shift;
  const auto& ops = list_->ops();
  auto reaches = [&](std::uint32_t i) {
    const LogicalBox& b = ops[i].bounds;
    return across ? b.left <= to && b.right >= from : b.bottom <= to && b.top >= from;
  };
  auto take = [&](const std::vector<std::uint32_t>& found) {
    for (const std::uint32_t i : found) {
      // The vectors run from large to small, axis.wide included, so the rest of this one is too
      // small as well.
      if (extent(i) < least) break;
      if (reaches(i)) out.push_back(i);
    }
  };
  take(axis.wide);
  if (to >= axis.origin) {
    const auto count = static_cast<std::int64_t>(axis.strips.size());
    const std::int64_t first = std::max<std::int64_t>(0, (from - axis.origin) / axis.width);
    const std::int64_t last = std::min(count - 1, (to - axis.origin) / axis.width);
    for (std::int64_t k = first; k <= last; ++k) take(axis.strips[static_cast<std::size_t>(k)]);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Draws in the order given, by numbers from find or crossing. The shift is added on the way to the
// target, so a scroll leaves the list unchanged.
void ScriptLayer::draw(const std::vector<std::uint32_t>& ops, Canvas& target, int& lastFont) const {
  ShiftedCanvas shifted(target, shift_);
  const auto& all = list_->ops();
  for (const std::uint32_t i : ops) list_->draw(all[i], shifted, lastFont);
}

}  // namespace vt
