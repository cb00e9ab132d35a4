// The kept picture a scroll does not move: frame pixels stored around its edges.
#include "starmap/qt_wrapped_picture.h"

#include <algorithm>
#include <cstring>

namespace vt {

// A size with a zero side stores no pixels, and isNull then reports it.
WrappedPicture::WrappedPicture(QSize size)
    : width_(size.width()),
      height_(size.height()),
      pixels_(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height())) {}

void WrappedPicture::scroll(QPoint shift) {
  // An empty picture has no width or height to take the remainders below by.
  if (isNull()) return;
  // The remainder of a negative number is negative in C++, so the width is added before the second
  // one: with width 100 and origin 10, a shift of -30 gives -20, then 80.
  originX_ = ((originX_ + shift.x()) % width_ + width_) % width_;
  originY_ = ((originY_ - shift.y()) % height_ + height_) % height_;
}

template <typename Copy>
void WrappedPicture::runs(QRect r, Copy copy) const {
  r = r.intersected(QRect(0, 0, width_, height_));
  if (r.isEmpty()) return;
  const int x = (r.left() + originX_) % width_;
  // A row that passes the right edge of the storage goes on at its start: with width 100, 30
  // pixels stored from x = 90 make a run of 10 and one of 20.
  const int first = std::min(r.width(), width_ - x);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const std::size_t row = static_cast<std::size_t>((y + originY_) % height_) * static_cast<std::size_t>(width_);
    copy(row + static_cast<std::size_t>(x), QPoint(r.left(), y), first);
    if (first < r.width()) copy(row, QPoint(r.left() + first, y), r.width() - first);
  }
}

void WrappedPicture::put(QRect r, const uchar* frame, qsizetype stride) {
  runs(r, [&](std::size_t stored, QPoint at, int count) {
    std::memcpy(pixels_.data() + stored, frame + at.y() * stride + at.x() * 4, static_cast<std::size_t>(count) * 4);
  });
}

void WrappedPicture::take(QRect r, uchar* frame, qsizetype stride) const {
  runs(r, [&](std::size_t stored, QPoint at, int count) {
    std::memcpy(frame + at.y() * stride + at.x() * 4, pixels_.data() + stored, static_cast<std::size_t>(count) * 4);
  });
}

}  // namespace vt
