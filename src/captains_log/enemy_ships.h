// The captain's log of scanned enemy ships: its entries, reading, sorting, filtering,
// merging a list from the clipboard and writing the log file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/game_state.h"
#include "platform/prompter.h"

namespace vt {

// One entry of the log in memory.
struct ENEMY_LINE {
  std::uint16_t wID;    // ship ID, 1 to 600
  std::uint16_t wTurn;  // turn the ship was last seen in; 0: the entry is empty
  char szLine[100];     // the text, NUL-terminated and zero-filled behind
};
static_assert(sizeof(ENEMY_LINE) == 104);

inline constexpr int kEnemyEntries = 600;

// The log while its window is open. Until the first sort entry k - 1 holds ship k; every
// entry carries its ID, the empty ones too, so that sorting by ID restores that order.
struct EnemyShips {
  std::array<ENEMY_LINE, kEnemyEntries> hShipList{};
  int iShow = 0;          // the race whose entries the list shows, 0 all
  bool bChanged = true;   // the list holds something the file does not
};

enum class EnemySort { ID, Turn, Race, Hull };

int sort_enemy_ID(const ENEMY_LINE* a, const ENEMY_LINE* b);
int sort_enemy_Turn(const ENEMY_LINE* a, const ENEMY_LINE* b);
int sort_enemy_Race(const ENEMY_LINE* a, const ENEMY_LINE* b);
int sort_enemy_Hull(const ENEMY_LINE* a, const ENEMY_LINE* b);

// The log file of the current player (SHIPSn.DAT in the player's directory).
std::string EnemyLogName(const GameState& game);

// False, after saying so, in the host role: the log is a player's.
bool CaptainsLogAvailable(Prompter& prompter, const GameState& game);

// The log as its window opens: the file's entries, the player's own ships among them left
// out, brought up to date with every ship of the table at the current turn, sorted by race.
// A file that cannot be read is reported and the log starts from the table; a line whose ID
// is not 1 to 600 is reported and left out. bChanged ends 0 when the file already holds a
// line of the current turn.
EnemyShips OpenEnemyShips(Prompter& prompter, const GameState& game);

void SortEnemyShips(EnemyShips& log, EnemySort order);

// The list as the window shows it: in table order, one line "%3d %3d %s" with CR LF for every
// entry that is not empty and, while a race is chosen, whose race column names it.
std::string EnemyListText(const EnemyShips& log, const RaceNames& races);

// Merges a list of lines in the log's form (game text, lines split at CR, LF or CR LF):
// each line of an ID 1 to 600 replaces that entry with its turn and text; blank lines are
// passed over and the first line that is not "ID turn text" ends the list. A line whose hull
// is not known leaves an entry whose hull is. Returns the number of list lines read; when it
// is 0 nothing changes and the user is told, as when the clipboard holds no text. Otherwise
// the user is told how many lines were taken and how many skipped, for each reason.
int MergeEnemyList(Prompter& prompter, EnemyShips& log, const std::optional<std::string>& clipText);

// Writes the list's text (game bytes) as the whole log file once the user agrees; refused
// while a race is chosen, since the list then holds only part of the log. True when written.
bool WriteEnemyLog(Prompter& prompter, const GameState& game, EnemyShips& log,
                   std::string_view listText);

}  // namespace vt
