// A Help for tests: records which pages were asked for.
#pragma once

#include <vector>

#include "platform/help.h"

namespace vt::test {

class FakeHelp final : public Help {
 public:
  static constexpr int kIndex = -1;  // stands for the contents page among the contexts

  void showIndex() override { contexts.push_back(kIndex); }
  void showContext(int context) override { contexts.push_back(context); }

  std::vector<int> contexts;  // in the order asked for
};

}  // namespace vt::test
