// The lines of a captain's log: how every reader splits and scans them, and how a ship's
// entry text is made.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"

namespace vt {

// The three columns of an entry's text: the owner's race adjective, a blank, the hull name,
// a blank, the ship name. The ship reader finds hull and name at these offsets.
inline constexpr std::size_t kLogRaceWidth = 12;
inline constexpr std::size_t kLogHullOffset = 13;
inline constexpr std::size_t kLogHullWidth = 30;
inline constexpr std::size_t kLogNameOffset = 44;
inline constexpr std::size_t kLogNameWidth = 20;
// An entry's text holds at most 99 characters; longer ones are cut.
inline constexpr std::size_t kLogTextMax = 99;
// The hull column of a ship whose hull is not known.
inline constexpr std::string_view kCannotScanHull = "CANNOT SCAN HULL              ";

// One line "ID turn text". The numbers are read as "%d" reads them (blanks, a sign, the
// digits; values too large for any ID or turn saturate and stay out of range).
struct LogLine {
  long id = 0;
  long turn = 0;
  std::string_view text;  // at most kLogTextMax characters, no line end
};

// The lines of a text split at CR LF, LF or a lone CR; a last line without a line end is
// kept, an empty text has no lines.
std::vector<std::string_view> SplitLogLines(std::string_view text);

// A line that starts with two integers. The text begins after the one blank (or tab) that
// separates it from the turn, so that a race column of blanks keeps the columns where they
// are; it ends at a NUL byte, as an entry's text does, and is cut to kLogTextMax characters.
std::optional<LogLine> ParseLogLine(std::string_view line);

// Each line of a log file in turn, as long as the lines start with two integers: blank
// lines are passed over, the first other line that does not start with two integers ends
// the log.
void ForEachLogLine(std::string_view log, const std::function<void(const LogLine&)>& each);

// Whether a text's race column, trimmed, is the race adjective, trimmed (both as far as the
// column's 12 characters reach). An empty adjective names no race.
bool LogRaceIs(std::string_view text, std::string_view adjective);

// The entry text of a ship of the table: its owner's adjective padded or cut to 12, its hull's
// 30-character name (kCannotScanHull when the hull number is not one of the table's) and its
// 20-character name, blank separated: 64 characters. An owner outside 1 to 11 leaves the race
// column blank; NUL bytes in the names become blanks, since the text ends at a NUL.
std::string LogText(const GameState& game, const SHIPDATA& ship);

// A line of the log file: "%3d %3d %s" with the ID, the turn and the text, then CR LF.
std::string LogFileLine(int id, int turn, std::string_view text);

}  // namespace vt
