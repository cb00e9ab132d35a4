// vtclipview: shows what the clipboard holds and follows its changes.
#include <QApplication>
#include <QStringList>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "clip_view_window.h"
#include "tools/tool_options.h"

namespace {

constexpr std::string_view kProgram = "vtclipview";

constexpr std::string_view kHelp =
    "vtclipview - shows what the clipboard holds and follows its changes.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Usage:    vtclipview [Qt options]\n\n"
    "Options:  --help     Show this text.\n"
    "          --version  Show the version.\n"
    "          Qt's own options, with one dash: -platform NAME, -style NAME and\n"
    "          the others of every Qt program.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before the application is made, which needs a display.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto code = vt::tools::AnswerHelpOrVersion(args, kProgram, kHelp, std::cout)) {
    return *code;
  }
  for (const std::string& arg : args) {
    if (arg.starts_with("--")) {
      return vt::tools::ReportMisuse(kProgram, "unknown option '" + arg + "'", std::cerr);
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vtclipview"));
  // The application takes the options it knows away; whatever is left is none of ours.
  const QStringList rest = QApplication::arguments().mid(1);
  if (!rest.isEmpty()) {
    return vt::tools::ReportMisuse(kProgram, "unknown argument '" + rest.front().toStdString() + "'",
                                   std::cerr);
  }
  vt::ClipViewWindow window;
  window.show();
  return QApplication::exec();
}
