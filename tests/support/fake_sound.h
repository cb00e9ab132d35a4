// A Sound for tests: plays nothing and records which files were played.
#pragma once

#include <string>
#include <vector>

#include "platform/sound.h"

namespace vt::test {

class FakeSound final : public Sound {
 public:
  void play(const std::string& file) override { played.push_back(file); }

  std::vector<std::string> played;  // in the order played
};

}  // namespace vt::test
