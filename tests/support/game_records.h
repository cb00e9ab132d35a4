// Game records for tests: the fields that tell one record from another, every other byte 0;
// the ship table they are added to and the files they are written into. A test sets the
// further fields it is about on the record it gets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"
#include "gamefiles/log_lines.h"
#include "lib/byte_writer.h"
#include "lib/fixed_text.h"

namespace vt::test {

// The planet data of planet id, owned by race owner (0 none).
inline PLANETDATA PlanetDataOf(int id, int owner) {
  PLANETDATA p{};
  p.wID = static_cast<std::uint16_t>(id);
  p.wOwner = static_cast<std::uint16_t>(owner);
  return p;
}

// The starbase at planet id, owned by race owner.
inline BASE_DATA StarbaseOf(int id, int owner) {
  BASE_DATA b{};
  b.wID = static_cast<std::uint16_t>(id);
  b.wOwner = static_cast<std::uint16_t>(owner);
  return b;
}

// Ship id of race race.
inline SHIPDATA ShipOf(int id, int race) {
  SHIPDATA s{};
  s.wID = static_cast<std::uint16_t>(id);
  s.wRace = static_cast<std::uint16_t>(race);
  return s;
}

// Ship id of race race at (X, Y) on the map.
inline SHIPDATA ShipAt(int id, int race, int X, int Y) {
  SHIPDATA s = ShipOf(id, race);
  s.xCoord = static_cast<std::uint16_t>(X);
  s.yCoord = static_cast<std::uint16_t>(Y);
  return s;
}

// Ship id with what its captain's log line names: the race, the hull (1 based, 0 none) and
// the ship's name.
inline SHIPDATA LoggedShip(int id, int race, int hull, std::string_view name) {
  SHIPDATA s = ShipOf(id, race);
  s.wShipType = static_cast<std::uint16_t>(hull);
  setField(s.sName, name);
  return s;
}

// The captain's log line of that ship at the turn, as the log window writes it.
inline std::string LogLineOf(const GameState& game, int id, int turn, int race, int hull, std::string_view name) {
  return LogFileLine(id, turn, LogText(game, LoggedShip(id, race, hull, name)));
}

// Adds the ship after the last one of the game's ship table; gives its slot.
inline SHIPDATA& AddShip(GameState& game, const SHIPDATA& ship) {
  SHIPDATA& slot = game.hShips[static_cast<std::size_t>(game.iShipCount++)];
  slot = ship;
  return slot;
}

// A file of records after its leading word (a count, or a word the readers keep as it is),
// then `extra` bytes of `fill`.
template <typename T>
Bytes RecordFile(std::uint16_t word, const std::vector<T>& records, std::size_t extra = 0, std::uint8_t fill = 0) {
  Bytes out;
  AppendWord(out, word);
  for (const T& r : records) AppendRecord(out, r);
  out.insert(out.end(), extra, fill);
  return out;
}

}  // namespace vt::test
