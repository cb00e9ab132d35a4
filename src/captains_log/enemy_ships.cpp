// The captain's log of scanned enemy ships: its entries, reading, sorting, filtering,
// merging a list from the clipboard and writing the log file.
#include "captains_log/enemy_ships.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gamefiles/log_lines.h"
#include "lib/fixed_text.h"
#include "lib/fqsort.h"

namespace vt {

namespace {

// Keeps a table with one entry for each ship ID, filled from the log file and then overlaid with
// the ship table; a merge overlays it with clipboard lines instead. Storing by ID works only while
// entry k - 1 holds ship k, which is so before the first sort and again after a sort by ID. A
// merge therefore sorts by ID, stores its lines and goes back to race order. The window's text is
// made from the table, but the text passed in for writing goes to the file as it is, without being
// parsed back.
constexpr std::string_view kNoList = "There must be a list of ships on the clipboard!.";

bool validId(long id) { return id >= 1 && id <= kEnemyEntries; }
// A turn an entry's 16-bit word can hold; a line with any other turn is left out.
bool validTurn(long turn) { return turn >= 0 && turn <= 0xFFFF; }

// The ID and turn must fit 16 bits before they get here, because the casts wrap: turn 65536 would
// become 0, the mark of an empty entry. Text beyond kLogTextMax characters is cut off.
void setEntry(ENEMY_LINE& entry, long id, long turn, std::string_view text) {
  entry.wID = static_cast<std::uint16_t>(id);
  entry.wTurn = static_cast<std::uint16_t>(turn);
  setCString(entry.szLine, text.substr(0, kLogTextMax));
}

void readLogFile(Prompter& prompter, const GameState& game, EnemyShips& log) {
  const std::string name = EnemyLogName(game);
  ReadFailure failure{};
  const auto file = game.dir.readWhole(name, kReadLimit, &failure);
  if (!file) {
    prompter.warn("Cannot open " + name + " for reading." +
                  (failure == ReadFailure::TooLarge ? "\n" + std::string(kTooLargeText) : std::string()));
    // The log keeps its empty entries and bChanged stays true, so OpenEnemyShips carries on with
    // the ship table alone.
    return;
  }
  const bool player = game.iPlanetData >= 1 && game.iPlanetData <= kNumRaces;
  const std::string_view adjective =
      player ? std::string_view(game.raceNames(game.iPlanetData)[2]) : "";
  const std::string_view all(reinterpret_cast<const char*>(file->data()), file->size());
  ForEachLogLine(all, [&](const LogLine& line) {
    if (!validId(line.id)) {
      prompter.messageBox("Invalid ID in " + name + " line:\n" + std::string(line.text),
                          {.caption = szAppName});
      return;
    }
    if (!validTurn(line.turn)) return;
    // Tested before the player's own ships are dropped, so a line about one of them at the current
    // turn clears the flag too.
    if (line.turn == game.iTurn) log.bChanged = false;  // the file holds this turn already
    // The player's own ships come from the ship table, never from the log.
    if (line.id <= kMaxShips && LogRaceIs(line.text, adjective)) return;
    // When the file names an ID twice, the later line replaces the earlier one.
    setEntry(log.hShipList[static_cast<std::size_t>(line.id - 1)], line.id, line.turn, line.text);
  });
}

// Whether an entry's text has a hull in its hull column.
bool knowsHull(std::string_view text) {
  // The length is tested first because substr throws when the offset lies past the end. A text
  // that stops right where the hull column starts counts as having no hull.
  return text.size() > kLogHullOffset && text.substr(kLogHullOffset, kLogHullWidth) != kCannotScanHull;
}

// What a merge did with the clipboard's lines, blank lines aside.
struct MergeCounts {
  int taken = 0;
  int outOfRange = 0;  // an ID not 1 to 600 or a turn an entry cannot hold
  int hullKept = 0;    // no hull for an entry whose hull is known
  int afterEnd = 0;    // the first line not of the log's form and every line after it
};

// With 3 lines taken, 1 out of range and 2 after the end, the text is "3 lines taken, 3 skipped:"
// followed by one line for each of the two reasons; a reason with count 0 is not listed.
std::string MergeSummary(const MergeCounts& counts) {
  const int skipped = counts.outOfRange + counts.hullKept + counts.afterEnd;
  std::string text = std::to_string(counts.taken) + (counts.taken == 1 ? " line" : " lines") + " taken";
  if (skipped == 0) return text + ".";
  text += ", " + std::to_string(skipped) + " skipped:";
  const std::pair<int, std::string_view> reasons[] = {
      {counts.outOfRange, " with an ID not 1 to 600 or a turn not 0 to 65535"},
      {counts.hullKept, " without a hull, which would hide the hull the log knows"},
      {counts.afterEnd, " from the first line not of the form \"ID turn text\" on, where the list ends"},
  };
  for (const auto& [count, why] : reasons)
    if (count > 0) text += "\n" + std::to_string(count) + std::string(why);
  return text + ".";
}

}  // namespace

int sort_enemy_ID(const ENEMY_LINE* a, const ENEMY_LINE* b) {
  // The difference is cut to 16 bits and read as signed: IDs 1 and 600 give -599, so 1 sorts
  // first. IDs up to 600 stay far inside that range.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wID - b->wID));
}

int sort_enemy_Turn(const ENEMY_LINE* a, const ENEMY_LINE* b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wTurn - b->wTurn));
}

int sort_enemy_Race(const ENEMY_LINE* a, const ENEMY_LINE* b) {
  // The race column opens the text, so this groups by race and orders ships of one race by the
  // columns behind it. Empty texts come first.
  return std::strncmp(a->szLine, b->szLine, sizeof a->szLine);
}

// The bytes behind a short text's terminator are zero, so a text shorter than the offset
// compares as empty.
int sort_enemy_Hull(const ENEMY_LINE* a, const ENEMY_LINE* b) {
  return std::strncmp(a->szLine + kLogHullOffset, b->szLine + kLogHullOffset,
                      sizeof a->szLine - kLogHullOffset);
}

std::string EnemyLogName(const GameState& game) { return GetFileName(game.dirs, game.iPlanetData, "SHIPS"); }

bool CaptainsLogAvailable(Prompter& prompter, const GameState& game) {
  if (game.iPlanetData >= 1 && game.iPlanetData <= kNumRaces) return true;
  prompter.warn("This command is not available for the host.");
  return false;
}

EnemyShips OpenEnemyShips(Prompter& prompter, const GameState& game) {
  EnemyShips log;
  readLogFile(prompter, game, log);
  const int count = std::clamp(game.iShipCount, 0, kMaxShips);
  // Runs after the file is read, so a ship in the table replaces what the log said about the same
  // ID.
  for (const SHIPDATA& ship : std::span(game.hShips.data(), static_cast<std::size_t>(count))) {
    if (!validId(ship.wID)) continue;
    setEntry(log.hShipList[ship.wID - 1u], ship.wID, static_cast<std::uint16_t>(game.iTurn), LogText(game, ship));
  }
  // Must come before the sort, while the position still gives the ID. Entries that nothing was
  // stored in still have ID 0 and could not be put back in place by a sort on ID.
  for (std::size_t k = 0; k < log.hShipList.size(); ++k) log.hShipList[k].wID = static_cast<std::uint16_t>(k + 1);
  SortEnemyShips(log, EnemySort::Race);
  return log;
}

void SortEnemyShips(EnemyShips& log, EnemySort order) {
  // Indexed by the value of EnemySort, so the functions must stand in the order of its
  // enumerators.
  static constexpr int (*kCompare[])(const ENEMY_LINE*, const ENEMY_LINE*) = {
      sort_enemy_ID, sort_enemy_Turn, sort_enemy_Race, sort_enemy_Hull};
  fqsort(log.hShipList.data(), kEnemyEntries, kCompare[static_cast<int>(order)]);
}

std::string EnemyListText(const EnemyShips& log, const RaceNames& races) {
  const bool filtered = log.iShow >= 1 && log.iShow <= kNumRaces;
  const std::string_view adjective =
      filtered ? std::string_view(races[static_cast<std::size_t>(log.iShow - 1)][2]) : std::string_view();
  std::string text;
  for (const ENEMY_LINE& entry : log.hShipList) {
    if (entry.wTurn == 0) continue;
    const std::string line = cString(entry.szLine);
    if (filtered && !LogRaceIs(line, adjective)) continue;
    text += LogFileLine(entry.wID, entry.wTurn, line);
  }
  return text;
}

int MergeEnemyList(Prompter& prompter, EnemyShips& log, const std::optional<std::string>& clipText) {
  std::vector<LogLine> merged;
  MergeCounts counts;
  if (clipText) {
    bool ended = false;
    for (const std::string_view line : SplitLogLines(*clipText)) {
      if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
      // Once the list has ended, lines are no longer parsed; the empty result sends each of them
      // to the afterEnd count.
      const auto parsed = ended ? std::nullopt : ParseLogLine(line);
      // A line with an ID and a turn but only blanks for its text ends the list as well.
      ended = ended || !parsed || parsed->text.find_first_not_of(" \t") == std::string_view::npos;
      if (ended) {
        ++counts.afterEnd;
      } else if (!validId(parsed->id) || !validTurn(parsed->turn)) {
        ++counts.outOfRange;
      } else {
        merged.push_back(*parsed);
      }
    }
  }
  // The table has not been touched up to here, so a list without usable lines leaves both its
  // entries and their order alone.
  if (merged.empty()) {
    prompter.warn(kNoList);
    return 0;
  }
  // Puts ship k back at entry k - 1, which the indexing in the loop below relies on.
  SortEnemyShips(log, EnemySort::ID);
  for (const LogLine& line : merged) {
    ENEMY_LINE& entry = log.hShipList[static_cast<std::size_t>(line.id - 1)];
    // The entry may already hold an earlier line of this same list: if ship 17 comes first with a
    // hull and then without, the second line is the one skipped.
    if (entry.wTurn != 0 && knowsHull(cString(entry.szLine)) && !knowsHull(line.text)) {
      ++counts.hullKept;
      continue;
    }
    setEntry(entry, line.id, line.turn, line.text);
    ++counts.taken;
  }
  SortEnemyShips(log, EnemySort::Race);
  log.bChanged = true;
  prompter.messageBox(MergeSummary(counts), {.icon = Icon::Information});
  // Includes lines skipped for their hull, so the result is above 0 whenever the table was sorted
  // anew and the window has to redraw.
  return static_cast<int>(merged.size());
}

bool WriteEnemyLog(Prompter& prompter, const GameState& game, EnemyShips& log,
                   std::string_view listText) {
  if (log.iShow != 0) {
    prompter.messageBox("Press the 'show all' button and try again.\nChanges will be lost!",
                        {.icon = Icon::None});
    return false;
  }
  const std::string name = EnemyLogName(game);
  if (prompter.messageBox("Write changes to " + name + "?",
                          {.icon = Icon::Question, .buttons = Buttons::YesNo}) != Answer::Yes) {
    return false;
  }
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(listText.data()), listText.size());
  if (!game.dir.create(name, bytes)) {
    prompter.warn("Cannot create " + name + " for writing.");
    return false;
  }
  // Cleared only after the file was created; after a refusal or a failure the log still counts as
  // changed.
  log.bChanged = false;
  return true;
}

}  // namespace vt
