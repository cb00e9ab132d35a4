// Saving what the Save dialog selected: the checksum question, the galaxy name, the write.
#include "shell/save_sequence.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/race_names.h"
#include "gamefiles/spec_files.h"

namespace vt {

bool RunSaveSequence(Prompter& prompter, StarMap& map, std::uint16_t fSave,
                     const std::function<void()>& correctChecksum,
                     const std::optional<std::string>& galaxyName) {
  GameState& game = map.game;
  game.fSave = fSave;
  const bool planets = (fSave & kSavePlanets) != 0;
  // Ordering the names may pull coincident planets apart in x; that counts in the checksum
  // difference before it is checked, so the file gets the x-sum the check promised.
  if (planets) map.BarInfo.dx += OrderPlanetNames(game);
  if (planets && map.BarInfo.dx != 0) {
    const Answer answer = prompter.messageBox(
        szChecksumQuestion, {.icon = Icon::Exclamation, .buttons = Buttons::YesNo});
    if (answer != Answer::Yes) return false;
    if (!correctChecksum) {
      prompter.warn(szChecksumNotCorrected);
      return false;
    }
    correctChecksum();
    // A correction that could not bring the difference back to 0 has said why itself.
    if (map.BarInfo.dx != 0) return false;
  }
  if (planets) SetGalaxyRangeAndName(game, galaxyName.value_or(GetGalaxyName(game)));
  // The writers have reported each failure; the summary says what the save left undone.
  std::vector<std::string> notWritten;
  const bool whole = WritePlanets(prompter, game, &notWritten) == 0;
  // A table counts as saved once every file it is written to was written.
  const auto written = [&notWritten](std::initializer_list<std::string_view> files) {
    return std::ranges::none_of(
        files, [&](std::string_view f) { return std::ranges::find(notWritten, f) != notWritten.end(); });
  };
  EditedTables& edited = game.edited;
  if (planets && written({szNamesFile, szCoordsFile})) edited.galaxy = false;
  if (planets && written({"PDATA.HST"})) edited.planetData = false;
  if ((fSave & kSaveShips) && written({"SHIP.HST"})) edited.ships = false;
  if ((fSave & kSaveSpecs) && written({szHullFile, szBeamFile, szTorpFile, szEngineFile})) edited.specs = false;
  if ((fSave & kSaveRaces) && written({szRaceFile})) edited.races = false;
  if (whole) return true;
  std::string summary = szNotSaved;
  for (std::size_t i = 0; i < notWritten.size(); ++i) summary += (i ? ", " : "") + notWritten[i];
  prompter.warn(summary);
  return false;
}

bool SaveEditedTables(Prompter& prompter, StarMap& map, const std::function<void()>& correctChecksum,
                      const std::optional<std::string>& galaxyName) {
  GameState& game = map.game;
  EditedTables& edited = game.edited;
  std::uint16_t flags = 0;
  if (edited.galaxy) flags |= kSavePlanets;
  if (edited.ships) flags |= kSaveShips;
  if (edited.specs) flags |= kSaveSpecs;
  if (edited.races) flags |= kSaveRaces;
  // The choice of the Save dialog stays what it was for the next File > Save.
  const std::uint16_t chosen = game.fSave;
  const bool saved = flags == 0 || RunSaveSequence(prompter, map, flags, correctChecksum, galaxyName);
  game.fSave = chosen;
  if (!saved) return false;
  // The role's tables that the galaxy's save did not write, as the views' Save writes them.
  WriteStarbasesAndPlanetData(prompter, game, edited.starbases, edited.planetData);
  return !edited.any();
}

}  // namespace vt
