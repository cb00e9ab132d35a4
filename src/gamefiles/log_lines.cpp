// The lines of a captain's log: how every reader splits and scans them, and how a ship's
// entry text is made.
#include "gamefiles/log_lines.h"

#include <algorithm>
#include <cstdio>

#include "lib/fixed_text.h"

namespace vt {

namespace {

// Only space and tab count, so a line holding a NUL is not blank to ForEachLogLine and has to
// parse.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal integer as a scanned "%d" reads it: blanks, an optional sign, digits.
std::optional<long> scanInt(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  bool negative = false;
  if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
  const std::size_t digits = pos;
  long value = 0;
  while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
    // The cap keeps the next step at 10000009 or less, so a long run of digits cannot overflow;
    // the digits beyond it are still consumed.
    value = std::min(value * 10 + (line[pos] - '0'), 1000000L);
    ++pos;
  }
  if (pos == digits) return std::nullopt;
  return negative ? -value : value;
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// All N bytes of a name field, with NUL bytes as blanks.
template <std::size_t N>
std::string column(const char (&field)[N]) {
  std::string s = fieldBytes(field);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

}  // namespace

// The views point into text, which must outlive them. A break at the very end adds no empty last
// line.
std::vector<std::string_view> SplitLogLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // "\r\n" is one break, while a lone "\r" or "\n" counts by itself: "a\r\nb\n\nc" gives "a",
    // "b", "" and "c".
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::optional<LogLine> ParseLogLine(std::string_view line) {
  std::size_t pos = 0;
  const auto id = scanInt(line, pos);
  if (!id) return std::nullopt;
  const auto turn = scanInt(line, pos);
  if (!turn) return std::nullopt;
  // Just one blank goes, the separator LogFileLine writes; further ones belong to the race column
  // and keep the later columns in place.
  if (pos < line.size() && isBlank(line[pos])) ++pos;
  const std::string_view text = line.substr(pos);
  return LogLine{*id, *turn, text.substr(0, std::min(text.find('\0'), kLogTextMax))};
}

void ForEachLogLine(std::string_view log, const std::function<void(const LogLine&)>& each) {
  for (const std::string_view line : SplitLogLines(log)) {
    if (std::all_of(line.begin(), line.end(), isBlank)) continue;
    const auto parsed = ParseLogLine(line);
    // The first non-blank line without two numbers ends the walk; lines after it are not visited.
    if (!parsed) return;
    each(*parsed);
  }
}

bool LogRaceIs(std::string_view text, std::string_view adjective) {
  const std::string_view race = trimmed(adjective.substr(0, kLogRaceWidth));
  // An empty adjective matches nothing, else it would match each entry whose race column is blank.
  return !race.empty() && trimmed(text.substr(0, std::min(text.size(), kLogRaceWidth))) == race;
}

std::string LogText(const GameState& game, const SHIPDATA& ship) {
  std::string race;
  // The range check comes first because raceNames throws for other numbers; such a ship gets a
  // blank race column.
  if (ship.wRace >= 1 && ship.wRace <= kNumRaces) race = game.raceNames(ship.wRace)[2];
  race.resize(kLogRaceWidth, ' ');
  std::replace(race.begin(), race.end(), '\0', ' ');
  const int hulls = std::clamp<int>(game.iNumHull, 0, kMaxHulls);
  const std::string hull = ship.wShipType >= 1 && ship.wShipType <= hulls
                               ? column(game.hull(ship.wShipType).sName)
                               : std::string(kCannotScanHull);
  return race + ' ' + hull + ' ' + column(ship.sName);
}

std::string LogFileLine(int id, int turn, std::string_view text) {
  char numbers[32];
  // The widths are minimums: 7 and 12 give "  7  12 ", and two ints of 11 characters still fit the
  // buffer.
  std::snprintf(numbers, sizeof numbers, "%3d %3d ", id, turn);
  return numbers + std::string(text) + "\r\n";
}

}  // namespace vt
