// The names the object views show for the numbers of the records.
#include "views/view_names.h"

#include <cctype>
#include <cmath>

#include "lib/fixed_text.h"
#include "lib/names.h"

namespace vt {

// Turns numbers from the game records into display text, checking each against its range before
// the table is read, so a number that names nothing gives an empty text or 0. The component names
// are trimmed, while HullName hands back the field's bytes for callers to trim. SlotHull passes
// its entry through IsHull, so a nonzero result can be used to look up a hull.
std::string RaceName(const GameState& game, int owner, int kind) {
  if (owner < 1 || owner > kNumRaces || kind < 0 || kind > 2) return {};
  return game.raceNames(owner)[static_cast<std::size_t>(kind)];
}

std::vector<std::string> OwnerItems(const GameState& game, bool withNone) {
  std::vector<std::string> items;
  if (withNone) items.emplace_back("none");
  for (int r = 1; r <= kNumRaces; ++r) items.push_back(RaceName(game, r, 0));
  return items;
}

std::string EngineName(const GameState& game, int level) {
  return level >= 1 && level <= kNumEngines ? trimmedText(GetName(game.engine(level).sName))
                                            : std::string();
}

std::string BeamName(const GameState& game, int level) {
  return level >= 1 && level <= kNumBeams ? trimmedText(GetName(game.beam(level).sName))
                                          : std::string();
}

std::string TorpName(const GameState& game, int level) {
  return level >= 1 && level <= kNumTorps ? trimmedText(GetName(game.torp(level).sName))
                                          : std::string();
}

// The hull count is capped at kMaxHulls, so a larger count cannot let a number past that limit
// through.
bool IsHull(const GameState& game, int n) { return n >= 1 && n <= std::min<int>(game.iNumHull, kMaxHulls); }

std::string HullName(const GameState& game, int n) {
  if (n == 0) return std::string(kNoHullName);
  if (!IsHull(game, n)) return {};
  return fieldBytes(game.hull(n).sName);
}

std::string HullDisplayName(std::string_view name) {
  std::string out = trimmedText(name);
  // Starting at 1 leaves the first character as stored and passes over an empty name.
  for (std::size_t i = 1; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    out[i] = static_cast<char>(out[i - 1] == ' ' ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

int SlotHull(const GameState& game, int owner, int slot) {
  if (owner < 1 || owner > kNumRaces || slot < 1 || slot > kHullSlots) return 0;
  const int n = game.hullSlots(owner)[static_cast<std::size_t>(slot - 1)];
  return IsHull(game, n) ? n : 0;
}

// With threshold 100, 150 clans give sqrt(50) = 7.07, plus 0.5 cut to 7, so 107; 100 clans or
// fewer give 100.
int StructureMaximum(std::int32_t clans, int threshold) {
  if (clans <= threshold) return threshold;
  return threshold + static_cast<int>(std::sqrt(static_cast<double>(clans) - threshold) + 0.5);
}

}  // namespace vt
