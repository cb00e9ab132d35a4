// VTEXPORT: the planets, starbases, ships or scanned targets of a role as CSV or JSON.
#include "tools/vtexport/vtexport.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/game_state.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/settings.h"
#include "gamefiles/ship_files.h"
#include "lib/game_paths.h"
#include "lib/utf8_path.h"
#include "platform/profile.h"
#include "tools/tool_input.h"
#include "tools/tool_options.h"
#include "tools/vtexport/record_fields.h"
#include "tools/vtexport/table_output.h"

namespace vt {

namespace {

// Runs one export from the command line to the output stream. parse turns the arguments into
// Options; RunVtexport then settles the settings file, the directories and the role, in that
// order, since each depends on the one before. The chosen records are read, copied into an
// ExportTable and written as CSV or JSON. Output starts only when the whole table is built, so a
// file that cannot be read leaves a message on err and no partial export.
constexpr std::string_view kUsage =
    "VTEXPORT - Exports planets, starbases, ships or targets. Version 1.0.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTEXPORT [--role N] [--what planets|bases|ships|targets]\n"
    "                   [--format csv|json] [INI file]\n\n"
    "Options:  --role N    0 for the host, 1 to 11 for a player; default: the\n"
    "                      role Vortanis used last, else the host.\n"
    "          --what      The records to write; default: planets.\n"
    "          --format    CSV with a header row, or a JSON array of objects;\n"
    "                      default: csv.\n"
    "          INI file    The settings naming the role directories; default:\n"
    "                      VORTANIS.INI, where there is one. Directories in it\n"
    "                      are taken from the INI file's directory.\n"
    "          --help      Show this text.\n"
    "          --version   Show the version.\n\n"
    "Output:   One record per row or object, fields named as in the game's\n"
    "          records, texts in UTF-8. Planets also get their name, place\n"
    "          and starbase (szPlanetName, xCoord, yCoord, bStarbase).\n\n"
    "Example:  VTEXPORT --role 3 --what ships --format json >SHIPS3.JSON\n";

// The values index kFileBase in RunVtexport, so both must keep the same order.
enum class What { Planets, Bases, Ships, Targets };
enum class Format { Csv, Json };

// An empty role means that none was given; RunVtexport then falls back to the stored one.
struct Options {
  std::optional<int> role;
  What what = What::Planets;
  Format format = Format::Csv;
  std::optional<std::string> iniFile;  // named on the command line
};

// Takes digits only, so "-1" and "+3" are refused, while "07" gives 7. The limit of two characters
// keeps n at 99 or less, so the sum cannot overflow before it is compared with kNumRaces.
std::optional<int> roleNumber(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > kNumRaces) return std::nullopt;
  return n;
}

// The match is exact, case included: "csv" is found, "CSV" is not.
template <typename T, std::size_t N>
std::optional<T> choice(std::string_view text, const std::pair<std::string_view, T> (&names)[N]) {
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// These words are repeated in kUsage and in parse's messages, which have to change with them.
constexpr std::pair<std::string_view, What> kWhatNames[] = {
    {"planets", What::Planets},
    {"bases", What::Bases},
    {"ships", What::Ships},
    {"targets", What::Targets},
};
constexpr std::pair<std::string_view, Format> kFormatNames[] = {{"csv", Format::Csv},
                                                               {"json", Format::Json}};

// Nothing for a command line the tool does not understand, what was wrong in problem.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& problem) {
  Options o;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only the first "--" ends the options; a second one is taken as the name of the INI file.
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
      continue;
    }
    const bool takesValue = !optionsEnded && (a == "--role" || a == "--what" || a == "--format");
    if (takesValue) {
      // The next argument is the value whatever it looks like: "--role --what" complains that
      // "--what" is no role. An option given twice keeps its last value.
      if (++i == args.size()) {
        problem = "option '" + a + "' needs a value";
        return std::nullopt;
      }
      const std::string& value = args[i];
      if (a == "--role") {
        o.role = roleNumber(value);
        if (!o.role) problem = "--role takes 0 to 11, not '" + value + "'";
      } else if (a == "--what") {
        const auto w = choice(value, kWhatNames);
        if (!w) problem = "--what takes planets, bases, ships or targets, not '" + value + "'";
        // On a wrong word the old value stays, so the empty optional is never read; the problem
        // set above ends the parse below.
        o.what = w.value_or(o.what);
      } else {
        const auto f = choice(value, kFormatNames);
        if (!f) problem = "--format takes csv or json, not '" + value + "'";
        o.format = f.value_or(o.format);
      }
      // The common exit for a bad value of any of the three options. It works only if the caller
      // passes problem in empty.
      if (!problem.empty()) return std::nullopt;
    } else if (!optionsEnded && a.starts_with("-")) {
      // A lone "-" ends here as well, unlike in ReadFileArguments, where it names the standard
      // input.
      problem = "unknown option '" + a + "'";
      return std::nullopt;
    } else if (o.iniFile) {
      problem = "one INI file only, not also '" + a + "'";
      return std::nullopt;
    } else {
      // After "--" this also takes a name that starts with a dash.
      o.iniFile = a;
    }
  }
  return o;
}

// A reader's failure is told by the tool in its own words; the reader's box is not shown.
class QuietPrompter final : public Prompter {
 public:
  // Answers at once, so a reader that raises a box carries on without waiting for anyone.
  Answer messageBox(std::string_view, const PromptOptions&) override { return Answer::Ok; }
  void beep() override {}
};

// The records a reader filled into its table.
template <typename Record>
std::span<const Record> readRecords(const std::array<Record, kNumPlanets>& table, int count) {
  // The span points into the table, which must outlive it, and count must lie between 0 and
  // kNumPlanets.
  return std::span<const Record>(table.data(), static_cast<std::size_t>(count));
}

}  // namespace

int RunVtexport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool /*utf8*/) {
  // Comes before parse, so a request for help wins over mistakes elsewhere: "--bogus --help"
  // prints the help and gives 0.
  if (const auto code = tools::AnswerHelpOrVersion(args, "vtexport", kUsage, out)) return *code;
  std::string misuse;
  const auto options = parse(args, misuse);
  if (!options) return tools::ReportMisuse("vtexport", misuse, err);

  // The settings file is found as vortanis finds it; the directories it names are taken
  // from where it lies. Without VORTANIS.INI every directory is the working directory, but
  // a settings file that is named must be there.
  std::filesystem::path iniPath = GameDir{}.find(szIniFile).value_or(GameDir{}.path(szIniFile));
  if (options->iniFile) {
    std::string problem;
    const auto named = FindNamedSettings(*options->iniFile, &problem);
    if (!named) {
      err << problem << "\n";
      return 1;
    }
    iniPath = *named;
  }
  const Profile ini(iniPath);
  GameState game;
  // Set before any game file is read, because the readers and the messages find their files
  // through game.dir.
  game.dir = GameDir(iniPath.parent_path());
  ProgramSettings settings;
  ReadSettings(ini, game, settings);
  const int stored = ReadStoredPlayer(ini);
  // The role from the command line was checked by roleNumber, the stored one was not. A stored
  // value outside 0 to kNumRaces therefore counts as the host, 0.
  const int role = options->role.value_or(stored >= 0 && stored <= kNumRaces ? stored : 0);

  // Indexed by the value of What: Ships is 2 and gives "SHIP".
  static constexpr const char* kFileBase[] = {"PDATA", "BDATA", "SHIP", "TARGET"};
  const std::string file = GetFileName(game.dirs, role, kFileBase[static_cast<int>(options->what)]);
  // Gives the exit status, so that a failed read can report and leave in one return statement.
  const auto cannotOpen = [&](const std::string& name) {
    err << "Cannot open " << Utf8FromPath(game.dir.path(name)) << " for reading.\n";
    return 1;
  };

  QuietPrompter note;
  tools::ExportTable table;
  switch (options->what) {
    case What::Planets: {
      // The planets' names and places come from the galaxy, their starbases from the role's
      // starbase file.
      if (ReadPlanetData(note, game, role) == 0) return cannotOpen(file);
      GalaxyReadNotes galaxy;
      // ReadPlanets tells success by 0, the opposite of ReadPlanetData and ReadStarbaseData, where
      // 0 ends the run.
      if (ReadPlanets(game, &galaxy) != 0) return cannotOpen(galaxy.missingFile);
      if (ReadStarbaseData(note, game, role) == 0) {
        // The name is built anew because file holds the planet data's name in this case.
        return cannotOpen(GetFileName(game.dirs, role, "BDATA"));
      }
      const auto records = readRecords(game.hPlanetData, game.iNumPlanetData);
      table = tools::MakeTable(tools::PlanetDataFields(), records);
      // Needs the rows MakeTable has just made, and the same records in the same order.
      tools::AddPlanetPlaces(table, records, game);
      break;
    }
    case What::Bases:
      if (ReadStarbaseData(note, game, role) == 0) return cannotOpen(file);
      table = tools::MakeTable(tools::StarbaseFields(),
                               readRecords(game.hStarbases, game.iNumStarbases));
      break;
    case What::Ships:
    case What::Targets: {
      // Ships and targets are decoded from the file's bytes into local vectors and do not pass
      // through GameState.
      const auto bytes =
          game.dir.read(file, options->what == What::Ships ? kShipFileSize : kTargetFileSize);
      if (!bytes) return cannotOpen(file);
      if (options->what == What::Ships) {
        const std::vector<SHIPDATA> ships = OwnShipRecords(*bytes, role);
        // The vector ends with this block, but the table does not depend on it: MakeTable copies
        // each value into a FieldValue.
        table = tools::MakeTable(tools::ShipFields(), std::span<const SHIPDATA>(ships));
      } else {
        const std::vector<TARGETDATA> targets = TargetRecords(*bytes);
        table = tools::MakeTable(tools::TargetFields(), std::span<const TARGETDATA>(targets));
      }
      break;
    }
  }

  out << (options->format == Format::Csv ? tools::CsvText(table) : tools::JsonText(table));
  // Buffered text may fail only when it is really written, for example on a full disk. Flushing
  // first makes such a failure visible to the test below; without it the tool could return 0 for
  // an incomplete export.
  out.flush();
  if (!out) {
    err << "Cannot write the export.\n";
    return 1;
  }
  return 0;
}

}  // namespace vt
