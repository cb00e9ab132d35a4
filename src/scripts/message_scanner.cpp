// The message scanner: the files, the order of the messages and the lines written.
#include "scripts/message_scanner.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "lib/game_paths.h"
#include "messages/message_files.h"
#include "scripts/map_scripts.h"

namespace vt {

void ScanWriter::write(std::string& out, int definition, const ActionTemplate& action,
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
  PlaceList& list = lists_[static_cast<std::size_t>(definition / 2)];
  const Place place{x.value_or(-1), y.value_or(-1)};
  const auto known = list.places.begin() + static_cast<std::ptrdiff_t>(list.size);
  if (std::find(list.places.begin(), known, place) != known) return;
  if (list.size < kDuplicateListSize) list.places[list.size++] = place;

  std::array<ActionValue, 4> values;
  std::size_t count = 0;
  if (x) values[count++] = *x;
  if (x && y) values[count++] = *y;
  if (x && y && v.mines) values[count++] = radius;
  values[count++] = std::string_view(v.szString);
  action.append(out, std::span(values.data(), count));
  out += '\n';
}

static_assert(kMaxScanDefinitions <= DefinitionIndex::kMaxPatterns);

std::string ScanMessageFile(std::span<const std::uint8_t> file,
                            const std::vector<ScanDefinition>& definitions,
                            const GameState& game, std::uint16_t& count) {
  const MessageFileView view(file, false);
  count = view.count();
  std::vector<ScanPattern> patterns;
  std::vector<ActionTemplate> actions;
  for (const ScanDefinition& d : definitions) {
    patterns.emplace_back(d.pattern);
    actions.emplace_back(d.action);
  }
  const DefinitionIndex index(patterns);
  std::string out = szTempScriptHead;
  ScanWriter writer(game);
  ScanValues values;
  ScanText message;
  for (std::size_t j = view.entries(); j-- > 0;) {
    message.assignStored(view.text(view.entry(j)));
    // Most definitions name a word the message lacks: they are passed over unread.
    for (std::uint32_t candidates = index.candidates(message); candidates != 0; candidates &= candidates - 1) {
      const auto n = static_cast<std::size_t>(std::countr_zero(candidates));
      if (!message.words().holds(patterns[n].required())) continue;
      if (patterns[n].match(message, values)) writer.write(out, static_cast<int>(n), actions[n], values);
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
