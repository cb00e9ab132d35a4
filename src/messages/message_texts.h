// Message texts as the reader and the composer show them and as the composer stores them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"
#include "messages/message_files.h"
#include "messages/outgoing_image.h"

namespace vt {

inline constexpr const char* szUniversalLine = "   >>> Universal Message <<<";
inline constexpr const char* szNoMessages = "No messages !";

// Whether a stored text is a packed-data part: its first stored marker opens a header
// that reads. Byte 164 alone is the letter n with tilde of the game's codepage.
bool HoldsPackedHeader(std::string_view stored);
// Whether the composer treats the text as packed: a packed part from its first byte on.
bool IsPackedMessage(std::string_view stored);

// The text of message entry for the reader, in game bytes with '\n' line breaks: for the
// outgoing layout under the heading "From <adjective> to <adjective>" (blank-padded to 38
// characters); a packed part shown up to the end of its header line only.
std::string ReaderText(const MESSAGE_ENTRY& entry, std::string_view stored, bool outgoing,
                       const RaceNames& names);

// The text of a stored message for the composer's field, in game bytes with '\n' line
// breaks: without the final line end, so that storing the text unchanged gives the same
// bytes; a packed message shows its header line only.
std::string ComposerText(std::string_view stored);

// The stored text of the composer's lines (game bytes): the first 15 lines (14 after the
// "Universal Message" line when universal), each cut to 40 characters, encoded and ended
// with a line end. No line gives one empty line.
std::string ComposeStoredText(const std::vector<std::string>& lines, bool universal);

// A name for a race number of a file: its adjective for 1 to 11, else "player <n>".
std::string RaceAdjective(const RaceNames& names, int race);

// The name a packed file is proposed under when extracted (game bytes): the last component
// of the header's name, without control characters; empty for "." and "..".
std::string ExtractFileName(std::string_view headerName);

// The name a file is packed under (game bytes) from the UTF-8 name of the chosen file: its
// last component, blanks and characters the game's codepage lacks as '_', at most 79.
std::string MailFileName(std::string_view utf8Name);

}  // namespace vt
