// The demo game's message files: incoming (with host reports and a packed file) and outgoing.
#pragma once

#include "demo/demo_random.h"
#include "gamefiles/game_state.h"

namespace vt::demo {

// The name and content of the file that one message series carries packed.
inline constexpr const char* kPackedFileName = "TREATY.TXT";
std::string PackedFileContent();

// MDATAn.DAT of a player: ordinary messages, reports of mine scans, mines laid, enemy mine
// fields, distress calls, sensor sweeps, colony feelings and meteors, and the packed file.
Bytes IncomingMessages(DemoRandom& rnd, const GameState& host, int player, int turn);
// MESSn.DAT of a player: a few messages to other races, within the composer's limits.
Bytes OutgoingMessages(const GameState& host, int player);

}  // namespace vt::demo
