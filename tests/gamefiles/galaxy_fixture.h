// Generated galaxy and static game files for the galaxy and specification tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/race_names.h"
#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"
#include "support/temp_dir.h"

namespace vt::test {

using GalaxyFiles = std::map<std::string, Bytes>;

inline void putWord(Bytes& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void putText(Bytes& out, std::size_t at, std::size_t width, const std::string& text) {
  for (std::size_t i = 0; i < width; ++i) out[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

// Names of the sample galaxy: a full 20-character name, 20 blanks, inner blanks, then
// distinct names.
inline std::string SampleName(int n) {
  switch (n) {
    case 0: return "ABCDEFGHIJKLMNOPQRST";
    case 1: return "";
    case 2: return "Inner  blank name";
    default: return "Star " + std::to_string(n + 1);
  }
}

// Planets on a grid 80 units apart, so that none has a neighbour within 60.
inline std::uint16_t SampleX(int n) { return static_cast<std::uint16_t>(1000 + (n % 25) * 80); }
inline std::uint16_t SampleY(int n) { return static_cast<std::uint16_t>(1000 + (n / 25) * 80); }

// A byte pattern that differs from record to record and field to field.
inline Bytes Pattern(std::size_t size, int seed) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(seed) * 11 + 5) & 0xFF);
  return out;
}

// Records of `record` bytes, each with a blank-padded name of `width` at its start.
inline Bytes NamedRecords(int count, std::size_t record, std::size_t width, const std::string& stem, int seed) {
  Bytes out = Pattern(static_cast<std::size_t>(count) * record, seed);
  for (int k = 0; k < count; ++k) putText(out, static_cast<std::size_t>(k) * record, width, stem + " " + std::to_string(k + 1));
  return out;
}

// The eight files of a standard galaxy (spare bytes 0, every planet placed) with
// `hulls` hull records.
inline GalaxyFiles SampleGalaxy(int hulls = 5) {
  GalaxyFiles files;
  Bytes trueHull(440);
  for (std::size_t i = 0; i < 220; ++i) putWord(trueHull, 2 * i, static_cast<std::uint16_t>(i % 3 == 0 ? 0 : i % 105 + 1));
  files[szTHullFile] = trueHull;

  Bytes names(10000);
  Bytes coords(3000, 0);
  for (int n = 0; n < kNumPlanets; ++n) {
    putText(names, static_cast<std::size_t>(n) * 20, 20, SampleName(n));
    putWord(coords, static_cast<std::size_t>(n) * 6, SampleX(n));
    putWord(coords, static_cast<std::size_t>(n) * 6 + 2, SampleY(n));
  }
  files[szNamesFile] = names;
  files[szCoordsFile] = coords;

  files[szHullFile] = NamedRecords(hulls, 60, 30, "Hull", 1);
  files[szBeamFile] = NamedRecords(10, 36, 20, "Beam", 2);
  files[szTorpFile] = NamedRecords(10, 38, 20, "Torpedo", 3);
  files[szEngineFile] = NamedRecords(9, 66, 20, "Engine", 4);

  Bytes races(kRaceFileSize);
  for (int r = 0; r < kNumRaces; ++r) {
    const std::string n = std::to_string(r + 1);
    putText(races, static_cast<std::size_t>(r) * 30, 30, r == 0 ? "The Long Named Federation Of 1" : "Race " + n);
    putText(races, 330 + static_cast<std::size_t>(r) * 20, 20, "Racers " + n);
    putText(races, 550 + static_cast<std::size_t>(r) * 12, 12, "Racial " + n);
  }
  files[szRaceFile] = races;
  return files;
}

inline void WriteFiles(const TempDir& dir, const GalaxyFiles& files) {
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
}

// A planet table in memory with SampleName names made distinct and the grid positions.
inline GameState GridGalaxy() {
  GameState game;
  for (int n = 0; n < kNumPlanets; ++n) {
    PLANET& p = game.hPlanets[static_cast<std::size_t>(n)];
    setCString(p.szPlanetName, "Grid " + std::to_string(n + 1));
    p.xCoord = SampleX(n);
    p.yCoord = SampleY(n);
    p.ID = static_cast<std::int16_t>(n + 1);
  }
  return game;
}

}  // namespace vt::test
