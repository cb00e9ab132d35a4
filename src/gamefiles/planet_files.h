// Planet economies (PDATA), starbases (BDATA) and the turn number (GEN) of a role.
#pragma once

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace vt {

// Each returns 1 on success (also when it had nothing to do), 0 after it has reported a
// failure through hDlg. iPlayer is 0 for the host or a player 1 to 11.
// A read that succeeds records its file in the table's source (planetDataSource,
// starbaseSource); a failed one clears it. The writers write the host's table back to
// exactly that file, and write nothing for a table that was not read for the host: an empty
// table never overwrites a file it did not come from.
int ReadPlanetData(Prompter& hDlg, GameState& game, int iPlayer);
int ReadStarbaseData(Prompter& hDlg, GameState& game, int iPlayer);
int WritePlanetData(Prompter& hDlg, GameState& game, int iPlayer);
int WriteStarbaseData(Prompter& hDlg, GameState& game, int iPlayer);
int ReadTurn(Prompter& hDlg, GameState& game, int iPlayer);

// Writes the role's starbases and planet data, those asked for, as one save: both files are
// replaced or neither is. Each table written no longer counts as edited.
void WriteStarbasesAndPlanetData(Prompter& hDlg, GameState& game, bool starbases, bool planetData);

// Comparison of the starbase sort: first wID minus second, as a signed 16-bit difference.
int sort_ID_bases(const BASE_DATA* a, const BASE_DATA* b);

// The record of a planet without starbase as this system writes it: zeros but wID.
BASE_DATA EmptyStarbaseSlot(int id);

// The 500 records of BDATA.HST (after its leading word) for a table sorted by wID:
// record k is the base of planet k or an empty slot with wID k. Bases that no slot can take
// (an ID shared with an earlier base, or outside 1 to 500) are listed in unplaced.
Bytes StarbaseSlotsImage(const GameState& game, std::vector<int>* unplaced = nullptr);

}  // namespace vt
