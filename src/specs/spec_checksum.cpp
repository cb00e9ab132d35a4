// The common checksum of the component files in the windows' titles and its correction.
#include "specs/spec_checksum.h"

#include <algorithm>

#include "gamefiles/spec_files.h"

namespace vt {

std::string SpecWindowTitle(std::string_view title, std::int32_t checksum) {
  std::string text(title);
  if (checksum != kSpecCheckSum)
    text += " - checksum error " + std::to_string(std::int64_t{checksum} - kSpecCheckSum);
  return text;
}

std::optional<std::string_view> CorrectHullCheckSum(GameState& game) {
  const int n = std::clamp<int>(game.iNumHull, 0, kMaxHulls);
  std::int64_t balance = 0;
  for (int h = 0; h < n; ++h) balance += game.hHullSpec[h].wUnkown.b[0] + game.hHullSpec[h].wUnkown.b[1];
  // In 64 bits: the deficit with every balance field 0.
  const std::int64_t lDiff = std::int64_t{kSpecCheckSum} - (GetHullCheckSum(game) - balance);
  if (lDiff < 0) return kChecksumTooHigh;
  const std::int64_t bytes = 2 * std::int64_t{n};
  if (bytes == 0) {
    if (lDiff == 0) return std::nullopt;
    return kChecksumTooLow;
  }
  const std::int64_t lDiv = lDiff / bytes;
  const std::int64_t lRem = lDiff % bytes;
  if (lDiv > 254) return kChecksumTooLow;
  for (int i = 0; i < bytes; ++i)
    game.hHullSpec[i / 2].wUnkown.b[i % 2] = static_cast<std::uint8_t>(lDiv + (i < lRem ? 1 : 0));
  return std::nullopt;
}

}  // namespace vt
