// The one QApplication of a test program, made on first use (tests run offscreen).
#pragma once

#include <QApplication>

namespace vt::test {

// Never destroyed: tearing Qt down in the static destructors, after the platform plugin's
// own, would crash the test program at exit.
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "vt-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace vt::test
