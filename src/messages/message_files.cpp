// The two message file layouts: text encoding, layout test, reading and building them.
#include "messages/message_files.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "lib/byte_reader.h"

namespace vt {

namespace {

// Converts between message texts and the bytes of two file layouts, both made of a count word, a
// directory of entries and the texts. Reading starts with IsOutgoingLayout, whose answer gives
// MessageFileView the entry size; the view then finds entries and texts in the caller's bytes
// without copying them. The two builders work the other way: they add up the sizes first, allocate
// the file once, then fill in each entry and its text while a running offset moves on. Text bytes
// pass through both directions unchanged, so encoding and decoding are separate steps for the
// caller.
void putWord(std::vector<std::uint8_t>& file, std::size_t at, std::size_t value) {
  // Low byte first, as 300 becomes 44 and 1.
  file[at] = static_cast<std::uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A 16-bit length field cannot describe a longer text; the builders are fed by our own
// code, so a text that does not fit is a caller's mistake.
void checkLength(std::size_t length) {
  if (length > 0xFFFF) throw std::length_error("message text longer than 65535 bytes");
}

}  // namespace

// Works byte for byte, so the length stays the same. 'A' (65) is stored as 78, and 250 wraps
// around to 7.
std::string EncodeMessageText(std::string_view text) {
  std::string out(text.size(), '\0');
  std::ranges::transform(text, out.begin(), EncodeMessageChar);
  return out;
}

std::string DecodeMessageText(std::string_view stored) {
  std::string out(stored.size(), '\0');
  std::ranges::transform(stored, out.begin(), DecodeMessageChar);
  return out;
}

// Skips the count word and reads the first entry's offset. An incoming file of n messages built
// here starts its texts at position 6n + 3, which is 501 for 83 messages and 507 for 84, so it
// cannot be taken for outgoing. A file too short for the offset counts as incoming.
bool IsOutgoingLayout(std::span<const std::uint8_t> file) {
  ByteReader reader(file);
  reader.seek(2);
  LeI32 first{};
  if (!reader.readRecord(first)) return false;
  return std::int32_t(first) == kOutgoingFirstOffset;
}

MessageFileView::MessageFileView(std::span<const std::uint8_t> file, bool outgoing)
    : file_(file),
      entrySize_(outgoing ? kOutgoingEntrySize : kIncomingEntrySize),
      count_(ByteReader(file).readWord()) {}

std::string_view MessageFileView::text(const MESSAGE_ENTRY& entry) const {
  const TextRange range = StoredTextRange(entry, file_.size());
  return {reinterpret_cast<const char*>(file_.data() + range.start), range.length};
}

// Walks the directory while textsStart keeps the lowest text offset seen so far, so the texts need
// not be in order. If two 6-byte entries are followed by texts at offset 14 but the count says 3,
// the third entry would end at 20, past 14, and the result is 2.
std::size_t MessageFileView::held() const {
  const std::size_t n = entries();
  std::uint64_t textsStart = file_.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::int64_t offset = std::int64_t(std::int32_t(entry(j).lOffset)) - 1;
    // An offset equal to the file size is accepted: it is where an empty last text begins.
    if (offset < 0 || static_cast<std::uint64_t>(offset) > file_.size()) return j;
    textsStart = std::min(textsStart, static_cast<std::uint64_t>(offset));
    if (2 + (j + 1) * entrySize_ > textsStart) return j;
  }
  return n;
}

std::string DamagedMessageFileText(const std::string& path, std::size_t held) {
  return path + " is damaged: only its first " + std::to_string(held) + " messages could be read.";
}

// Copies each text, so the messages stay usable after the file's bytes are gone. It goes by
// entries(), not by the stricter held().
std::vector<Message> ReadMessageFile(std::span<const std::uint8_t> file) {
  const MessageFileView view(file, IsOutgoingLayout(file));
  std::vector<Message> messages;
  messages.reserve(view.entries());
  for (std::size_t j = 0; j < view.entries(); ++j) {
    const MESSAGE_ENTRY entry = view.entry(j);
    messages.push_back({entry, std::string(view.text(entry))});
  }
  return messages;
}

std::vector<std::uint8_t> IncomingMessageFile(const std::vector<std::string>& stored) {
  // The count is stored in 16 bits.
  if (stored.size() > 0xFFFF) throw std::length_error("more than 65535 messages");
  const std::size_t textStart = 2 + kIncomingEntrySize * stored.size();
  std::size_t total = textStart;
  for (const auto& text : stored) {
    checkLength(text.size());
    total += text.size();
  }
  // lOffset is a signed 32-bit field, so positions beyond this could not be stored.
  if (total > 0x7FFFFFFF) throw std::length_error("message file larger than 2 GiB");

  std::vector<std::uint8_t> file(total, 0);
  putWord(file, 0, stored.size());
  std::size_t at = textStart;
  for (std::size_t k = 0; k < stored.size(); ++k) {
    MESSAGE_ENTRY entry{};
    // Positions count from 1. Texts of 5 and 3 bytes start at offsets 14 and 19, get the positions
    // 15 and 20, and make a file of 22 bytes.
    entry.lOffset = static_cast<std::int32_t>(at + 1);
    entry.wLength = static_cast<std::uint16_t>(stored[k].size());
    // Only the first 6 bytes go in; sender and recipient have no place in this layout.
    std::memcpy(file.data() + 2 + k * kIncomingEntrySize, &entry, kIncomingEntrySize);
    std::memcpy(file.data() + at, stored[k].data(), stored[k].size());
    at += stored[k].size();
  }
  return file;
}

std::vector<std::uint8_t> OutgoingMessageFile(const std::vector<OutgoingText>& messages) {
  if (messages.size() > static_cast<std::size_t>(kOutgoingSlots)) {
    throw std::length_error("more messages than the outgoing directory has slots");
  }
  // The texts begin at offset 502 however few messages there are, and the entries of unused slots
  // stay zero.
  const std::size_t textStart = kOutgoingFirstOffset - 1;
  std::size_t total = textStart;
  for (const auto& message : messages) {
    checkLength(message.stored.size());
    total += message.stored.size();
  }
  // The byte after the last text is part of the file: the composer carries it along and
  // writes it; here it is 0.
  std::vector<std::uint8_t> file(total + 1, 0);
  putWord(file, 0, messages.size());
  std::size_t at = textStart;
  for (std::size_t k = 0; k < messages.size(); ++k) {
    const auto& message = messages[k];
    MESSAGE_ENTRY entry{};
    entry.lOffset = static_cast<std::int32_t>(at + 1);
    entry.wLength = static_cast<std::uint16_t>(message.stored.size());
    entry.iFrom = static_cast<std::uint16_t>(message.iFrom);
    entry.iTo = static_cast<std::uint16_t>(message.iTo);
    std::memcpy(file.data() + 2 + k * kOutgoingEntrySize, &entry, kOutgoingEntrySize);
    std::memcpy(file.data() + at, message.stored.data(), message.stored.size());
    at += message.stored.size();
  }
  return file;
}

}  // namespace vt
