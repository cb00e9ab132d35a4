// The common checksum of the component files in the windows' titles and its correction through the hulls'
// balance fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr std::string_view kChecksumTooHigh =
    "Cannot correct checksum.\nChecksum is far to high.\n(try to use upper case letters)";
inline constexpr std::string_view kChecksumTooLow =
    "Cannot correct checksum.\nChecksum is far to low.\n(try to use lower case letters)";

// "<title>" when the checksum is the consistent one, else "<title> - checksum error %d"
// with checksum - 334060.
std::string SpecWindowTitle(std::string_view title, std::int32_t checksum);

// Sets the balance bytes (low and high byte of wUnkown, hull 1 first) so that the checksum
// becomes 334060: the deficit left with every balance field 0 is spread over the 2n bytes,
// the first deficit mod 2n of them getting one more. Returns nothing on success, else the
// message why it cannot be done; the balance fields are then left as they were. Without
// hulls only a deficit of 0 can be met.
std::optional<std::string_view> CorrectHullCheckSum(GameState& game);

}  // namespace vt
