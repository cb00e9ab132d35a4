// Saving what the Save dialog selected: the checksum question, the galaxy name, the write.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace vt {

inline constexpr const char* szChecksumQuestion = "dChecksum must be 0!\nCorrect checksum?";

inline constexpr const char* szNotSaved = "Not saved: ";
// Yes to the checksum question where nothing can correct the difference.
inline constexpr const char* szChecksumNotCorrected =
    "dChecksum cannot be corrected here.\nNothing was saved.";

// Writes what fSave selects (it becomes map.game.fSave, as the Save dialog leaves it).
// When planets are saved, the labels are ordered first and the x move of coincident planets
// is added to the galaxy checksum difference (BarInfo.dx). Planets are written only with a
// difference of 0: when it is not, the user is asked whether to correct it; No saves
// nothing, Yes runs correctChecksum, and nothing is saved if the difference is still not 0
// afterwards (without a corrector, after saying so), so that a galaxy with a broken checksum never
// reaches the files. Before the planets are written the galaxy range and name go into the
// spare bytes of the planet records: galaxyName, the name typed in the info bar, or where
// there is none the name the records carry. The writers report each failure; when a file was not
// written, one more message names them all ("Not saved: PDATA.HST, SHIP.HST"). Each table
// whose files were all written no longer counts as edited. Returns true when everything
// selected was written.
bool RunSaveSequence(Prompter& prompter, StarMap& map, std::uint16_t fSave,
                     const std::function<void()>& correctChecksum,
                     const std::optional<std::string>& galaxyName = std::nullopt);

inline constexpr const char* szSaveBeforeLeaving = "Save the changes before leaving?";

// Saves the edited tables as File > Save saves them, through RunSaveSequence with the save
// flags of those tables (fSave keeps the Save dialog's choice), then the host's starbases
// and planet data that it did not write. True when no table is left edited.
bool SaveEditedTables(Prompter& prompter, StarMap& map, const std::function<void()>& correctChecksum,
                      const std::optional<std::string>& galaxyName);

}  // namespace vt
