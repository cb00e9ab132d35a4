// The control ids of the hull window's template "ViewHullDlgBox" (OK is kOk).
#pragma once

namespace vt::ViewHullDlgBox {

inline constexpr int kName = 101;  // the hull names, editable
inline constexpr int kBeams = 133;
inline constexpr int kFighterBays = 134;
inline constexpr int kTorpsBays = 137;
inline constexpr int kMass = 114;
inline constexpr int kCargo = 104;
inline constexpr int kFuel = 106;
inline constexpr int kEngines = 108;
inline constexpr int kTechLevel = 102;
inline constexpr int kCrew = 107;
inline constexpr int kMoney = 113;  // hull cost
inline constexpr int kDur = 110;
inline constexpr int kTri = 109;
inline constexpr int kMol = 111;
inline constexpr int kIndex = 167;
inline constexpr int kPicture = 201;
inline constexpr int kScroll = 120;
inline constexpr int kSave = 1002;  // "&Save to ASCII"
inline constexpr int kCorrect = 112;  // checksum correction
inline constexpr int kCopy = 103;     // the picture to the clipboard
inline constexpr int kPaste = 105;

}  // namespace vt::ViewHullDlgBox
