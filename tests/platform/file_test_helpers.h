// Helpers of the file layer's tests: bytes of a text, a directory's names, a failing step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_steps.h"

namespace vt::test {

inline std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// The names in a directory, sorted.
inline std::vector<std::string> listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A hook that fails one step with one errno value.
inline ScopedFileStepHook failing(FileStep step, int code) {
  return ScopedFileStepHook([step, code](FileStep s, const std::filesystem::path&) { return s == step ? code : 0; });
}

}  // namespace vt::test
