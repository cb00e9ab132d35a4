// Running a built program as a user would, in a directory of the test's choice.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tool_run.h"

namespace vt::test {

// Runs program with the arguments in dir, in the environment given and with input on its
// standard input, and keeps what it wrote and returned (-1 when it did not start or end
// within a minute).
inline ToolResult RunProgramIn(const QProcessEnvironment& environment, const std::string& program,
                               const std::vector<std::string>& args,
                               const std::filesystem::path& dir, const std::string& input) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(dir.string()));
  process.start(QString::fromStdString(program), arguments);
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  const bool ended = process.waitForFinished(60000);
  return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Runs program with the arguments in dir, in the test's own environment.
inline ToolResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& dir) {
  return RunProgramIn(QProcessEnvironment::systemEnvironment(), program, args, dir, {});
}

// The test's environment without a display: no X or Wayland server, no Qt platform chosen.
inline QProcessEnvironment EnvironmentWithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

}  // namespace vt::test
