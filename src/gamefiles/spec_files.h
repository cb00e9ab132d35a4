// Hull, engine, torpedo and beam specifications, the race hull slots and their checksum.
#pragma once

#include <cstdint>

#include "gamefiles/game_state.h"

namespace vt {

inline constexpr const char* szHullFile = "HULLSPEC.DAT";
inline constexpr const char* szTHullFile = "TRUEHULL.DAT";
inline constexpr const char* szEngineFile = "ENGSPEC.DAT";
inline constexpr const char* szTorpFile = "TORPSPEC.DAT";
inline constexpr const char* szBeamFile = "BEAMSPEC.DAT";

// The value of GetHullCheckSum for specification files consistent with the game.
inline constexpr std::int32_t kSpecCheckSum = 334060;

// Sum of every byte of the iNumHull hull records, Beam, Torp and Engine.
std::int32_t GetHullCheckSum(const GameState& game);

// File images: iNumHull hull records; the whole Beam, Torp and Engine tables; the slots.
Bytes HullSpecImage(const GameState& game);
Bytes BeamSpecImage(const GameState& game);
Bytes TorpSpecImage(const GameState& game);
Bytes EngineSpecImage(const GameState& game);
Bytes TrueHullImage(const GameState& game);

}  // namespace vt
