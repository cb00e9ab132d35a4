// What the navigation needs of the window that shows the map.
#pragma once

#include "platform/canvas.h"

namespace vt {

class MapWindow {
 public:
  virtual ~MapWindow() = default;
  // Width and height of the map area (the client area below the info bar) in twips.
  virtual Size mapAreaTwips() const = 0;
  // Puts the mouse pointer on a logical point of the map area.
  virtual void moveCursorTo(Point logical) = 0;
  // Sets the scroll bars from the display options (the vertical one runs inverted).
  virtual void updateScrollBars() = 0;
  virtual void repaintMap() = 0;
  // Posts a command to the main window (queued, as a menu command would come).
  virtual void postCommand(int id) = 0;
  // Shows the selection in the info bar (command 300 to it), where there is one.
  virtual void refreshInfoBar() {}
};

}  // namespace vt
