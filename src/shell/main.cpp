// vortanis [INI file] | vortanis --game DIR [INI file] | vortanis --export-map FILE [INI file]
// | vortanis --print-map FILE.pdf [FROM TO] [INI file] | vortanis --help | vortanis --version
#include <QApplication>
#include <QIcon>
#include <QString>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamefiles/settings.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_prompter.h"
#include "platform/qt_sound.h"
#include "shell/export_map.h"
#include "shell/help_window.h"
#include "shell/qt_game_launcher.h"

namespace {

constexpr int kCommandLineError = 2;
constexpr const char* kExportUsage = "usage: vortanis --export-map FILE [INI file]\n";
constexpr const char* kPrintUsage = "usage: vortanis --print-map FILE.pdf [FROM TO] [INI file]\n";
constexpr const char* kGameUsage = "usage: vortanis --game DIR [INI file]\n";
constexpr const char* kUsage =
    "usage: vortanis [INI file]\n"
    "       vortanis --game DIR [INI file]\n"
    "       vortanis --export-map FILE [INI file]\n"
    "       vortanis --print-map FILE.pdf [FROM TO] [INI file]\n"
    "       vortanis --help | --version\n"
    "\n"
    "Without --game the game in the working directory is opened; where there is none, a\n"
    "start window offers the recent games, another game directory and the demo game.\n"
    "The INI file (default VORTANIS.INI) is taken in the game's directory.\n"
    "\n"
    "  --game DIR             open the game in DIR\n"
    "  --export-map FILE      write the whole galaxy map (PNG, SVG or PDF by its suffix)\n"
    "  --print-map FILE.pdf   print the map pages (FROM TO: a range of them) to a PDF\n"
    "  --help                 show this text\n"
    "  --version              show the program's version\n";

// The window program's command line names the settings file, as given.
std::string IniName(std::vector<std::string>::const_iterator first,
                    std::vector<std::string>::const_iterator last) {
  std::string name;
  for (auto arg = first; arg != last; ++arg) name += (name.empty() ? "" : " ") + *arg;
  return name.empty() ? vt::szIniFile : name;
}

// A page number: digits only.
std::optional<int> PageNumber(const std::string& arg) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
  if (error != std::errc() || end != arg.data() + arg.size() || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// What a command without a window is to do: its output file, the pages of a print and the
// settings file.
struct HeadlessLine {
  std::string file;
  std::optional<vt::PageSpan> span;
  std::string iniFile = vt::szIniFile;
};

// The words after --export-map (FILE [INI]) or, with pages, after --print-map (FILE [FROM TO]
// [INI]). Nothing after its message on standard error: an option, a missing file, a page
// range that is not two numbers, a word too many, a named settings file that is not there.
std::optional<HeadlessLine> ParseHeadless(const std::vector<std::string>& words, bool pages) {
  const auto refuse = [pages](const std::string& why) -> std::optional<HeadlessLine> {
    if (!why.empty()) std::cerr << "vortanis: " << why << "\n";
    std::cerr << (pages ? kPrintUsage : kExportUsage);
    return std::nullopt;
  };
  for (const std::string& word : words) {
    if (word.starts_with("-")) return refuse("unknown option " + word);
  }
  if (words.empty()) return refuse("");
  HeadlessLine line;
  line.file = words[0];
  std::size_t next = 1;
  if (pages && words.size() >= 3) {
    const auto first = PageNumber(words[1]);
    const auto last = PageNumber(words[2]);
    if (!first || !last) {
      return refuse("the pages are two page numbers, not " + words[1] + " " + words[2]);
    }
    line.span = vt::PageSpan{*first, *last};
    next = 3;
  }
  if (words.size() > next + 1) return refuse("too many arguments");
  if (words.size() == next + 1) {
    std::string problem;
    if (!vt::FindNamedSettings(words[next], &problem)) {
      std::cerr << "vortanis: " << problem << "\n";
      return std::nullopt;
    }
    line.iniFile = words[next];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Answered before any Qt application exists: neither needs a display.
  if (!args.empty() && (args[0] == "--help" || args[0] == "--version")) {
    if (args.size() > 1) {
      std::cerr << "vortanis: " << args[0] << " takes no arguments\n";
      return kCommandLineError;
    }
    std::cout << (args[0] == "--help" ? std::string(kUsage) : vt::VersionLine("vortanis"));
    return 0;
  }
  const bool exportMap = !args.empty() && args[0] == "--export-map";
  const bool printMap = !args.empty() && args[0] == "--print-map";
  if (exportMap || printMap) {
    const auto line = ParseHeadless({args.begin() + 1, args.end()}, printMap);
    if (!line) return kCommandLineError;
    // Drawing a picture needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return exportMap ? vt::ExportMap(line->file, line->iniFile)
                     : vt::PrintMapFile(line->file, line->span, line->iniFile);
  }

  // Other words starting with "--" are options this program does not have; anything else
  // is the settings file's name, as the program always took it.
  const bool game = !args.empty() && args[0] == "--game";
  if (!game && !args.empty() && args[0].starts_with("--")) {
    std::cerr << "vortanis: unknown option " << args[0] << "\n" << kUsage;
    return kCommandLineError;
  }
  std::filesystem::path mainDir;
  if (game) {
    std::error_code ec;
    if (args.size() < 2 || args[1].empty() || !std::filesystem::is_directory(args[1], ec)) {
      std::cerr << "vortanis: "
                << (args.size() < 2 ? std::string("--game needs a directory") : args[1] + ": no such directory")
                << "\n" << kGameUsage;
      return kCommandLineError;
    }
    // Taken whole, so that the game never depends on the working directory.
    mainDir = std::filesystem::absolute(args[1], ec);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vortanis"));
  // The installed icon and desktop entry; a build that is not installed has no icon.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vortanis")));
  QGuiApplication::setDesktopFileName(QStringLiteral("vortanis"));
  vt::QtPrompter prompter;
  vt::QtHelp help;
  vt::QtClipboard clipboard;
  vt::QtFileDialogs fileDialogs(prompter);
  vt::GameLauncher launcher(
      IniName(args.begin() + (game ? 2 : 0), args.end()),
      {prompter, help, clipboard, fileDialogs, [](const std::filesystem::path& dir) -> std::unique_ptr<vt::Sound> {
         return std::make_unique<vt::QtSound>(vt::QtSound::DefaultDirs(dir));
       }});
  launcher.start(mainDir);
  return QApplication::exec();
}
