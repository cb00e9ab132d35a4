// The host's galaxy editing commands: place, remove, next planet, remove and restore all,
// checksum correction, the Galaxy size dialog, and undo and redo of these edits.
#pragma once

#include "platform/command_ids.h"
#include "platform/prompter.h"
#include "starmap/app_services.h"
#include "starmap/map_window.h"
#include "starmap/star_map.h"

namespace vt {

// Adds 105 and 159 (place the selected planet with what the info bar holds), 150 (remove
// it), 151 (get next planet), 152 (remove all), 154 (restore all), 155 (correct the
// checksum, after asking) and 172 (Galaxy size, then the scroll bars), each of them but 151
// a step of the galaxy history when it changed the galaxy; and kUndoCommand, kRedoCommand,
// which take a step back or forward for the host and show the galaxy again.
void RegisterEditingCommands(CommandTable& commands, const AppServices& app);

// Brings dChecksum back to 0 (the save's corrector too): says so when the planets cannot
// take the steps, then refreshes the info bar and repaints the map.
void RunChecksumCorrection(Prompter& prompter, StarMap& map, MapWindow& window);

}  // namespace vt
