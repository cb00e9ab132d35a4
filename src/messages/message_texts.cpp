// Message texts for the reader and the composer, and the names packed files travel under.
#include "messages/message_texts.h"

#include <algorithm>

#include "lib/codepage.h"
#include "messages/packed_data.h"

namespace vt {

namespace {

// Turns stored message bytes into displayed text and typed lines back into stored bytes, and
// cleans the file names of packed messages. Both display paths decode through one helper and cut a
// packed message after its header line, so its data is not shown as text. Display for the composer
// drops one final line end, and storing ends each line with one, which lets an unchanged text
// survive the round trip.
constexpr char kCr = '\r';
constexpr std::size_t kHeadingWidth = 38;
constexpr std::size_t kMaxPackedName = 79;

// Decoded text with every carriage return as a line break.
std::string shownLines(std::string_view stored) {
  std::string text = DecodeMessageText(stored);
  // Must follow the decoding, as only then is the line-end byte 26 a carriage return (26 - 13 =
  // 13).
  std::ranges::replace(text, kCr, '\n');
  return text;
}

// The stored text up to the end of its packed header's line.
std::string_view headerPart(std::string_view stored) {
  const auto header = FindPackedHeader(stored);
  return header ? stored.substr(0, header->dataStart) : stored;
}

}  // namespace

bool HoldsPackedHeader(std::string_view stored) { return FindPackedHeader(stored).has_value(); }

bool IsPackedMessage(std::string_view stored) {
  return !stored.empty() && stored[0] == EncodeMessageChar(static_cast<char>(kPackedMarker)) &&
         HoldsPackedHeader(stored);
}

std::string RaceAdjective(const RaceNames& names, int race) {
  if (race >= 1 && race <= kNumRaces) return names[static_cast<std::size_t>(race - 1)][2];
  return "player " + std::to_string(race);
}

std::string ReaderText(const MESSAGE_ENTRY& entry, std::string_view stored, bool outgoing,
                       const RaceNames& names) {
  std::string text;
  if (outgoing) {
    text = "From " + RaceAdjective(names, entry.iFrom) + " to " + RaceAdjective(names, entry.iTo);
    // The test is needed because resize would also cut a heading longer than 38 characters.
    if (text.size() < kHeadingWidth) text.resize(kHeadingWidth, ' ');
    text += '\n';
  }
  return text + shownLines(headerPart(stored));
}

std::string ComposerText(std::string_view stored) {
  std::string_view shown = IsPackedMessage(stored) ? headerPart(stored) : stored;
  // Only one line end goes: "a" followed by two line ends shows as "a" and an empty line, and
  // storing those two lines restores both ends.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) == kLineEnd) shown.remove_suffix(1);
  return shownLines(shown);
}

std::string ComposeStoredText(const std::vector<std::string>& lines, bool universal) {
  std::string stored;
  const auto addLine = [&](std::string_view line) {
    stored += EncodeMessageText(line.substr(0, kMaxLineLength));
    stored += static_cast<char>(kLineEnd);
  };
  // A universal message keeps within 15 lines by giving up the last typed one.
  const std::size_t room = universal ? kMaxMessageLines - 1 : kMaxMessageLines;
  if (universal) addLine(szUniversalLine);
  if (lines.empty()) addLine({});
  for (std::size_t i = 0; i < lines.size() && i < room; ++i) addLine(lines[i]);
  return stored;
}

std::string ExtractFileName(std::string_view headerName) {
  // Drops drive and directories in DOS or Unix style, so "C:\DATA\A.TXT" becomes "A.TXT".
  const std::size_t slash = headerName.find_last_of("/\\:");
  std::string name(slash == std::string_view::npos ? headerName : headerName.substr(slash + 1));
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
  // Comes after the erasing, since removing a control character can itself leave "..".
  if (name == "." || name == "..") name.clear();
  return name;
}

std::string MailFileName(std::string_view utf8Name) {
  const std::size_t slash = utf8Name.find_last_of("/\\");
  const std::string_view last = slash == std::string_view::npos ? utf8Name : utf8Name.substr(slash + 1);
  std::string name;
  for (std::size_t at = 0; at < last.size() && name.size() < kMaxPackedName;) {
    // One UTF-8 sequence: its lead byte gives the length.
    const auto lead = static_cast<unsigned char>(last[at]);
    // A stray continuation byte counts as a sequence of one, so the loop moves on even through
    // malformed UTF-8.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view sequence = last.substr(at, length);
    at += sequence.size();
    const std::string game = utf8ToGame(sequence);
    // A "?" from the conversion counts as unmapped unless the name itself has one there.
    const bool unmapped = game.size() != 1 || (game == "?" && sequence != "?");
    const auto c = static_cast<unsigned char>(game.empty() ? 0 : game[0]);
    name += unmapped || c <= ' ' || c == 127 ? '_' : game[0];
  }
  return name;
}

}  // namespace vt
