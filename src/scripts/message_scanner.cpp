// The message scanner: the files, the order of the messages and the lines written.
#include "scripts/message_scanner.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "lib/game_paths.h"
#include "lib/utf8_path.h"
#include "messages/message_files.h"
#include "scripts/map_scripts.h"

namespace vt {

namespace {

void AppendLine(std::string& out, const ActionTemplate& action,
                std::initializer_list<ActionValue> values) {
  action.append(out, std::span(values.begin(), values.size()));
  out += '\n';
}

}  // namespace

// A free slot always ends a probe.
static_assert(ScanWriter::kPlaceSlots > kDuplicateListSize);

bool ScanWriter::PlaceList::add(int x, int y) {
  const std::uint64_t place =
      std::uint64_t(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
  // The top bits of an odd multiple pick the first slot; the next free one takes it.
  std::size_t slot = static_cast<std::size_t>(place * 0x9E3779B97F4A7C15u >> 57);
  for (; used_[slot]; slot = (slot + 1) % kPlaceSlots)
    if (places_[slot] == place) return false;
  if (size_ < kDuplicateListSize) {
    places_[slot] = place;
    used_[slot] = true;
    ++size_;
  }
  return true;
}

void ScanWriter::write(std::string& out, int definition, const ActionTemplate& action,
                       const ScanValues& v) {
  std::optional<int> x = v.x, y = v.y;
  // -1 is the value of a count not read: a count of -1 read from a message is unknown too.
  const std::optional<int> mines = v.mines == -1 ? std::nullopt : v.mines;
  int radius = 0;  // a count of no mines or fewer gives no circle to speak of
  if (mines && *mines > 0) radius = static_cast<int>(std::sqrt(double(*mines)) + 0.5);
  if (const PLANET* planet = v.p ? game_.findPlanet(*v.p) : nullptr) {
    x = planet->xCoord;
    y = planet->yCoord;
  }

  // Definitions 1 and 2 share the first list, 3 and 4 the second, and so on.
  PlaceList& list = lists_[static_cast<std::size_t>(definition / 2)];
  if (!list.add(x.value_or(-1), y.value_or(-1))) return;

  // The values the action takes: as many of x, y and the radius as were found, then the
  // captured word.
  const std::string_view word = v.szString;
  if (x && y && mines) AppendLine(out, action, {*x, *y, radius, word});
  else if (x && y) AppendLine(out, action, {*x, *y, word});
  else if (x) AppendLine(out, action, {*x, word});
  else AppendLine(out, action, {word});
}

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
  // Room for a line from each message, what reports usually give: the script seldom grows.
  constexpr std::size_t kLineRoom = 64;
  out.reserve(view.entries() * kLineRoom);
  ScanWriter writer(game);
  ScanValues values;
  ScanText message;
  for (std::size_t j = view.entries(); j-- > 0;) {
    message.assignStored(view.text(view.entry(j)));
    // Most definitions name a word the message lacks: they are passed over unread.
    for (std::uint32_t candidates = index.candidates(message); candidates != 0;
         candidates &= candidates - 1) {
      const auto n = static_cast<std::size_t>(std::countr_zero(candidates));
      if (!message.words().holds(patterns[n].required())) continue;
      if (!patterns[n].match(message, values)) continue;
      writer.write(out, static_cast<int>(n), actions[n], values);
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
    hDlg.warn("Cannot create temporary script " + Utf8FromPath(game.dir.path(temp)) + ".");
    return 0;
  };
  // The old marks go first: a scan that cannot read its messages leaves the file empty.
  if (!game.dir.create(temp, {})) return cannotCreate();
  ReadFailure failure{};
  const std::optional<Bytes> file = game.dir.readWhole(incoming, kReadLimit, &failure);
  if (!file) {
    if (role != 0 || failure == ReadFailure::TooLarge) {
      hDlg.warn("Cannot read incoming messages from " + Utf8FromPath(game.dir.path(incoming)) + "." +
                (failure == ReadFailure::TooLarge ? "\n" + std::string(kTooLargeText) : std::string()));
    }
    return 0;
  }
  std::uint16_t count = 0;
  const std::string script =
      ScanMessageFile(*file, LoadScanDefinitions(ini, szScriptSection), game, count);
  if (!game.dir.create(temp, AsBytes(script))) return cannotCreate();
  return count;
}

}  // namespace vt
