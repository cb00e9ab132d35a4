// The control ids of the message reader's template "ReadMessageDlgBox" (Done is kOk).
#pragma once

namespace vt::ReadMessageDlgBox {

inline constexpr int kText = 101;      // the message text
inline constexpr int kPosition = 102;  // position in the file and turn
inline constexpr int kReply = 103;
inline constexpr int kFile = 105;      // load another message file
inline constexpr int kHelp = 178;
inline constexpr int kExtract = 280;
inline constexpr int kFind = 281;      // opens the row that searches the file

}  // namespace vt::ReadMessageDlgBox
