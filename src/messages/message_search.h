// Finding text in every message of a message file, as the reader shows the messages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"

namespace vt {

// A place where the text was found: the message (from 1) and the position in its shown text.
struct SearchHit {
  int message = 0;
  std::size_t position = 0;
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

// The lower-case form of a game character: the ASCII letters and the letters of the DOS
// codepage that have both cases (Ç ü é ä å É æ Æ ö Ö Ü ñ Ñ and their partners).
unsigned char FoldGameChar(unsigned char c);

// Every place of needle (game bytes) in the shown texts of the file's messages, in order,
// ignoring case; nothing for an empty needle.
std::vector<SearchHit> FindInMessages(std::span<const std::uint8_t> file, std::string_view needle,
                                      const RaceNames& names);

}  // namespace vt
