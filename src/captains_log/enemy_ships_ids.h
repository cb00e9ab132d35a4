// The control ids of the scanned enemy ships' template "ENEMYSHIPSBOX" (Done is kOk).
#pragma once

namespace vt::ENEMYSHIPSBOX {

inline constexpr int kMerge = 102;    // merge a list from the clipboard
inline constexpr int kWrite = 235;    // write the list
inline constexpr int kList = 345;
inline constexpr int kShowAll = 600;  // 601 to 611: show only the ships of players 1 to 11
// The sort orders, in the order of EnemySort.
inline constexpr int kSortById = 700;
inline constexpr int kSortByTurn = 701;
inline constexpr int kSortByRace = 702;
inline constexpr int kSortByHull = 703;

}  // namespace vt::ENEMYSHIPSBOX
