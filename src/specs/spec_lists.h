// The text lists of hulls, engines, torpedoes and beams, and saving them to a chosen file.
#pragma once

#include <string>
#include <string_view>

#include "gamefiles/game_state.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"

namespace vt {

// The lists with bare line feeds; createdAt is the date and time text of GetTime. The hull
// list shows, race by race, the hulls of its slots (a slot beyond iNumHull is skipped).
std::string HullListText(const GameState& game, std::string_view createdAt);
std::string EngineListText(const GameState& game, std::string_view createdAt);
std::string TorpListText(const GameState& game, std::string_view createdAt);
std::string BeamListText(const GameState& game, std::string_view createdAt);

// Asks for a text file titled title (filters *.txt and *.*, suffix txt, asking before an
// existing file is replaced) and writes text to it. Cancel writes nothing; a file that
// cannot be written is reported as "Cannot open %s for writing.". True when written.
bool SaveSpecList(Prompter& prompter, FileDialogs& dialogs, std::string_view title,
                  std::string_view text);

inline constexpr std::string_view kSaveHullsTitle = "Save hulls";
inline constexpr std::string_view kSaveEnginesTitle = "Save engines to ASCII file.";
inline constexpr std::string_view kSaveTorpsTitle = "Save torps to ASCII file.";
inline constexpr std::string_view kSaveBeamsTitle = "Save beams to ASCII file";

}  // namespace vt
