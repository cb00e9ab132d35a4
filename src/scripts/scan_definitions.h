// The message scanner's definitions: up to 20 pattern and action pairs from the settings,
// the first eight supplied when their action is missing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace vt {

inline constexpr int kMaxScanDefinitions = 20;
inline constexpr int kDefaultScanDefinitions = 8;
inline constexpr std::string_view kMissingScanValue = "=";
inline constexpr std::string_view kScanEndMark = " s";

extern const std::array<std::string_view, kDefaultScanDefinitions> szScanDefault;
extern const std::array<std::string_view, kDefaultScanDefinitions> szActionDefault;

struct ScanDefinition {
  std::string pattern;  // upper-cased, the end mark appended
  std::string action;   // the template of the line written for a match
};

// The keys of definition n: "Scan   n" and "Action n".
std::string ScanKey(int n);
std::string ActionKey(int n);

// Reads definitions 1, 2, ... of the section until an action is missing ("="); a
// missing action of the first eight is replaced by its built-in pair, which is written
// into the settings (both keys) so that the user can edit it.
std::vector<ScanDefinition> LoadScanDefinitions(Profile& ini, std::string_view section);

}  // namespace vt
