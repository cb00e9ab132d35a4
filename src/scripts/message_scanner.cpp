// The message scanner: the files, the order of the messages and the lines written.
#include "scripts/message_scanner.h"

#include <algorithm>
#include <cmath>

#include "lib/game_paths.h"
#include "messages/message_files.h"
#include "scripts/action_format.h"
#include "scripts/map_scripts.h"

namespace vt {

std::optional<std::string> ScanWriter::line(int definition, const ScanDefinition& d,
                                            const ScanValues& v) {
  std::optional<int> x = v.x, y = v.y;
  int radius = 0;  // a count of no mines or fewer gives no circle to speak of
  if (v.mines && *v.mines > 0) radius = static_cast<int>(std::sqrt(double(*v.mines)) + 0.5);
  if (v.p && *v.p >= 1 && *v.p <= kNumPlanets) {
    const PLANET& planet = game_.hPlanets[static_cast<std::size_t>(*v.p - 1)];
    x = planet.xCoord;
    y = planet.yCoord;
  }

  // Definitions 1 and 2 share the first list, 3 and 4 the second, and so on.
  std::vector<Place>& list = cLoc_[definition / 2];
  const Place place{x.value_or(-1), y.value_or(-1)};
  if (std::find(list.begin(), list.end(), place) != list.end()) return std::nullopt;
  if (list.size() < kDuplicateListSize) list.push_back(place);

  std::vector<ActionValue> values;
  if (x && y && v.mines) values = {*x, *y, radius};
  else if (x && y) values = {*x, *y};
  else if (x) values = {*x};
  values.push_back(std::string_view(v.szString));
  return FormatAction(d.action, values) + "\n";
}

std::string ScanMessageFile(std::span<const std::uint8_t> file,
                            const std::vector<ScanDefinition>& definitions,
                            const GameState& game, std::uint16_t& count) {
  const MessageFileView view(file, false);
  count = view.count();
  std::string out = szTempScriptHead;
  ScanWriter writer(game);
  ScanValues values;
  std::vector<WordSet> required;
  for (const ScanDefinition& d : definitions) required.push_back(RequiredWords(d.pattern));
  ScanText message;
  for (std::size_t j = view.entries(); j-- > 0;) {
    message.assignStored(view.text(view.entry(j)));
    for (std::size_t n = 0; n < definitions.size(); ++n) {
      // Most definitions name a word the message lacks: they are passed over unread.
      if (!message.words().holds(required[n])) continue;
      if (!MatchDefinition(message, definitions[n].pattern, values)) continue;
      if (auto line = writer.line(static_cast<int>(n), definitions[n], values)) out += *line;
    }
  }
  out += szTempScriptTail;
  return out;
}

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

int ScanMessages(Prompter& hDlg, const GameState& game, Profile& ini,
                 std::string_view szScriptSection) {
  const int role = game.iPlanetData;
  const std::string temp = GetFileName(game.dirs, role, kTempScriptBase);
  const std::string incoming = GetFileName(game.dirs, role, "MDATA");
  auto cannotCreate = [&] {
    hDlg.warn("Cannot create temporary script " + game.dir.path(temp).string() + ".");
    return 0;
  };
  // The old marks go first: a scan that cannot read its messages leaves the file empty.
  if (!game.dir.create(temp, {})) return cannotCreate();
  const std::optional<Bytes> file = game.dir.read(incoming);
  if (!file) {
    if (role != 0)
      hDlg.warn("Cannot read incoming messages from " + game.dir.path(incoming).string() + ".");
    return 0;
  }
  std::uint16_t count = 0;
  const std::string script =
      ScanMessageFile(*file, LoadScanDefinitions(ini, szScriptSection), game, count);
  if (!game.dir.create(temp, AsBytes(script))) return cannotCreate();
  return count;
}

}  // namespace vt
