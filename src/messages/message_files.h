// The incoming and outgoing message files, their directory entries and text encoding.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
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
// One character of a text as it is stored, and back.
inline constexpr char EncodeMessageChar(char plain) {
  return static_cast<char>(static_cast<unsigned char>(plain) + kTextShift);
}
inline constexpr char DecodeMessageChar(char stored) {
  return static_cast<char>(static_cast<unsigned char>(stored) - kTextShift);
}

// The first directory entry's lOffset decides the layout: 503 means outgoing.
bool IsOutgoingLayout(std::span<const std::uint8_t> file);

// Where an entry's text lies in a file of fileSize bytes. Positions count from 1; a
// position before the file's start or past its end holds no text, and a text running past
// the end is cut there. Inline, as listings call it per message.
struct TextRange {
  std::uint64_t start = 0;  // file offset
  std::size_t length = 0;
};
inline TextRange StoredTextRange(const MESSAGE_ENTRY& entry, std::uint64_t fileSize) {
  const std::int64_t offset = std::int64_t(std::int32_t(entry.lOffset)) - 1;
  if (offset < 0 || static_cast<std::uint64_t>(offset) >= fileSize) return {};
  const auto start = static_cast<std::uint64_t>(offset);
  return {start, static_cast<std::size_t>(std::min<std::uint64_t>(entry.wLength, fileSize - start))};
}

// A message file of a known layout, read in place: its count, its directory entries and
// the texts they point at, every access bounds-checked against the file's bytes.
class MessageFileView {
 public:
  MessageFileView(std::span<const std::uint8_t> file, bool outgoing);

  // The count word; 0 when the file is shorter than it.
  std::uint16_t count() const { return count_; }
  // How many entries of the count the file holds whole: a cut entry ends the directory.
  std::size_t entries() const {
    return std::min<std::size_t>(count_, file_.size() < 2 ? 0 : (file_.size() - 2) / entrySize_);
  }
  // How many messages the file really holds: the entries up to the first that lies where a
  // text already begins or whose text starts outside the file. A count word larger than the
  // directory would otherwise read text bytes as entries, each a blank message.
  std::size_t held() const;
  // Directory entry j (from 0), j below entries(); iFrom and iTo are 0 in the incoming
  // layout. Inline, with copies of fixed sizes that the compiler makes plain moves, as
  // listings call it per message.
  MESSAGE_ENTRY entry(std::size_t j) const {
    const std::uint8_t* at = file_.data() + 2 + j * entrySize_;
    MESSAGE_ENTRY entry{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&entry);
    std::memcpy(bytes, at, kIncomingEntrySize);
    if (entrySize_ == kOutgoingEntrySize) {
      std::memcpy(bytes + kIncomingEntrySize, at + kIncomingEntrySize,
                  kOutgoingEntrySize - kIncomingEntrySize);
    }
    return entry;
  }
  // The stored text an entry points at, cut to what the file holds.
  std::string_view text(const MESSAGE_ENTRY& entry) const;

 private:
  std::span<const std::uint8_t> file_;
  std::size_t entrySize_;
  std::uint16_t count_;
};

// The warning for a message file whose count word promises more messages than it holds.
std::string DamagedMessageFileText(const std::string& path, std::size_t held);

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
