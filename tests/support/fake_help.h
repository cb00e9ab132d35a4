// A Help for tests: records which pages were asked for.
#pragma once

#include <vector>

#include "platform/help.h"

namespace vt::test {

class FakeHelp final : public Help {
 public:
  void showIndex() override { ++indexShown; }
  void showContext(int context) override { contexts.push_back(context); }

  int indexShown = 0;
  std::vector<int> contexts;  // in the order asked for
};

}  // namespace vt::test
