// The outgoing message image and its reading and writing.
#include "messages/outgoing_image.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "gamefiles/file_write.h"

namespace vt {

namespace {

// Keeps an outgoing message file as one block of bytes in memory and edits it in place. Messages
// are numbered from 1, and their texts lie one behind another in that order, starting at
// kTextsStart, with one more byte after the last. load accepts only entries that fit this rule,
// and adding, deleting and storing keep it by shifting the later texts and correcting their
// offsets. ReadMessages and WriteMessages move the image from and to disk and report failures
// through the prompter.
constexpr std::size_t entryAt(int k) { return 2 + static_cast<std::size_t>(k - 1) * kOutgoingEntrySize; }

// The text of an entry as an image range: its offset, or nothing when it starts before the
// texts or ends at or past endLimit.
std::optional<std::size_t> textStart(const MESSAGE_ENTRY& e, std::size_t endLimit) {
  const std::int64_t start = std::int64_t(std::int32_t(e.lOffset)) - 1;
  if (start < std::int64_t(kTextsStart)) return std::nullopt;
  if (std::uint64_t(start) + e.wLength > endLimit) return std::nullopt;
  return static_cast<std::size_t>(start);
}

}  // namespace

int OutgoingImage::count() const { return bytes_[0] | (bytes_[1] << 8); }

void OutgoingImage::setCount(int n) {
  bytes_[0] = static_cast<std::uint8_t>(n & 0xFF);
  bytes_[1] = static_cast<std::uint8_t>(n >> 8);
}

// A number outside the 50 slots gives an all-zero entry instead of reading beyond the directory.
MESSAGE_ENTRY OutgoingImage::entry(int k) const {
  MESSAGE_ENTRY e{};
  if (k >= 1 && k <= kOutgoingSlots) std::memcpy(&e, bytes_.data() + entryAt(k), sizeof e);
  return e;
}

void OutgoingImage::putEntry(int k, const MESSAGE_ENTRY& e) { std::memcpy(bytes_.data() + entryAt(k), &e, sizeof e); }

// The view points into the image itself, so a later store or delete can change the bytes under it.
std::string_view OutgoingImage::text(int k) const {
  if (k < 1 || k > count()) return {};
  const MESSAGE_ENTRY e = entry(k);
  return {reinterpret_cast<const char*>(bytes_.data()) + (std::int32_t(e.lOffset) - 1), e.wLength};
}

void OutgoingImage::setRecipient(int k, int iTo) {
  if (k < 1 || k > count()) return;
  MESSAGE_ENTRY e = entry(k);
  e.iTo = static_cast<std::uint16_t>(iTo);
  putEntry(k, e);
}

void OutgoingImage::setSender(int k, int iFrom) {
  if (k < 1 || k > count()) return;
  MESSAGE_ENTRY e = entry(k);
  e.iFrom = static_cast<std::uint16_t>(iFrom);
  putEntry(k, e);
}

// The last entry alone tells the end, because the texts are contiguous and in entry order.
std::size_t OutgoingImage::textsEnd() const {
  const int n = count();
  if (n == 0) return kTextsStart;
  const MESSAGE_ENTRY last = entry(n);
  return static_cast<std::size_t>(std::int32_t(last.lOffset) - 1) + last.wLength;
}

// An empty image is written as its count word only; otherwise the directory, the texts and the
// byte after them all belong to the file.
std::size_t OutgoingImage::fileLength() const { return count() == 0 ? 2 : textsEnd() + 1; }

// Keeps the leading messages that follow the layout and returns false when the count word claimed
// more. The count is lowered to those kept, so the other methods can rely on the offsets of every
// counted entry.
bool OutgoingImage::load(std::span<const std::uint8_t> file) {
  bytes_.fill(0);
  std::memcpy(bytes_.data(), file.data(), std::min(file.size(), bytes_.size()));
  const int claimed = count();
  // The texts must lie in the file and leave the byte after the last inside the image.
  const std::size_t endLimit = std::min(file.size(), kImageSize - 1);
  int valid = 0;
  std::int64_t expected = kOutgoingFirstOffset;
  while (valid < std::min(claimed, kMaxMessages)) {
    const MESSAGE_ENTRY e = entry(valid + 1);
    // Each text must begin where the one before it ended: after a first text of 40 bytes at
    // position 503, the second must be at 543.
    if (std::int32_t(e.lOffset) != expected || !textStart(e, endLimit)) break;
    expected = std::int32_t(e.lOffset) + e.wLength;
    ++valid;
  }
  setCount(valid);
  return valid == claimed;
}

int OutgoingImage::NewMessage(int iFrom, int iTo) {
  const int n = count();
  // The last slot is never given out, so 49 messages are the most; 0 tells the caller there is no
  // room.
  if (n + 1 >= kOutgoingSlots) return 0;
  MESSAGE_ENTRY e{};
  // The new text is empty and begins at the present end, so no bytes have to move.
  e.lOffset = static_cast<std::int32_t>(textsEnd() + 1);
  e.wLength = 0;
  e.iFrom = static_cast<std::uint16_t>(iFrom);
  e.iTo = static_cast<std::uint16_t>(iTo);
  setCount(n + 1);
  putEntry(n + 1, e);
  return n + 1;
}

// Returns the number of messages left, which is unchanged when iNr names none.
int OutgoingImage::DeleteMessage(int iNr) {
  const int n = count();
  if (iNr < 1 || iNr > n) return n;
  const MESSAGE_ENTRY gone = entry(iNr);
  const std::size_t start = static_cast<std::size_t>(std::int32_t(gone.lOffset) - 1);
  const std::size_t old = gone.wLength;
  // The later texts and the byte after the last move down over the deleted text.
  std::memmove(bytes_.data() + start, bytes_.data() + start + old, textsEnd() + 1 - (start + old));
  for (int k = iNr; k < n; ++k) {
    MESSAGE_ENTRY next = entry(k + 1);
    next.lOffset = static_cast<std::int32_t>(std::int32_t(next.lOffset) - static_cast<std::int32_t>(old));
    putEntry(k, next);
  }
  setCount(n - 1);
  return n - 1;
}

// Replaces a text by one of another length, and changes nothing when it returns false. The stored
// bytes must lie outside this image, since the move below may shift them before they are copied.
bool OutgoingImage::StoreMessage(int iNr, std::string_view stored) {
  const int n = count();
  if (iNr < 1 || iNr > n || stored.size() > 0xFFFF) return false;
  MESSAGE_ENTRY e = entry(iNr);
  const std::size_t start = static_cast<std::size_t>(std::int32_t(e.lOffset) - 1);
  const std::size_t oldEnd = start + e.wLength;
  const std::size_t end = textsEnd();
  const std::int64_t delta = std::int64_t(stored.size()) - e.wLength;
  // The new end must stay below the image size, so that the byte after the last text still fits.
  if (std::int64_t(end) + delta >= std::int64_t(kImageSize)) return false;
  // The later texts and the byte after the last move by the change of length.
  std::memmove(bytes_.data() + start + stored.size(), bytes_.data() + oldEnd, end + 1 - oldEnd);
  for (int k = iNr + 1; k <= n; ++k) {
    MESSAGE_ENTRY later = entry(k);
    later.lOffset = static_cast<std::int32_t>(std::int32_t(later.lOffset) + delta);
    putEntry(k, later);
  }
  e.wLength = static_cast<std::uint16_t>(stored.size());
  putEntry(iNr, e);
  std::memcpy(bytes_.data() + start, stored.data(), stored.size());
  return true;
}

int ReadMessages(Prompter& hDlg, const GameDir& dir, const std::string& path, OutgoingImage& image) {
  // Cleared first, so a file that cannot be read leaves an empty image and not the previous
  // messages.
  image = OutgoingImage();
  // The image's size of the file: the composer never reaches past it.
  const auto file = dir.read(path, kImageSize);
  if (!file) {
    std::string text = szNoOutgoing;
    text.replace(text.find("%s"), 2, path);
    hDlg.warn(text);
    return 0;
  }
  // After a failed load count() is already the number of messages kept, which is what the warning
  // names; the caller goes on with those.
  if (!image.load(*file)) {
    hDlg.warn(DamagedMessageFileText(path, static_cast<std::size_t>(image.count())));
  }
  return image.count();
}

bool WriteMessages(Prompter& hDlg, const GameDir& dir, const std::string& path, const OutgoingImage& image) {
  return WriteInPlace(hDlg, dir, path, szNotSaved,
                      [&](InPlaceFile& file) { file.write(0, image.bytes().first(image.fileLength())); });
}

int NewMessage(Prompter& hDlg, OutgoingImage& image, int iFrom, int iTo) {
  const int n = image.NewMessage(iFrom, iTo);
  if (n == 0) {
    hDlg.beep();
    hDlg.warn(szNoSlot);
  }
  return n;
}

}  // namespace vt
