// The map label font chosen by the user: kept in the map and in the settings.
#pragma once

#include "platform/canvas.h"
#include "platform/profile.h"
#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace vt {

// Makes font and colour the map's label font and colour, renders the map script again (its
// texts before any font command of their own are in the map font; errors are reported
// through prompter) and writes font and colour to the settings: "Font attributes" as
// "%d %d %d %d %lX" and "Face name" (at most 30 characters). The printer sheet size is not
// touched. Returns false when the settings could not be written.
bool StoreMapFont(Prompter& prompter, StarMap& map, Profile& ini, FontSpec font, Color colour);

}  // namespace vt
