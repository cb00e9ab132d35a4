// The text lists of hulls, engines, torpedoes and beams, and saving them to a chosen file.
#include "specs/spec_lists.h"

#include <cstdarg>
#include <cstdio>
#include <span>

#include "lib/app_names.h"
#include "lib/fixed_text.h"
#include "lib/utf8_path.h"
#include "platform/file_replace.h"
#include "specs/fuel_use.h"

namespace vt {

namespace {

// printf appended to a string; the formats are checked against their arguments.
__attribute__((format(printf, 2, 3))) void put(std::string& out, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  // The measuring pass uses up args, so the writing pass needs a copy taken before it.
  std::va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  const std::size_t at = out.size();
  // One extra byte makes room for the terminator that vsnprintf writes. With 2 characters already
  // in out and 3 formatted ones, the string grows to 6 and drops back to 5 at the end.
  out.resize(at + static_cast<std::size_t>(size) + 1);
  std::vsnprintf(out.data() + at, static_cast<std::size_t>(size) + 1, format, again);
  va_end(again);
  out.pop_back();  // the terminator
}

// The title must bring its own line feed, since none is added between it and "Created by"; after
// supplies whatever stands between that line and the first entry, blank line included.
std::string header(std::string_view title, std::string_view createdAt, std::string_view after) {
  std::string out(title);
  out += "Created by ";
  out += szAppName;
  out += ", ";
  out += createdAt;
  out += ".\n";
  out += after;
  return out;
}

// Turns a 16-bit record field into the plain int that %d needs in a variadic call; values up to
// 65535 stay positive.
int n(std::uint16_t v) { return v; }

// A name field as printed: its bytes, blanks included, up to a NUL if it holds one.
template <std::size_t N>
std::string printed(const char (&field)[N]) {
  const std::string bytes = fieldBytes(field);
  // Without a NUL, find gives npos and substr keeps the whole field.
  return bytes.substr(0, bytes.find('\0'));
}

// Works for both weapon records because they use the same member names; the template is resolved
// per record type, so a field renamed in one of them no longer compiles here.
template <typename Weapon>
std::string weaponList(std::span<const Weapon> table, std::string_view title, std::string_view createdAt) {
  std::string out = header(title, createdAt, "Fields are separated by TABs.\n\n");
  for (const Weapon& t : table) {
    out += printed(t.sName) + "\n\n";
    put(out, "         Mass:\t%d\t      Kill:\t%d\t   Durianium:\t%d\n", n(t.wMass), n(t.wKill), n(t.wDur));
    put(out, "         Cost:\t%d\t Explosive:\t%d\t   Tritanium:\t%d\n", n(t.wCost), n(t.wExplosive), n(t.wTri));
    // The middle column has no value on this line, but its tabs stay so that Molybdenium lines up
    // under Durianium and Tritanium.
    put(out, "   Tech Level:\t%d\t           \t\t   Molybdenium:\t%d\n\n", n(t.wTechLevel), n(t.wMol));
  }
  return out;
}

}  // namespace

std::string HullListText(const GameState& game, std::string_view createdAt) {
  std::string out = header("List of hulls in NOVARCH v3.0.\n", createdAt, "\n");
  for (int r = 0; r < kNumRaces; ++r) {
    // The %c prints a line feed in addition to the one in the format, so two precede each race's
    // heading. The heading is printed even when none of the race's slots yields a hull.
    put(out, "%c\n%s ship specifications.\n\n", '\n', game.szRaceNames[r][2].c_str());
    for (const Le16& slot : game.wHullOwner[r]) {
      const int h = slot;
      // Slots hold 1-based hull numbers and 0 marks an empty one. Both tests must come before
      // game.hull(h) is used. A hull that stands in the slots of several races is listed under
      // each of them.
      if (h == 0 || h > game.iNumHull) continue;
      const HULLSPEC& s = game.hull(h);
      out += printed(s.sName) + "\n\n";
      put(out, " Beam Weapons:\t%d\t Fuel Tanks:\t%d\t   Hull Cost:\t%d\n", n(s.wBeams), n(s.wFuel), n(s.wMoney));
      put(out, "Tor/Ftr Tubes:\t%d/%d\t    Engines:\t%d\t   Durianium:\t%d\n", n(s.wTorpsBays),
          n(s.wFighterBays), n(s.wEngines), n(s.wDur));
      put(out, "         Mass:\t%d\t Tech Level:\t%d\t   Tritanium:\t%d\n", n(s.wMass), n(s.wTechLevel), n(s.wTri));
      put(out, "   Cargo Room:\t%d\t  Crew Size:\t%d\t Molybdenium:\t%d\n\n", n(s.wCargo), n(s.wCrew), n(s.wMol));
    }
  }
  return out;
}

std::string EngineListText(const GameState& game, std::string_view createdAt) {
  std::string out = header("Engine specifications NOVARCH v3.0.\n", createdAt, "Fields are separated by TABs.\n\n");
  for (const ENGSPEC& e : game.Engine) {
    out += printed(e.sName) + "\n\n";
    put(out, "  Tech Level:\t%d\t      Cost:\t%d\n", n(e.wTechLevel), n(e.wCost));
    put(out, "   Tritanium:\t%d\t  Duranium:\t%d\t  Molybdenium:\t%d\n", n(e.wTri), n(e.wDur), n(e.wMol));
    out += "  Fuel use:";
    // Each value brings its own leading tab, so the speeds 1 to 9 form one line after the label.
    for (int w = 1; w <= 9; ++w) put(out, "\t%d", int{FuelShown(e, w)});
    out += "\n\n";
  }
  return out;
}

std::string TorpListText(const GameState& game, std::string_view createdAt) {
  // The span is built explicitly because the compiler cannot deduce Weapon from the table itself.
  return weaponList(std::span<const TORPSPEC>(game.Torp), "Torpedoes specifications NOVARCH v3.0.\n", createdAt);
}

std::string BeamListText(const GameState& game, std::string_view createdAt) {
  return weaponList(std::span<const BEAMSPEC>(game.Beam), "Beam specifications NOVARCH v3.0.\n", createdAt);
}

// False covers both a cancelled dialog and a failed write; only the failed write shows a warning,
// so a caller need not report it again.
bool SaveSpecList(Prompter& prompter, FileDialogs& dialogs, std::string_view title, std::string_view text) {
  const FileRequest request{.title = std::string(title),
                            .filters = {{"", "*.txt"}, {"", "*.*"}},
                            .defaultSuffix = "txt",
                            .overwritePrompt = true};
  const std::optional<std::filesystem::path> file = dialogs.save(request);
  if (!file || file->empty()) return false;
  // A view of the caller's text, not a copy: text must stay alive until ReplaceFile returns. Its
  // size counts no terminator, so none reaches the file.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (!ReplaceFile(*file, bytes)) {
    const std::string name = Utf8FromPath(*file);
    std::string message;
    // The path is converted to UTF-8 first because %s takes a narrow string.
    put(message, "Cannot open %s for writing.", name.c_str());
    prompter.warn(message);
    return false;
  }
  return true;
}

}  // namespace vt
