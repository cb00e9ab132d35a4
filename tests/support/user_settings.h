// The user's own settings (QSettings) kept in a directory of the test program's, never the
// settings of whoever runs the tests.
#pragma once

#include <QSettings>

#include <cstdlib>

#include "support/temp_dir.h"

namespace vt::test {

// QSettings fixes its directory on first use, so the directory is one for the whole test
// program; the program's own settings are emptied for each caller. (Qt's test mode would
// put them in one directory shared by every test program that runs at the same time.)
inline void FreshUserSettings() {
  static const TempDir home;
  static const bool moved = ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1) == 0;
  (void)moved;
  QSettings(QStringLiteral("Vortanis"), QStringLiteral("Vortanis")).clear();
}

}  // namespace vt::test
