// Invented ship pictures of the demo game: the picture file RESOURCE.PLN.
#pragma once

#include "platform/game_dir.h"

namespace vt::demo {

// 150 pictures of ships drawn by rule, each a hull seen from the side with its bridge on
// top and its nose to the right, among a few stars; every fifth brings a palette of its
// own. The first four bytes (whose meaning the program does not know) are 0.
Bytes DemoPictureFile();

}  // namespace vt::demo
