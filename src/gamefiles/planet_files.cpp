// Planet economies (PDATA), starbases (BDATA) and the turn number (GEN) of a role.
#include "gamefiles/planet_files.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamefiles/file_write.h"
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

}  // namespace

int sort_ID_bases(const BASE_DATA* a, const BASE_DATA* b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a->wID - b->wID));
}

int ReadPlanetData(Prompter& hDlg, GameState& game, int iPlayer) {
  const std::string path = GetFileName(game.dirs, iPlayer, "PDATA");
  game.iNumPlanetData = 0;
  game.hPlanetData = {};
  const auto bytes = game.dir.read(path);
  if (!bytes) {
    hDlg.warn(withPath("Cannot open ", path, "\nNo planet information available."));
    return 0;
  }
  ByteReader in(*bytes);
  in.seek(kLeadingWord);
  // Records beyond the table's room are left unread.
  while (game.iNumPlanetData < kNumPlanets &&
         in.readRecord(game.hPlanetData[static_cast<std::size_t>(game.iNumPlanetData)])) {
    ++game.iNumPlanetData;
  }
  return 1;
}

int ReadStarbaseData(Prompter& hDlg, GameState& game, int iPlayer) {
  const std::string path = GetFileName(game.dirs, iPlayer, "BDATA");
  game.iNumStarbases = 0;
  game.hStarbases = {};
  const auto bytes = game.dir.read(path);
  if (!bytes) {
    hDlg.warn(withPath("Cannot open ", path, "\nNo starbase information available."));
    return 0;
  }
  ByteReader in(*bytes);
  in.seek(kLeadingWord);
  const int room = static_cast<int>(game.hStarbases.size());
  BASE_DATA record{};
  // Only records with an owner are bases; the others are empty slots of the file.
  while (game.iNumStarbases < room && in.readRecord(record)) {
    if (record.wOwner != 0)
      game.hStarbases[static_cast<std::size_t>(game.iNumStarbases++)] = record;
  }
  return 1;
}

int ReadTurn(Prompter& hDlg, GameState& game, int iPlayer) {
  game.iTurn = 0;
  if (iPlayer == 0) return 1;  // the host has no turn file
  const std::string path = GetFileName(game.dirs, iPlayer, "GEN");
  const auto bytes = game.dir.read(path);
  if (!bytes) {
    hDlg.warn(withPath("Cannot open ", path, "\nPlayer's turn set to 0."));
    return 0;
  }
  ByteReader in(*bytes);
  in.seek(kTurnOffset);
  game.iTurn = in.readWord(0);  // a file that ends before the word gives turn 0
  return 1;
}

int WritePlanetData(Prompter& hDlg, GameState& game, int iPlayer) {
  if (iPlayer != 0) return 1;
  const int count = clampedCount(game.iNumPlanetData, kNumPlanets);
  const bool written = WriteInPlace(
      hDlg, game.dir, game.dirs.szZodiDir + "PDATA.HST", "Cannot open PDATA.HST for writing.",
      [&](InPlaceFile& file) {
        for (int i = 0; i < count; ++i) {
          file.writeRecord(kLeadingWord + static_cast<std::size_t>(i) * sizeof(PLANETDATA),
                           game.hPlanetData[static_cast<std::size_t>(i)]);
        }
      });
  return written ? 1 : 0;
}

Bytes StarbaseSlotsImage(const GameState& game, std::vector<int>* unplaced) {
  Bytes image(static_cast<std::size_t>(kNumPlanets) * sizeof(BASE_DATA), 0);
  std::vector<bool> taken(kNumPlanets + 1, false);
  for (int k = 1; k <= kNumPlanets; ++k) {
    BASE_DATA empty{};
    empty.wID = static_cast<std::uint16_t>(k);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&empty), sizeof empty,
                image.begin() + static_cast<std::ptrdiff_t>((k - 1) * sizeof(BASE_DATA)));
  }
  // Slot k takes the first base with wID k in table order; any later base of that ID, and
  // any base whose ID names no planet, has no slot. Unlike a merge, this never depends on
  // the IDs being unique, so no other base is lost.
  const int count = clampedCount(game.iNumStarbases, static_cast<int>(game.hStarbases.size()));
  for (int i = 0; i < count; ++i) {
    const BASE_DATA& base = game.hStarbases[static_cast<std::size_t>(i)];
    const int id = base.wID;
    if (id < 1 || id > kNumPlanets || taken[static_cast<std::size_t>(id)]) {
      if (unplaced) unplaced->push_back(id);
      continue;
    }
    taken[static_cast<std::size_t>(id)] = true;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&base), sizeof base,
                image.begin() + static_cast<std::ptrdiff_t>((id - 1) * sizeof(BASE_DATA)));
  }
  return image;
}

int WriteStarbaseData(Prompter& hDlg, GameState& game, int iPlayer) {
  if (iPlayer != 0) return 1;
  std::vector<int> unplaced;
  const bool written =
      WriteInPlace(hDlg, game.dir, game.dirs.szZodiDir + "BDATA.HST",
                   "Cannot open BDATA.HST for writing.", [&](InPlaceFile& file) {
                     // Sorted only once the file is open; the table stays sorted.
                     const int count =
                         clampedCount(game.iNumStarbases, static_cast<int>(game.hStarbases.size()));
                     fqsort(game.hStarbases.data(), count, sort_ID_bases);
                     file.write(kLeadingWord, StarbaseSlotsImage(game, &unplaced));
                   });
  if (!written) return 0;
  for (const int id : unplaced) {
    hDlg.warn("Starbase with ID " + std::to_string(id) +
              " could not be saved: its ID is shared or out of range.");
  }
  return unplaced.empty() ? 1 : 0;
}

}  // namespace vt
