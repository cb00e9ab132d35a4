// Saving what the Save dialog selected: the checksum question, the galaxy name, the write.
#include "shell/save_sequence.h"

#include "gamefiles/galaxy_files.h"

namespace vt {

void RunSaveSequence(Prompter& prompter, StarMap& map, std::uint16_t fSave,
                     const std::function<void()>& correctChecksum) {
  GameState& game = map.game;
  game.fSave = fSave;
  const bool planets = (fSave & kSavePlanets) != 0;
  if (planets && map.BarInfo.dx != 0) {
    const Answer answer = prompter.messageBox(
        szChecksumQuestion, {.icon = Icon::Exclamation, .buttons = Buttons::YesNo});
    if (answer != Answer::Yes) return;
    if (correctChecksum) correctChecksum();
    // A correction that could not bring the difference back to 0 has said why itself.
    if (map.BarInfo.dx != 0) return;
  }
  if (planets) {
    SetGalaxyRangeAndName(game, GetGalaxyName(game));
    OrderPlanetNames(game);
  }
  // The writers report every failure themselves; there is nothing to add here.
  WritePlanets(prompter, game);
}

}  // namespace vt
