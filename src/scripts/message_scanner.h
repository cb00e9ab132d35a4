// The message scanner: turns the reports of the role's incoming messages into lines of
// the map script, written into the role's temporary script file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamefiles/game_state.h"
#include "platform/profile.h"
#include "platform/prompter.h"
#include "scripts/action_format.h"
#include "scripts/scan_definitions.h"
#include "scripts/scan_matcher.h"

namespace vt {

inline constexpr const char* szTempScriptHead = "; Extracted from incoming messages\n";
inline constexpr const char* szTempScriptTail = ";----------------------------------\n";
inline constexpr int kDuplicateLists = 10;
inline constexpr std::size_t kDuplicateListSize = 49;

// Writes the line of a match, unless its place is a duplicate. Resolves planet numbers
// through the game's planets and keeps the duplicate lists.
class ScanWriter {
 public:
  static constexpr std::size_t kPlaceSlots = 128;  // more than twice a list's places

  explicit ScanWriter(const GameState& game) : game_(game) {}
  // Appends the line (its end included) of a match of a definition (counting from 0) with
  // the action.
  void write(std::string& out, int definition, const ActionTemplate& action, const ScanValues& v);

 private:
  // The first kDuplicateListSize places of a list's lines, kept in a small hash table so
  // that a look-up costs a probe or two.
  class PlaceList {
   public:
    // False when the place is in the list; otherwise true, and the place is added while
    // the list is not full (a full one keeps the places it has).
    bool add(int x, int y);

   private:
    std::array<std::uint64_t, kPlaceSlots> places_{};
    std::array<bool, kPlaceSlots> used_{};
    std::size_t size_ = 0;
  };
  const GameState& game_;
  std::array<PlaceList, kDuplicateLists> lists_{};
};

// Every line the definitions (at most kMaxScanDefinitions) draw from the messages of an
// incoming message file, from the last message to the first, between the two framing
// lines; count receives the file's message count.
std::string ScanMessageFile(std::span<const std::uint8_t> file,
                            const std::vector<ScanDefinition>& definitions,
                            const GameState& game, std::uint16_t& count);

// Rewrites the current role's temporary script file from its incoming message file, with
// the definitions of the settings section. Returns the number of messages, 0 when a file
// cannot be opened (the temporary script file is then left empty).
int ScanMessages(Prompter& hDlg, const GameState& game, Profile& ini,
                 std::string_view szScriptSection);

}  // namespace vt
