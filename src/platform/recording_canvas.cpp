// Replaying a recording onto another canvas.
#include "platform/recording_canvas.h"

namespace vt {

// Goes through the recorded operations from first to last and makes the matching call on the
// target for each, so every drawing call meets the same pen, brush and font settings as when it
// was recorded.
void RecordingCanvas::replay(Canvas& target) const {
  for (const Op& op : ops) {
    std::visit(
        [&target](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          // The final branch stands for Polyline; a new kind of Op needs its own branch before it.
          if constexpr (std::is_same_v<T, SetPen>) target.setPen(o.style, o.color);
          else if constexpr (std::is_same_v<T, SetBrush>) target.setBrush(o.fill);
          else if constexpr (std::is_same_v<T, SetTextColor>) target.setTextColor(o.color);
          else if constexpr (std::is_same_v<T, SetTextAlign>) target.setTextAlign(o.flags);
          else if constexpr (std::is_same_v<T, SetFont>) target.setFont(o.font);
          else if constexpr (std::is_same_v<T, TextOut>) target.textOut(o.at, o.text);
          else if constexpr (std::is_same_v<T, Ellipse>) target.ellipse(o.left, o.top, o.right, o.bottom);
          else if constexpr (std::is_same_v<T, Polygon>) target.polygon(o.points);
          else target.polyline(o.points);
        },
        op);
  }
}

}  // namespace vt
