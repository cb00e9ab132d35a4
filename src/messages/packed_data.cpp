// Packing data blocks into message texts and reading them back.
#include "messages/packed_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "messages/message_files.h"

namespace vt {

namespace {

// Carries binary data through message texts as printable groups and reads it back. PackData cuts a
// block into parts, gives each a header line and turns its bytes into groups with EncodeGroup.
// Reading runs in two steps: FindPackedHeader parses the header line and records where the data
// starts, and UnpackPart decodes from there. Only the header passes through the message text
// encoding, so the two halves of a text must be decoded differently.
constexpr std::size_t kGroupBytes = 7;
constexpr std::size_t kGroupChars = 8;
constexpr int kGroupsPerLine = 5;
constexpr int kLinesPerPart = 14;
constexpr int kGroupsPerPart = kGroupsPerLine * kLinesPerPart;
constexpr unsigned char kDigitBase = 0x30;
constexpr char kStoredMarker = EncodeMessageChar(static_cast<char>(kPackedMarker));

// The header is read back the way a C scanf reads it: blanks in the pattern match any run
// of white space, numbers skip leading white space, the name is one white-space-free word.
class HeaderScanner {
 public:
  // Keeps only a view, so the scanned text must outlive the scanner.
  explicit HeaderScanner(std::string_view text) : text_(text) {}

  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }
  // Near the end substr returns a shorter piece, which compares unequal, so no read passes the
  // end. A mismatch leaves the position where it was.
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  // A failure does not move the position back, so the caller has to give up the whole header. A
  // number outside min to max fails too, though value has been written by then.
  bool number(long long min, long long max, long long& value) {
    skipSpace();
    bool negative = false;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
      negative = text_[pos_] == '-';
      ++pos_;
    }
    const std::size_t digits = pos_;
    long long v = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      const int digit = text_[pos_] - '0';
      // Tested before the multiplication so that v * 10 + digit cannot overflow: after
      // 922337203685477580 a 7 is still accepted, an 8 is refused.
      if (v > (LLONG_MAX - digit) / 10) return false;  // too long for any field
      v = v * 10 + digit;
      ++pos_;
    }
    if (pos_ == digits) return false;
    value = negative ? -v : v;
    return value >= min && value <= max;
  }
  bool intNumber(int& value) {
    long long v = 0;
    if (!number(INT_MIN, INT_MAX, v)) return false;
    value = static_cast<int>(v);
    return true;
  }
  std::string word() {
    skipSpace();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

 private:
  static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string EncodeGroup(std::span<const std::uint8_t> bytes) {
  std::string group(kGroupChars, static_cast<char>(kDigitBase));
  unsigned high = 0;
  for (std::size_t i = 0; i < kGroupBytes && i < bytes.size(); ++i) {
    group[i] = static_cast<char>((bytes[i] & 0x7F) + kDigitBase);
    // Byte 0 owns bit 6 and byte 6 owns bit 0; UnpackPart relies on the same order. A first byte
    // 0xC1 is stored as 0x41 + 0x30 = 0x71 and adds 0x40 to the eighth character.
    if (bytes[i] & 0x80) high |= 1u << (6 - i);
  }
  group[kGroupBytes] = static_cast<char>(kDigitBase + high);
  return group;
}

std::vector<std::string> PackData(int type, std::string_view name,
                                  std::span<const std::uint8_t> data) {
  // Rounds up: 491 bytes give 980 / 490 = 2 parts. Empty data gives no part, hence no text at all.
  const std::size_t parts = (data.size() + kBytesPerPart - 1) / kBytesPerPart;
  std::vector<std::string> texts;
  texts.reserve(parts);
  for (std::size_t k = 1; k <= parts; ++k) {
    std::string header(1, static_cast<char>(kPackedMarker));
    header += std::to_string(type) + ' ' + std::to_string(k) + '/' + std::to_string(parts) +
              ". " + std::to_string(data.size()) + " bytes. ";
    header += name;

    std::string text = EncodeMessageText(header);
    text += static_cast<char>(kLineEnd);
    const auto part = data.subspan((k - 1) * kBytesPerPart,
                                   std::min(kBytesPerPart, data.size() - (k - 1) * kBytesPerPart));
    // Data lines are stored as they are: no +13 shift.
    for (std::size_t at = 0; at < part.size();) {
      // The last group of a part may be short: 10 bytes make groups of 7 and 3, stored as 16
      // characters. The padding is not marked in the text; the reader drops it by the byte count
      // from the header.
      for (int g = 0; g < kGroupsPerLine && at < part.size(); ++g, at += kGroupBytes) {
        text += EncodeGroup(part.subspan(at, std::min(kGroupBytes, part.size() - at)));
      }
      text += static_cast<char>(kLineEnd);
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

std::optional<PackedHeader> FindPackedHeader(std::string_view stored) {
  const std::size_t begin = stored.find(kStoredMarker);
  if (begin == std::string_view::npos) return std::nullopt;
  const std::size_t end = stored.find(static_cast<char>(kLineEnd), begin);

  PackedHeader header;
  // Without a line end the header takes the rest of the text and no data follows.
  header.dataStart = end == std::string_view::npos ? stored.size() : end + 1;
  std::string line = DecodeMessageText(
      stored.substr(begin, (end == std::string_view::npos ? stored.size() : end) - begin));
  // As a C string the header ends at its first NUL.
  line.resize(std::min(line.size(), line.find('\0')));

  // "%c%d %d/%d. %d bytes. %s"
  HeaderScanner scan(line);
  scan.literal(std::string(1, static_cast<char>(kPackedMarker)));
  long long bytes = 0;
  if (!scan.intNumber(header.type)) return std::nullopt;
  if (!scan.intNumber(header.part) || !scan.literal("/")) return std::nullopt;
  if (!scan.intNumber(header.parts) || !scan.literal(".")) return std::nullopt;
  // The limits of long keep the later cast lossless. Negative or inconsistent counts still pass
  // here; the caller has to check them.
  if (!scan.number(LONG_MIN, LONG_MAX, bytes)) return std::nullopt;
  scan.skipSpace();
  if (!scan.literal("bytes.")) return std::nullopt;
  header.bytes = static_cast<long>(bytes);
  // A missing name leaves it empty; the parts of one block still agree on it.
  header.name = scan.word();
  return header;
}

std::vector<std::uint8_t> UnpackPart(std::string_view stored, const PackedHeader& header,
                                     std::size_t maxBytes) {
  std::vector<std::uint8_t> out;
  out.reserve(std::min(maxBytes, kBytesPerPart));
  // The clamp keeps stored.size() - pos from wrapping around in the loop.
  std::size_t pos = std::min(header.dataStart, stored.size());
  for (int g = 0; g < kGroupsPerPart && out.size() < maxBytes; ++g) {
    // A group needs its eighth character for the high bits; a cut group ends the part.
    if (stored.size() - pos < kGroupChars) break;
    const auto high =
        static_cast<std::uint8_t>(static_cast<unsigned char>(stored[pos + 7]) - kDigitBase);
    // maxBytes can end the part inside a group, which is how the padding of a short last group is
    // left out.
    for (std::size_t i = 0; i < kGroupBytes && out.size() < maxBytes; ++i) {
      auto b = static_cast<std::uint8_t>(static_cast<unsigned char>(stored[pos + i]) - kDigitBase);
      // Undoes EncodeGroup: an eighth character 0x70 gives high 0x40, so a first character 0x71
      // becomes 0x41 and then 0xC1.
      if (high & (1u << (6 - i))) b = static_cast<std::uint8_t>(b + 0x80);
      out.push_back(b);
    }
    pos += kGroupChars;
    // A line end is optional after each group, not just after the fifth, so short last lines
    // decode as well.
    if (pos < stored.size() && static_cast<unsigned char>(stored[pos]) == kLineEnd) ++pos;
  }
  return out;
}

}  // namespace vt
