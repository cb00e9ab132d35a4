// The user's own settings (QSettings) kept in a directory of the test program's, never the
// settings of whoever runs the tests.
#pragma once

#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

#include "support/temp_dir.h"

namespace vt::test {

// QSettings fixes its directory on first use, so the directory is one for the whole run;
// the program's own settings are emptied for each caller.
inline void FreshUserSettings() {
  static const TempDir* const home = [] {
    auto* dir = new TempDir;
    ::setenv("XDG_CONFIG_HOME", dir->path().c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
    return dir;
  }();
  (void)home;
  QSettings(QStringLiteral("Vortanis"), QStringLiteral("Vortanis")).clear();
}

}  // namespace vt::test
