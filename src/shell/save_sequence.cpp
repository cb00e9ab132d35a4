// Saving what the Save dialog selected: the checksum question, the galaxy name, the write.
#include "shell/save_sequence.h"

#include <string>
#include <vector>

#include "gamefiles/galaxy_files.h"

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
  if (WritePlanets(prompter, game, &notWritten) == 0) return true;
  std::string summary = szNotSaved;
  for (std::size_t i = 0; i < notWritten.size(); ++i) summary += (i ? ", " : "") + notWritten[i];
  prompter.warn(summary);
  return false;
}

}  // namespace vt
