// The control ids of the message composer's template "SendMessageDlgBox" (OK is kOk).
#pragma once

namespace vt::SendMessageDlgBox {

inline constexpr int kText = 101;      // the message text
inline constexpr int kPosition = 102;  // position in the file and turn
inline constexpr int kDelete = 103;
inline constexpr int kHelp = 178;
inline constexpr int kMailAll = 256;
inline constexpr int kExtract = 280;
inline constexpr int kMailFile = 281;
inline constexpr int kMailClipboard = 282;
inline constexpr int kSender = 290;
inline constexpr int kFirstRecipient = 900;   // to 910: the radio buttons of players 1 to 11
inline constexpr int kFirstNewMessage = 1100;  // to 1110: a new message to players 1 to 11

}  // namespace vt::SendMessageDlgBox
