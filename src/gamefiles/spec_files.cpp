// Hull, engine, torpedo and beam specifications, the race hull slots and their checksum.
#include "gamefiles/spec_files.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace vt {

static_assert(sizeof(GameState::wHullOwner) == 440);
static_assert(sizeof(GameState::Beam) == 360);
static_assert(sizeof(GameState::Torp) == 380);
static_assert(sizeof(GameState::Engine) == 594);

namespace {

// The records of a table are byte arrays, so the table's memory is its file image.
template <typename Table>
std::span<const std::uint8_t> tableBytes(const Table& table, std::size_t size = sizeof(Table)) {
  return {reinterpret_cast<const std::uint8_t*>(&table), size};
}

Bytes image(std::span<const std::uint8_t> bytes) { return Bytes(bytes.begin(), bytes.end()); }

// The hull records that hold data; a count outside 0 to 120 is taken as its nearest bound.
std::span<const std::uint8_t> hullBytes(const GameState& game) {
  const auto count = static_cast<std::size_t>(std::clamp<int>(game.iNumHull, 0, kMaxHulls));
  return tableBytes(game.hHullSpec, count * sizeof(HULLSPEC));
}

std::int32_t byteSum(std::span<const std::uint8_t> bytes) {
  std::int32_t sum = 0;
  for (const std::uint8_t b : bytes) sum += b;
  return sum;
}

}  // namespace

std::int32_t GetHullCheckSum(const GameState& game) {
  return byteSum(hullBytes(game)) + byteSum(tableBytes(game.Beam)) +
         byteSum(tableBytes(game.Torp)) + byteSum(tableBytes(game.Engine));
}

Bytes HullSpecImage(const GameState& game) { return image(hullBytes(game)); }
Bytes BeamSpecImage(const GameState& game) { return image(tableBytes(game.Beam)); }
Bytes TorpSpecImage(const GameState& game) { return image(tableBytes(game.Torp)); }
Bytes EngineSpecImage(const GameState& game) { return image(tableBytes(game.Engine)); }
Bytes TrueHullImage(const GameState& game) { return image(tableBytes(game.wHullOwner)); }

}  // namespace vt
