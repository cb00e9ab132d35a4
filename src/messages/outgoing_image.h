// The outgoing message image: the composer's copy of the outgoing message file, edited in
// memory and written back when the composer closes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "messages/message_files.h"
#include "platform/game_dir.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr int kMaxMessageLines = 15;
inline constexpr int kMaxLineLength = 40;
inline constexpr std::size_t kMaxMessageBytes = kMaxMessageLines * (kMaxLineLength + 1);  // 615
inline constexpr std::size_t kImageSize = 2 + kOutgoingSlots * kOutgoingEntrySize +
                                          kOutgoingSlots * kMaxMessageBytes;  // 31,252
inline constexpr int kMaxMessages = kOutgoingSlots - 1;  // the 50th slot is never used
inline constexpr std::size_t kTextsStart = kOutgoingFirstOffset - 1;  // 502

// The outgoing message file byte for byte in a zero-filled block of 31,252 bytes: the count,
// 50 directory slots and the texts of messages 1 to count one after the other from offset
// 502, followed by one byte that every move carries along. Every operation keeps that
// layout and stays inside the block; messages are numbered from 1.
class OutgoingImage {
 public:
  OutgoingImage() { bytes_.fill(0); }

  // Replaces the content with a file's: the image is zeroed, then filled with the file's
  // first 31,252 bytes. Only the longest run of messages that keeps the layout stays
  // (count at most 49, the first text at 503, each further one right after the one before,
  // every text within the file and the image); false when the file held more than that.
  bool load(std::span<const std::uint8_t> file);

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  int count() const;
  // Entry k (1 to count).
  MESSAGE_ENTRY entry(int k) const;
  std::string_view text(int k) const;
  void setRecipient(int k, int iTo);
  void setSender(int k, int iFrom);
  // The bytes the file gets: the count word alone when there is no message, else up to and
  // including the byte that follows the last text.
  std::size_t fileLength() const;
  // The image offset where the next text would start.
  std::size_t textsEnd() const;

  // A new empty message from iFrom to iTo; the new count, or 0 when no slot is free.
  int NewMessage(int iFrom, int iTo);
  // Removes message iNr, moving the later texts down; the new count (unchanged when iNr
  // names no message).
  int DeleteMessage(int iNr);
  // Gives message iNr the stored text, moving the later texts by the change of length;
  // false, with nothing changed, when iNr names no message or the text does not fit.
  bool StoreMessage(int iNr, std::string_view stored);
  // Whether texts of these many bytes more fit in the image.
  bool hasRoomFor(std::size_t bytes) const { return textsEnd() + bytes < kImageSize; }

  friend bool operator==(const OutgoingImage&, const OutgoingImage&) = default;

 private:
  void putEntry(int k, const MESSAGE_ENTRY& entry);
  void setCount(int n);
  std::array<std::uint8_t, kImageSize> bytes_;
};

inline constexpr const char* szNoOutgoing = "Cannot open %s\nOutgoing messages not available.";
inline constexpr const char* szNotSaved = "Cannot open %s for writing.\nNew messages not saved!";
inline constexpr const char* szNoSlot = "No slot for new message!";

// Reads the outgoing message file at path (below dir) into the image, which is emptied
// first. A file that cannot be opened gives the warning szNoOutgoing and an empty image; a
// file that breaks the layout keeps its valid messages and is reported once. Returns the
// count read.
int ReadMessages(Prompter& hDlg, const GameDir& dir, const std::string& path, OutgoingImage& image);

// Writes the image over the start of the existing file at path, safely; the bytes of a
// longer old file beyond stay. A missing file gives szNotSaved; false when not written.
bool WriteMessages(Prompter& hDlg, const GameDir& dir, const std::string& path,
                   const OutgoingImage& image);

// NewMessage with its refusal: a beep and szNoSlot.
int NewMessage(Prompter& hDlg, OutgoingImage& image, int iFrom, int iTo);

}  // namespace vt
