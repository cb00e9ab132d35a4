// The message scanner's definitions and their built-in pairs.
#include "scripts/scan_definitions.h"

namespace vt {

const std::array<std::string_view, kDefaultScanDefinitions> szScanDefault{
    "/scanning our mines /at c /contains m mines",
    "/converted our torpedoes /at c /now contains m mine units",
    "/Enemy mine field detected /at c /They are s /m mines remain",
    "/distress call /c",
    "/sensor sweep /ID# p />>> s style <<<",
    "/I have a feeling that /there are /s /planet /p",
    "/I have a feeling that /there are /s /planet /p /They have a starbase",
    "/Massive meteor impact /ID /number /p",
};

// Entry k is the action for entry k of szScanDefault, so both arrays must be reordered together.
const std::array<std::string_view, kDefaultScanDefinitions> szActionDefault{
    "Brush(200,255,200) Circle (%d,%d) %d",
    "Brush(200,255,200) Circle (%d,%d) %d",
    "Brush(255,200,200) Circle (%d,%d) %d - %s style mine field",
    "Pen(128,0,0)   Explosion (%d,%d) 10",
    "Pen(255,0,0)   Text   (%d,%d) |_\"%s\"",
    "Pen(255,0,0) Text (%d,%d) |_\"%s\"",
    "Brush(255,200,200) Circle (%d,%d) 20 - %s starbase",
    "Pen(100,0,250)   Text   (%d,%d) |^\"Meteor\"",
};

// The three blanks are part of the stored key: definition 1 is read from "Scan   1".
std::string ScanKey(int n) { return "Scan   " + std::to_string(n); }
std::string ActionKey(int n) { return "Action " + std::to_string(n); }

std::vector<ScanDefinition> LoadScanDefinitions(Profile& ini, std::string_view section) {
  std::vector<ScanDefinition> definitions;
  for (int n = 1; n <= kMaxScanDefinitions; ++n) {
    std::string scan = ini.getString(section, ScanKey(n), kMissingScanValue);
    std::string action = ini.getString(section, ActionKey(n), kMissingScanValue);
    // Only the action decides: when it is missing, a pattern already stored under the same number
    // is overwritten too.
    if (action == kMissingScanValue && n <= kDefaultScanDefinitions) {
      scan = szScanDefault[static_cast<std::size_t>(n - 1)];
      action = szActionDefault[static_cast<std::size_t>(n - 1)];
      ini.writeString(section, ScanKey(n), scan);
      ini.writeString(section, ActionKey(n), action);
    }
    // Reached only from definition 9 on. A gap ends the list: with 9 and 11 stored but not 10, 11
    // is never read.
    if (action == kMissingScanValue) break;
    // Upper-casing has to come before the end mark is appended, because ScanPattern stops at the
    // first word starting with a lower-case s. So "/distress call /c" becomes "/DISTRESS CALL /C
    // s", and an S typed by the user stays a capture.
    for (char& c : scan)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    definitions.push_back({scan + std::string(kScanEndMark), std::move(action)});
  }
  return definitions;
}

}  // namespace vt
