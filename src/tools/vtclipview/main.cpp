// vtclipview: shows what the clipboard holds and follows its changes.
#include <QApplication>

#include "clip_view_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vtclipview"));
  vt::ClipViewWindow window;
  window.show();
  return QApplication::exec();
}
