// Recording into the map script's display list and replaying it.
#include "starmap/script_drawing.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace vt {

namespace {

// Equal vectors of plain records; the bytes decide at once where they agree, padding
// included, as in a copy.
template <typename T>
bool SameRecords(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  if (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0) return true;
  return std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

std::uint64_t ScriptDrawing::NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool operator==(const ScriptDrawing& a, const ScriptDrawing& b) {
  // The sizes stand guard against a recording moved from, which keeps its revision.
  const bool sameSizes = a.ops_.size() == b.ops_.size() && a.points_.size() == b.points_.size() &&
                         a.chars_.size() == b.chars_.size() && a.fonts_.size() == b.fonts_.size();
  if (!sameSizes) return false;
  if (a.revision_ == b.revision_) return true;
  return SameRecords(a.ops_, b.ops_) && SameRecords(a.points_, b.points_) && a.chars_ == b.chars_ &&
         a.fonts_ == b.fonts_;
}

void ScriptDrawing::clear() {
  revision_ = NextRevision();
  ops_.clear();
  points_.clear();
  chars_.clear();
  fonts_.clear();
}

void ScriptDrawing::setFont(const FontSpec& font) {
  // Scripts tend to name the same font again and again: it is kept once for a run of them.
  if (fonts_.empty() || fonts_.back() != font) fonts_.push_back(font);
  add({Kind::Font, PenStyle::Null, static_cast<std::uint32_t>(fonts_.size() - 1), 0, 0});
}

void ScriptDrawing::textOut(Point at, std::string_view text) {
  add({Kind::Text, PenStyle::Null, static_cast<std::uint32_t>(chars_.size()), pointCount(),
                  static_cast<std::uint32_t>(text.size())});
  points_.push_back(at);
  chars_.append(text);
}

void ScriptDrawing::ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const Point corners[] = {{left, top}, {right, bottom}};
  addShape(Kind::Ellipse, corners);
}

void ScriptDrawing::addShape(Kind kind, std::span<const Point> points) {
  add({kind, PenStyle::Null, 0, pointCount(), static_cast<std::uint32_t>(points.size())});
  points_.insert(points_.end(), points.begin(), points.end());
}

void ScriptDrawing::replay(Canvas& target) const {
  for (const Op& op : ops_) {
    switch (op.kind) {
      case Kind::Pen: target.setPen(op.style, op.value); break;
      case Kind::Brush:
      // The kind, not the value, tells a hollow brush from one filled with colour 0.
      case Kind::HollowBrush: target.setBrush(fill(op)); break;
      case Kind::TextColor: target.setTextColor(op.value); break;
      case Kind::TextAlign: target.setTextAlign(op.value); break;
      case Kind::Font: target.setFont(font(op)); break;
      case Kind::Text: target.textOut(anchor(op), text(op)); break;
      case Kind::Ellipse: {
        const std::span<const Point> box = points(op);
        target.ellipse(box[0].x, box[0].y, box[1].x, box[1].y);
        break;
      }
      case Kind::Polygon: target.polygon(points(op)); break;
      case Kind::Polyline: target.polyline(points(op)); break;
    }
  }
}

}  // namespace vt
