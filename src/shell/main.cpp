// vortanis [INI file] | vortanis --export-map FILE [INI file]
// | vortanis --print-map FILE.pdf [FROM TO] [INI file]
#include <QApplication>
#include <QIcon>
#include <QString>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>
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
#include "shell/main_window.h"
#include "shell/session.h"

namespace {

// The rest of the command line names the settings file, as given.
std::string IniName(const std::vector<std::string>& args, std::size_t first) {
  std::string name;
  for (std::size_t i = first; i < args.size(); ++i) name += (name.empty() ? "" : " ") + args[i];
  return name.empty() ? vt::szIniFile : name;
}

// A page number: digits only.
std::optional<int> PageNumber(const std::string& arg) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
  if (error != std::errc() || end != arg.data() + arg.size() || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--export-map") {
    if (args.size() < 2) {
      std::cerr << "usage: vortanis --export-map FILE [INI file]\n";
      return 2;
    }
    // Drawing a picture needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return vt::ExportMap(args[1], IniName(args, 2));
  }
  if (!args.empty() && args[0] == "--print-map") {
    if (args.size() < 2) {
      std::cerr << "usage: vortanis --print-map FILE.pdf [FROM TO] [INI file]\n";
      return 2;
    }
    // Two page numbers after the file are the range; what follows names the settings.
    std::optional<vt::PageSpan> span;
    std::size_t ini = 2;
    if (args.size() >= 4) {
      const auto from = PageNumber(args[2]);
      const auto to = PageNumber(args[3]);
      if (from && to) {
        span = vt::PageSpan{*from, *to};
        ini = 4;
      }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return vt::PrintMapFile(args[1], span, IniName(args, ini));
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vortanis"));
  // The installed icon and desktop entry; a build that is not installed has no icon.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vortanis")));
  QGuiApplication::setDesktopFileName(QStringLiteral("vortanis"));
  vt::Session session(IniName(args, 0));
  vt::QtPrompter prompter;
  vt::QtHelp help;
  vt::QtSound sound;
  vt::QtClipboard clipboard;
  vt::QtFileDialogs fileDialogs(prompter);
  vt::MainWindow window(session, prompter, help, sound, clipboard, fileDialogs);
  if (!window.load()) return 1;
  window.showMaximized();
  return QApplication::exec();
}
