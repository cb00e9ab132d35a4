// The incoming and outgoing message files, their directory entries and text encoding.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/le_types.h"

namespace vt {

// Directory entry of a message; the incoming file stores only its first 6 bytes.
struct MESSAGE_ENTRY {
  LeI32 lOffset;  // text position counted from 1: the text starts at file offset lOffset - 1
  Le16 wLength;   // stored bytes of the text
  Le16 iFrom;     // sender, player 1 to 11
  Le16 iTo;       // recipient, player 1 to 11
};
static_assert(sizeof(MESSAGE_ENTRY) == 10);

inline constexpr std::size_t kIncomingEntrySize = 6;
inline constexpr std::size_t kOutgoingEntrySize = 10;
inline constexpr int kOutgoingSlots = 50;
inline constexpr std::int32_t kOutgoingFirstOffset = 503;  // 2 + 50 * 10 + 1
inline constexpr std::uint8_t kLineEnd = 26;                // the stored carriage return
inline constexpr int kTextShift = 13;

// Stored form of text: each character c becomes (c + 13) mod 256, so a carriage return is
// stored as the line-end byte 26.
std::string EncodeMessageText(std::string_view text);
// Plain form: each stored byte b becomes (b - 13) mod 256.
std::string DecodeMessageText(std::string_view stored);

// The first directory entry's lOffset decides the layout: 503 means outgoing.
bool IsOutgoingLayout(std::span<const std::uint8_t> file);

// One message as found in a file.
struct Message {
  MESSAGE_ENTRY entry{};  // iFrom, iTo are 0 in the incoming layout
  std::string stored;     // the stored bytes, as far as the file holds them
};

// The messages of a file of either layout, in directory order; entries and texts that the
// file does not hold whole are cut to what it holds.
std::vector<Message> ReadMessageFile(std::span<const std::uint8_t> file);

// Files of the two layouts from stored texts (incoming: count, 6-byte entries, texts;
// outgoing: count, 50 entries of 10 bytes, texts from offset 502 and the byte after them).
std::vector<std::uint8_t> IncomingMessageFile(const std::vector<std::string>& stored);
struct OutgoingText {
  int iFrom = 0;
  int iTo = 0;
  std::string stored;
};
std::vector<std::uint8_t> OutgoingMessageFile(const std::vector<OutgoingText>& messages);

}  // namespace vt
