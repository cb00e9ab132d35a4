// The options every program of the suite answers alike: --help and --version on the
// standard output with exit status 0, and a wrong command line told on the standard error.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/app_names.h"

namespace vt::tools {

// The exit status after a command line the program does not understand.
inline constexpr int kMisuseStatus = 1;

// The file name that stands for the standard input.
inline constexpr std::string_view kStandardInput = "-";

// Answers --help (or -h) with the help text and --version with the version line on out,
// when an argument before "--" asks for either. Gives the exit status then, else nothing.
inline std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                              std::string_view program,
                                              std::string_view help, std::ostream& out) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      out << help;
      return 0;
    }
    if (arg == "--version") {
      out << VersionLine(program);
      return 0;
    }
  }
  return std::nullopt;
}

// Tells on err what was wrong with the command line, and where the options are described.
inline int ReportMisuse(std::string_view program, std::string_view problem, std::ostream& err) {
  err << program << ": " << problem << "\nTry '" << program << " --help' for more information.\n";
  return kMisuseStatus;
}

// Reads the command line of a tool that takes file names only (at most most of them):
// "-" is a name (the standard input), "--" makes every later argument a name, any other
// argument starting with '-' is an option. Answers --help and --version, and reports an
// unknown option or a name too many. Gives the exit status when that ends the run;
// otherwise nothing, and the names in files.
inline std::optional<int> ReadFileArguments(const std::vector<std::string>& args,
                                            std::string_view program, std::string_view help,
                                            std::size_t most, std::vector<std::string>& files,
                                            std::ostream& out, std::ostream& err) {
  if (const auto answered = AnswerHelpOrVersion(args, program, help, out)) return answered;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      return ReportMisuse(program, "unknown option '" + arg + "'", err);
    } else if (files.size() == most) {
      return ReportMisuse(program, "too many arguments, from '" + arg + "' on", err);
    } else {
      files.push_back(arg);
    }
  }
  return std::nullopt;
}

}  // namespace vt::tools
