// Ships of a role: SHIP, and for a player TARGET, SHIPXY and the captain's log SHIPS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace vt {

// The largest valid SHIP and TARGET files: the count word and a record for every ship
// there can be. Reading stops there; what follows is never looked at.
inline constexpr std::size_t kShipFileSize = 2 + kMaxShips * sizeof(SHIPDATA);
inline constexpr std::size_t kTargetFileSize = 2 + kMaxShips * sizeof(TARGETDATA);

// Builds the ship table from the role's files; 1 when built, 0 when the ship file cannot be
// opened (reported through hDlg). Records the ship file in game.shipSource when it was
// read, clears it when not.
int ReadShipData(Prompter& hDlg, GameState& game, int iPlayer);
// Host only: sorts the table by ID and writes it with one record per ID to the SHIP.HST it
// was read from; writes nothing (and returns 1) when the table was not read for the host.
int WriteShipData(Prompter& hDlg, GameState& game, int iPlayer);

// The own ships of a SHIP file's bytes, empty slots left out: all 500 slots of the host's
// SHIP.HST, as many records as the count word says of a player's SHIPn.DAT, up to the last
// complete record.
std::vector<SHIPDATA> OwnShipRecords(std::span<const std::uint8_t> file, int iPlayer);
// The foreign ships of a TARGET file's bytes: as many as its count word says, at most room,
// up to the last complete record.
std::vector<TARGETDATA> TargetRecords(std::span<const std::uint8_t> file, int room = kMaxShips);

int sort_ID_ships(const SHIPDATA* a, const SHIPDATA* b);
int sort_Race_ships(const SHIPDATA* a, const SHIPDATA* b);

// The record of a free ship ID as this system writes it.
SHIPDATA EmptyShipSlot(int id);

// The 500 records of SHIP.HST (after its count word) for a table sorted by wID; ships that
// no slot can take (an ID shared with an earlier ship, or outside 1 to 500) are listed in
// unplaced.
Bytes ShipSlotsImage(const GameState& game, std::vector<int>* unplaced = nullptr);

}  // namespace vt
