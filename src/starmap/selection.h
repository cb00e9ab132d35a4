// Selecting the planet and ship nearest to a click on the map.
#pragma once

#include "platform/canvas.h"
#include "starmap/map_window.h"
#include "starmap/star_map.h"

namespace vt {

struct SelectionResult {
  bool taken = false;   // false: the point lies beyond the map (X or Y 10000 or more)
  bool planet = false;  // BarInfo.bOK
  bool ship = false;    // BarInfo.bShipOK
};

// Selects into map.BarInfo the placed planet nearest to the logical mouse point (twips from
// the bottom left of the map area) and, when ships are shown, the nearest ship; a ship
// strictly nearer than the planet drops it. Repeated clicks on equally near ships step
// through them with clickCounter, which the caller keeps between clicks (starting at 0).
// Each selected object is brought into view with GotoCoord. The caller refreshes the info
// bar afterwards.
SelectionResult MoveToPlanet(MapWindow& hwnd, StarMap& map, Point logicalMouse, int& clickCounter);

}  // namespace vt
