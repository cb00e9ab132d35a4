// Planet economies (PDATA), starbases (BDATA) and the turn number (GEN) of a role.
#include "gamefiles/planet_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/file_write.h"
#include "gamefiles/id_slots.h"
#include "lib/byte_reader.h"
#include "lib/fqsort.h"
#include "lib/game_paths.h"

namespace vt {

namespace {

// Both files start with a word that this system neither interprets nor changes.
constexpr std::size_t kLeadingWord = 2;
// The turn number's place in GENn.DAT.
constexpr std::size_t kTurnOffset = 153;

std::string withPath(std::string_view before, const std::string& path, std::string_view after) {
  return std::string(before) + path + std::string(after);
}

int clampedCount(int count, int room) { return std::clamp(count, 0, room); }

// Reads a role's table of fixed records (PDATA or BDATA) into table and count, clearing
// them first, and records the file in source. Records beyond the table's room are left
// unread; a record keep refuses is skipped.
template <typename Record, std::size_t N, typename Keep>
int readRoleTable(Prompter& hDlg, GameState& game, int iPlayer, const char* stem, std::string_view missing,
                  std::array<Record, N>& table, int& count, TableSource& source, Keep keep) {
  const std::string path = GetFileName(game.dirs, iPlayer, stem);
  count = 0;
  table = {};
  source = {};
  const auto bytes = game.dir.read(path, kLeadingWord + N * sizeof(Record));
  if (!bytes) {
    hDlg.warn(withPath("Cannot open ", path, missing));
    return 0;
  }
  ByteReader in(*bytes);
  in.seek(kLeadingWord);
  Record record{};
  while (count < static_cast<int>(N) && in.readRecord(record)) {
    if (keep(record)) table[static_cast<std::size_t>(count++)] = record;
  }
  source = {path, iPlayer};
  return 1;
}

}  // namespace

int sort_ID_bases(const BASE_DATA* a, const BASE_DATA* b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wID - b->wID));
}

int ReadPlanetData(Prompter& hDlg, GameState& game, int iPlayer) {
  return readRoleTable(hDlg, game, iPlayer, "PDATA", "\nNo planet information available.", game.hPlanetData,
                       game.iNumPlanetData, game.planetDataSource, [](const PLANETDATA&) { return true; });
}

int ReadStarbaseData(Prompter& hDlg, GameState& game, int iPlayer) {
  // One slot for each planet: a record past them belongs to no planet. Only records with
  // an owner are bases; the others are empty slots of the file.
  return readRoleTable(hDlg, game, iPlayer, "BDATA", "\nNo starbase information available.", game.hStarbases,
                       game.iNumStarbases, game.starbaseSource, [](const BASE_DATA& b) { return b.wOwner != 0; });
}

int ReadTurn(Prompter& hDlg, GameState& game, int iPlayer) {
  game.iTurn = 0;
  if (iPlayer == 0) return 1;  // the host has no turn file
  const std::string path = GetFileName(game.dirs, iPlayer, "GEN");
  const auto bytes = game.dir.read(path, kTurnOffset + 2);
  if (!bytes) {
    hDlg.warn(withPath("Cannot open ", path, "\nPlayer's turn set to 0."));
    return 0;
  }
  ByteReader in(*bytes);
  in.seek(kTurnOffset);
  // A file that ends before the word gives turn 0; the word is signed, as the game and
  // the turn-stamped copy read it.
  game.iTurn = static_cast<std::int16_t>(in.readWord(0));
  return 1;
}

int WritePlanetData(Prompter& hDlg, GameState& game, int iPlayer) {
  if (iPlayer != 0 || !game.planetDataSource.readFor(0)) return 1;
  const int count = clampedCount(game.iNumPlanetData, kNumPlanets);
  const bool written = WriteInPlace(
      hDlg, game.dir, game.planetDataSource.path, "Cannot open PDATA.HST for writing.",
      [&](InPlaceFile& file) {
        for (int i = 0; i < count; ++i) {
          file.writeRecord(kLeadingWord + static_cast<std::size_t>(i) * sizeof(PLANETDATA),
                           game.hPlanetData[static_cast<std::size_t>(i)]);
        }
      });
  return written ? 1 : 0;
}

BASE_DATA EmptyStarbaseSlot(int id) {
  BASE_DATA empty{};
  empty.wID = static_cast<std::uint16_t>(id);
  return empty;
}

Bytes StarbaseSlotsImage(const GameState& game, std::vector<int>* unplaced) {
  const int count = clampedCount(game.iNumStarbases, static_cast<int>(game.hStarbases.size()));
  return IdSlotsImage(std::span<const BASE_DATA>(game.hStarbases.data(), static_cast<std::size_t>(count)),
                      kNumPlanets, EmptyStarbaseSlot, unplaced);
}

int WriteStarbaseData(Prompter& hDlg, GameState& game, int iPlayer) {
  if (iPlayer != 0 || !game.starbaseSource.readFor(0)) return 1;
  std::vector<int> unplaced;
  const bool written =
      WriteInPlace(hDlg, game.dir, game.starbaseSource.path,
                   "Cannot open BDATA.HST for writing.", [&](InPlaceFile& file) {
                     // Sorted only once the file is open; the table stays sorted.
                     const int count =
                         clampedCount(game.iNumStarbases, static_cast<int>(game.hStarbases.size()));
                     fqsort(game.hStarbases.data(), count, sort_ID_bases);
                     file.write(kLeadingWord, StarbaseSlotsImage(game, &unplaced));
                   });
  if (!written) return 0;
  return ReportUnplaced(hDlg, "Starbase", unplaced) ? 1 : 0;
}

void WriteStarbasesAndPlanetData(Prompter& hDlg, GameState& game, bool starbases, bool planetData) {
  // A base and the planet it stands on are replaced together or not at all.
  SaveTogether together(hDlg);
  const bool bases = starbases && WriteStarbaseData(hDlg, game, game.iPlanetData);
  const bool planets = planetData && WritePlanetData(hDlg, game, game.iPlanetData);
  if (!together.commit()) return;
  if (bases) game.edited.starbases = false;
  if (planets) game.edited.planetData = false;
}

}  // namespace vt
