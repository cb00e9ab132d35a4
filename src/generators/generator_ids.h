// The control ids of the generator dialogs' templates "SpiralDlgBox", "EllipseDlgBox",
// "RectDlgBox" and "BarDlgBox" (Generate is kOk, Cancel kCancel). They share one dialog
// class and the centre fields.
#pragma once

namespace vt {

// The centre fields every generator template has.
namespace GeneratorDlgBox {
inline constexpr int kXCenter = 111;
inline constexpr int kYCenter = 110;
}  // namespace GeneratorDlgBox

namespace SpiralDlgBox {
using namespace GeneratorDlgBox;
inline constexpr int kStartAngle = 101;
inline constexpr int kRotation = 120;   // rotation angle
inline constexpr int kRotations = 102;
inline constexpr int kStartRadius = 103;
inline constexpr int kEndRadius = 105;
inline constexpr int kDx = 116;         // dy/dx
inline constexpr int kDy = 117;
inline constexpr int kRandom = 106;     // random factor
}  // namespace SpiralDlgBox

namespace EllipseDlgBox {
using namespace GeneratorDlgBox;
inline constexpr int kRotation = 120;
inline constexpr int kEllipses = 102;
inline constexpr int kStartRadius = 103;
inline constexpr int kEndRadius = 105;
inline constexpr int kDx = 116;
inline constexpr int kDy = 117;
inline constexpr int kRandom = 106;
}  // namespace EllipseDlgBox

namespace RectDlgBox {
using namespace GeneratorDlgBox;
inline constexpr int kWidth = 105;
inline constexpr int kHeight = 103;
}  // namespace RectDlgBox

// The placeholder checks the rectangle's fields (RectDlgBox's ids): it has no width field,
// and its start radius stands where the rectangle's height does.
namespace BarDlgBox {
using namespace GeneratorDlgBox;
inline constexpr int kRotation = 120;
inline constexpr int kStartRadius = 103;
inline constexpr int kDx = 116;
inline constexpr int kDy = 117;
inline constexpr int kRandom = 106;
}  // namespace BarDlgBox

}  // namespace vt
