// The control ids of the script windows' template "ScriptDlgBox" (OK is kOk; Escape gives
// kCancel).
#pragma once

namespace vt::ScriptDlgBox {

inline constexpr int kLoad = 105;    // edit another file
inline constexpr int kLines = 176;   // the visible line range
inline constexpr int kEditor = 177;  // the script text
inline constexpr int kHelp = 178;
inline constexpr int kUpdate = 179;  // save and draw again
inline constexpr int kFont = 180;    // insert a font command

}  // namespace vt::ScriptDlgBox
