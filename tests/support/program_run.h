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

// Runs program with the arguments in dir, without the environment variables named in
// unset, and keeps what it wrote and returned (-1 when it did not start or end within a
// minute).
inline ToolResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& dir, const std::vector<std::string>& unset = {}) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const std::string& name : unset) environment.remove(QString::fromStdString(name));
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(dir.string()));
  process.start(QString::fromStdString(program), arguments);
  const bool ended = process.waitForFinished(60000);
  return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

}  // namespace vt::test
