// The info bar's texts: what the refresh shows of the selection, and the drag checksum.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "starmap/info_bar_ids.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr int kInfoNameLimit = 20;
inline constexpr int kInfoGalaxyNameLimit = 199;

inline constexpr const char* szNoHull = "CANNOT SCAN HULL              ";

// The fields the refresh sets, with their texts (game bytes), for the host's bar (host
// true) or a player's.
using FieldTexts = std::vector<std::pair<int, std::string>>;
FieldTexts InfoBarTexts(const StarMap& map, bool host);

// The checksum change that placing the selected planet at map x X would give.
std::int32_t DragChecksum(const INFO_BAR_DATA& bar, std::uint16_t X);
// Field 104 during a right-button drag: "dChecksum %d", or "dChecksum %dE3" in thousands
// from 32000 on either side.
std::string DragChecksumText(std::int32_t d);

}  // namespace vt
