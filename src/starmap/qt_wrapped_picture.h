// A picture of a frame that a scroll does not move: the frame's origin moves within it and
// the frame's pixels wrap around its edges, so that a scroll costs nothing but the pixels
// drawn anew.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace vt {

class WrappedPicture {
 public:
  WrappedPicture() = default;
  // A picture of a frame of this size, its pixels undefined until put.
  explicit WrappedPicture(QSize size);

  bool isNull() const { return pixels_.empty(); }
  // The frame moves left by shift.x() pixels and down by shift.y(): its new pixel (x, y)
  // is its old (x + shift.x(), y - shift.y()).
  void scroll(QPoint shift);
  // Copies the frame's rectangle r into the picture from 32-bit pixels laid out as the
  // frame: pixel (x, y) at frame + y * stride + x * 4; take copies it back.
  void put(QRect r, const uchar* frame, qsizetype stride);
  void take(QRect r, uchar* frame, qsizetype stride) const;

 private:
  // Calls copy(stored, frame pixel, count) for each run of r's pixels stored side by side.
  template <typename Copy>
  void runs(QRect r, Copy copy) const;

  int width_ = 0, height_ = 0;
  // Where the frame's pixel (0, 0) is stored.
  int originX_ = 0, originY_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace vt
