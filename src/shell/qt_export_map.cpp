// Drawing the whole galaxy of the starting role into a picture file, without a window.
#include <QString>

#include <iostream>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/settings.h"
#include "platform/qt_picture.h"
#include "scripts/map_scripts.h"
#include "scripts/message_scanner.h"
#include "shell/export_map.h"
#include "shell/session.h"
#include "starmap/xymap.h"

namespace vt {

// Reads a game without a window, in the order the main window uses, and renders its galaxy to a
// file. LoadForDrawing has to succeed before anything is drawn; it gives false only when the
// galaxy cannot be read. ExportMap then passes the session's map to XYMap through a callback from
// RenderFile.
bool LoadForDrawing(Prompter& prompter, Session& session) {
  ReadSessionSettings(session);
  WarnUnreadableSettings(prompter, session);
  if (!ReadGalaxy(prompter, session)) return false;
  ReadRoleFiles(prompter, session, ChooseStartingRole(session));
  ScanMessages(prompter, session.map.game, session.ini, szScriptSection);
  LoadMapScript(prompter, session.map);
  OrderPlanetNames(session.map.game);
  return true;
}

// The result serves as the process exit code: 0 once the file is written, 1 when loading or
// rendering fails. Only a rendering failure is reported here.
int ExportMap(const std::string& file, const std::string& iniFile) {
  StderrPrompter prompter;
  Session session(iniFile);
  if (!LoadForDrawing(prompter, session)) return 1;

  const GalaxyPicture whole = WholeGalaxyPicture(session.map);
  QString error;
  const bool written = RenderFile(QString::fromStdString(file), whole.cx, whole.cy,
                                  [&](Canvas& canvas, std::uint32_t w, std::uint32_t h) {
                                    XYMap(canvas, session.map, whole.view, w, h);
                                  },
                                  &error);
  if (!written) {
    std::cerr << "vortanis: " << error.toStdString() << "\n";
    return 1;
  }
  std::cout << "Map of the galaxy written to " << file << "\n";
  return 0;
}

}  // namespace vt
