// Recording, comparing and replaying the operations of one frame of the map.
#include "starmap/map_display_list.h"

#include <algorithm>
#include <functional>

namespace vt {

namespace {

// Combines numbers into one 64-bit hash, a word at a time.
class Hasher {
 public:
  // The multiplication spreads low bits upwards only, so the shift folds the upper half back down;
  // without it a value set only above bit 31, such as a packed pen style, would never reach the
  // low bits of the hash. Each step depends on the one before, so x and y swapped give a different
  // sequence.
  void add(std::int64_t value) {
    std::uint64_t v = static_cast<std::uint64_t>(value) * 0x9e3779b97f4a7c15ull;
    v ^= v >> 32;
    h_ = (h_ ^ v) * 0x100000001b3ull;
  }
  // The standard library promises the same text hash only within one run of the program, so these
  // hashes must not be stored for a later one.
  void add(std::string_view text) { add(static_cast<std::int64_t>(std::hash<std::string_view>{}(text))); }
  void add(const DrawState& s) {
    add(static_cast<std::int64_t>(s.penStyle) << 32 | s.penColor);
    add(std::int64_t{s.brush} << 32 | s.brushColor);
    add(std::int64_t{s.textColor} << 32 | s.textAlign);
    // The font goes in as its TextMeasure number, so hashes can only be compared between lists
    // that share one.
    add(s.font);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Adds in 64 bits, so a shift near the 32-bit limit cannot wrap round: 2147483647 moved by 10
// gives 2147483657, which equals no recorded coordinate.
std::int64_t Moved(std::int32_t coordinate, std::int32_t by) {
  return std::int64_t{coordinate} + by;
}

// The state that matters to an operation of this kind: a text does not care for the pen,
// a line not for the brush or the font.
DrawState Relevant(DrawKind kind, DrawState s) {
  // Blanking the unused fields lets operations that look alike compare equal whatever was set
  // before them: a text recorded after a red pen matches the same text after a blue one.
  if (kind == DrawKind::Text) {
    s.penStyle = PenStyle::Solid;
    s.penColor = 0;
    s.brush = false;
    s.brushColor = 0;
  } else {
    s.textColor = 0;
    s.textAlign = 0;
    s.font = 0;
    if (kind == DrawKind::Polyline || !s.brush) {
      s.brush = false;
      s.brushColor = 0;
    }
  }
  return s;
}

}  // namespace

void TextMeasure::setDevice(Canvas& device) {
  device_ = &device;
  // No font number is -1, so the next measurement sets its font on the new canvas. Font numbers
  // and known extents stay, which keeps the numbers in recorded operations valid.
  deviceFont_ = -1;
}

// The number is the font's index in fonts_. Fonts are never removed and extents_ grows in step, so
// a number stays valid and has its own table of extents.
int TextMeasure::fontId(const FontSpec& font) {
  const auto found = std::find(fonts_.begin(), fonts_.end(), font);
  if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
  fonts_.push_back(font);
  extents_.emplace_back();
  return static_cast<int>(fonts_.size() - 1);
}

Size TextMeasure::extent(int fontId, std::string_view text) {
  auto& known = extents_[static_cast<std::size_t>(fontId)];
  const std::string key(text);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Only a text not yet known reaches the device, and its font is set only when it differs from
  // the one last set here.
  if (deviceFont_ != fontId) {
    device_->setFont(font(fontId));
    deviceFont_ = fontId;
  }
  const Size size = device_->textExtent(text);
  known.emplace(key, size);
  return size;
}

MapDisplayList::MapDisplayList(TextMeasure& measure) : measure_(measure) {
  // A fresh drawing surface starts in the default font, as QtCanvas does.
  state_.font = measure_.fontId(FontSpec{});
}

// The setters change only the current state; each operation copies the relevant part when it is
// recorded.
void MapDisplayList::setPen(PenStyle style, Color color) {
  state_.penStyle = style;
  state_.penColor = color;
}

void MapDisplayList::setBrush(std::optional<Color> fill) {
  // No fill is kept as false with colour 0, and draw turns it back into an empty optional.
  state_.brush = fill.has_value();
  state_.brushColor = fill.value_or(0);
}

void MapDisplayList::setTextColor(Color color) { state_.textColor = color; }
void MapDisplayList::setTextAlign(unsigned flags) { state_.textAlign = flags; }
void MapDisplayList::setFont(const FontSpec& font) { state_.font = measure_.fontId(font); }

Size MapDisplayList::textExtent(std::string_view text) {
  return measure_.extent(state_.font, text);
}

void MapDisplayList::textOut(Point at, std::string_view text) {
  if (text.empty()) return;
  // The text's box where its alignment puts it at the anchor (the bits as QtCanvas reads
  // them), with a further height on every side for the overhang of slanted glyphs.
  const Size size = measure_.extent(state_.font, text);
  const std::int64_t w = size.cx, h = size.cy;
  const unsigned align = state_.textAlign;
  std::int64_t left = at.x;
  // TA_CENTER contains the TA_RIGHT bit, as TA_BASELINE contains TA_BOTTOM, so the full mask is
  // tested first. The extra unit covers odd widths: anchor 100 and width 7 give 96 to 104.
  if ((align & TA_CENTER) == TA_CENTER) left -= w / 2 + 1;
  else if (align & TA_RIGHT) left -= w;
  std::int64_t bottom = std::int64_t{at.y} - h, top = at.y;  // TA_TOP: it hangs below the anchor
  // Glyphs reach both above and below a baseline, so the box takes a full height on either side.
  if ((align & TA_BASELINE) == TA_BASELINE) top = std::int64_t{at.y} + h;
  else if (align & TA_BOTTOM) bottom = at.y, top = std::int64_t{at.y} + h;
  // The start index must be taken before the characters are appended. For a left, top aligned text
  // at (5000, 3000), 1000 wide and 200 high, the bounds are left 4800, bottom 2600, right 6201,
  // top 3200.
  DrawOp op{DrawKind::Text, Relevant(DrawKind::Text, state_), {at.x, at.y, 0, 0},
            static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(text.size()),
            {left - h, bottom - h, left + w + 1 + h, top + h}};
  chars_.append(text);
  ops_.push_back(op);
}

void MapDisplayList::ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
  // The corners are kept in the order given for replay; only the bounds are sorted.
  DrawOp op{DrawKind::Ellipse, Relevant(DrawKind::Ellipse, state_), {left, top, right, bottom},
            0, 0,
            {std::min(left, right), std::min(top, bottom), std::max(left, right),
             std::max(top, bottom)}};
  ops_.push_back(op);
}

void MapDisplayList::polygon(std::span<const Point> points) {
  // addShape reads the first point to start its box, so it must not get an empty span.
  if (!points.empty()) addShape(DrawKind::Polygon, points);
}

void MapDisplayList::polyline(std::span<const Point> points) {
  if (points.size() >= 2) addShape(DrawKind::Polyline, points);
}

void MapDisplayList::addShape(DrawKind kind, std::span<const Point> points) {
  LogicalBox b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    b.left = std::min<std::int64_t>(b.left, p.x);
    b.right = std::max<std::int64_t>(b.right, p.x);
    b.bottom = std::min<std::int64_t>(b.bottom, p.y);
    b.top = std::max<std::int64_t>(b.top, p.y);
  }
  // Operations hold an index and a count rather than pointers, because points_ may move its
  // storage as it grows. The index is read before the points are added.
  ops_.push_back({kind, Relevant(kind, state_), {0, 0, 0, 0},
                  static_cast<std::uint32_t>(points_.size()),
                  static_cast<std::uint32_t>(points.size()), b});
  points_.insert(points_.end(), points.begin(), points.end());
}

// The span looks into points_, so recording another shape may invalidate it; text() has the same
// limit with chars_.
std::span<const Point> MapDisplayList::points(const DrawOp& op) const {
  return std::span<const Point>(points_).subspan(op.first, op.count);
}

std::string_view MapDisplayList::text(const DrawOp& op) const {
  return std::string_view(chars_).substr(op.first, op.count);
}

// Sets only what the kind uses, so other settings on the target keep their earlier values.
// lastFont must belong to this one target and start again at -1 if its font is changed elsewhere.
void MapDisplayList::draw(const DrawOp& op, Canvas& target, int& lastFont) const {
  const DrawState& s = op.state;
  switch (op.kind) {
    case DrawKind::Text:
      if (s.font != lastFont) {
        target.setFont(measure_.font(s.font));
        lastFont = s.font;
      }
      target.setTextColor(s.textColor);
      target.setTextAlign(s.textAlign);
      target.textOut({op.box[0], op.box[1]}, text(op));
      return;
    case DrawKind::Ellipse:
    case DrawKind::Polygon:
      target.setPen(s.penStyle, s.penColor);
      target.setBrush(s.brush ? std::optional<Color>(s.brushColor) : std::nullopt);
      if (op.kind == DrawKind::Ellipse) target.ellipse(op.box[0], op.box[1], op.box[2], op.box[3]);
      else target.polygon(points(op));
      return;
    case DrawKind::Polyline:
      target.setPen(s.penStyle, s.penColor);
      target.polyline(points(op));
      return;
  }
}

// An operation at x 100 with shift 50 hashes like one at x 150 with no shift. Different drawings
// can still share a hash, so a match needs sameDrawing to confirm it.
std::uint64_t MapDisplayList::hash(const DrawOp& op, Point shift) const {
  Hasher h;
  h.add(static_cast<std::int64_t>(op.kind));
  h.add(op.state);
  switch (op.kind) {
    case DrawKind::Text:
      h.add(Moved(op.box[0], shift.x));
      h.add(Moved(op.box[1], shift.y));
      h.add(text(op));
      break;
    case DrawKind::Ellipse:
      h.add(Moved(op.box[0], shift.x));
      h.add(Moved(op.box[1], shift.y));
      h.add(Moved(op.box[2], shift.x));
      h.add(Moved(op.box[3], shift.y));
      break;
    case DrawKind::Polygon:
    case DrawKind::Polyline:
      for (const Point& p : points(op)) {
        h.add(Moved(p.x, shift.x));
        h.add(Moved(p.y, shift.y));
      }
      break;
  }
  return h.value();
}

// Only op is moved; otherOp is taken where it stands. Indexes and bounds are not compared, since
// the same drawing may lie elsewhere in the other list's storage.
bool MapDisplayList::sameDrawing(const DrawOp& op, Point shift, const MapDisplayList& other,
                                 const DrawOp& otherOp) const {
  if (op.kind != otherOp.kind || !(op.state == otherOp.state)) return false;
  // Font numbers are only comparable between lists that share their TextMeasure.
  if (&measure_ != &other.measure_) return false;
  switch (op.kind) {
    case DrawKind::Text:
      return Moved(op.box[0], shift.x) == otherOp.box[0] && Moved(op.box[1], shift.y) == otherOp.box[1] &&
             text(op) == other.text(otherOp);
    case DrawKind::Ellipse:
      return Moved(op.box[0], shift.x) == otherOp.box[0] && Moved(op.box[1], shift.y) == otherOp.box[1] &&
             Moved(op.box[2], shift.x) == otherOp.box[2] && Moved(op.box[3], shift.y) == otherOp.box[3];
    case DrawKind::Polygon:
    case DrawKind::Polyline: {
      const auto a = points(op);
      const auto b = other.points(otherOp);
      // Equal counts keep the loop within b. Points are compared in order, so the same polygon
      // begun at another corner counts as different.
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (Moved(a[i].x, shift.x) != b[i].x || Moved(a[i].y, shift.y) != b[i].y) return false;
      return true;
    }
  }
  return false;
}

}  // namespace vt
