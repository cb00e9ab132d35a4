// A MapWindow for tests: a map area of a set size, and a record of every call made of it.
#pragma once

#include <functional>
#include <vector>

#include "starmap/map_window.h"

namespace vt::test {

class FakeMapWindow final : public MapWindow {
 public:
  Size mapAreaTwips() const override { return area; }
  void moveCursorTo(Point logical) override { cursor.push_back(logical); }
  void updateScrollBars() override { ++scrollUpdates; }
  void repaintMap() override { ++repaints; }
  void postCommand(int id) override { posted.push_back(id); }
  void refreshInfoBar() override {
    if (onRefreshInfoBar) onRefreshInfoBar();
  }

  Size area{16000, 12000};  // at zoom 10: 1600 by 1200 map units
  std::vector<Point> cursor;
  int scrollUpdates = 0;
  int repaints = 0;
  std::vector<int> posted;
  std::function<void()> onRefreshInfoBar;  // what a window's info bar does on a refresh
};

}  // namespace vt::test
