// RACE.NM: long names, plural names and adjectives of the eleven races.
#pragma once

#include <span>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr const char* szRaceFile = "RACE.NM";
inline constexpr std::size_t kRaceFileSize = 682;

// Fills names from RACE.NM bytes; a short file leaves the missing names empty.
void ReadRaceNames(std::span<const std::uint8_t> bytes, RaceNames& names);
// The 682 bytes of RACE.NM: every name blank-padded to its width.
Bytes RaceNamesImage(const RaceNames& names);

}  // namespace vt
