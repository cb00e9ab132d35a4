// Case-insensitive search through the shown texts of a message file.
#include "messages/message_search.h"

#include <algorithm>
#include <array>

#include "messages/message_files.h"
#include "messages/message_texts.h"

namespace vt {

namespace {

// Upper-case letters of the codepage's upper half and their lower-case partners.
constexpr std::pair<unsigned char, unsigned char> kHighCases[] = {
    {128, 135}, {154, 129}, {144, 130}, {142, 132}, {143, 134}, {146, 145}, {153, 148}, {165, 164},
};

// Starts with every byte mapped to itself, then overwrites the capitals, so digits, signs and
// lower-case letters fold to themselves. Being constexpr, the table can be built at compile time.
constexpr std::array<unsigned char, 256> makeFold() {
  std::array<unsigned char, 256> fold{};
  for (int c = 0; c < 256; ++c) fold[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) fold[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'A' + 'a');
  for (const auto& [upper, lower] : kHighCases) fold[upper] = lower;
  return fold;
}
constexpr std::array<unsigned char, 256> kFold = makeFold();

// Replaces byte for byte, so a position in the folded text is the same position in the shown one.
std::string folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kFold[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace

unsigned char FoldGameChar(unsigned char c) { return kFold[c]; }

std::vector<SearchHit> FindInMessages(std::span<const std::uint8_t> file, std::string_view needle,
                                      const RaceNames& names) {
  std::vector<SearchHit> hits;
  // find would match an empty needle at every position.
  if (needle.empty()) return hits;
  const std::string wanted = folded(needle);
  const bool outgoing = IsOutgoingLayout(file);
  const MessageFileView view(file, outgoing);
  // The messages the reader shows: those the file really holds.
  const std::size_t held = view.held();
  for (std::size_t j = 0; j < held; ++j) {
    const MESSAGE_ENTRY entry = view.entry(j);
    // Searches the text as displayed: a hit may lie in the heading of an outgoing message, and
    // positions count from the start of that heading.
    const std::string shown = folded(ReaderText(entry, view.text(entry), outgoing, names));
    // Going on from at + 1 also finds overlapping places: "aa" in "aaaa" gives 0, 1 and 2.
    for (std::size_t at = shown.find(wanted); at != std::string::npos; at = shown.find(wanted, at + 1))
      hits.push_back({static_cast<int>(j + 1), at});
  }
  return hits;
}

}  // namespace vt
