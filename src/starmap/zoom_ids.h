// The control ids of the Zoom dialog's template "ZoomDlgBox" (OK is kOk).
#pragma once

namespace vt::ZoomDlgBox {

inline constexpr int kPages = 200;     // pages the map takes to print
inline constexpr int kPageSize = 201;
inline constexpr int kMapSize = 202;   // the frame titled with the map's size
inline constexpr int kZoomBar = 204;

}  // namespace vt::ZoomDlgBox
