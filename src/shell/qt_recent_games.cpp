// The recent games in QSettings ("Vortanis"/"Vortanis", key "recentGames"): a list of
// absolute directory paths, newest first.
#include "shell/qt_recent_games.h"

#include <QSettings>
#include <QStringList>

#include <system_error>

#include "lib/utf8_path.h"
#include "platform/qt_dialog_items.h"
#include "shell/session.h"

namespace vt {

namespace {

constexpr const char* kRecentKey = "recentGames";

// The user's own settings of the program (organisation and application "Vortanis").
struct UserSettings : QSettings {
  UserSettings() : QSettings(QStringLiteral("Vortanis"), QStringLiteral("Vortanis")) {}
};

QString PathText(const std::filesystem::path& dir) { return QString::fromStdString(Utf8FromPath(dir)); }

}  // namespace

std::vector<RecentGame> RecentGames() {
  std::vector<RecentGame> games;
  for (const QString& text : UserSettings().value(QLatin1String(kRecentKey)).toStringList()) {
    if (games.size() == kMaxRecentGames) break;
    const std::filesystem::path dir = PathFromUtf8(text.toStdString());
    const GameProbe probe = ProbeGame(dir);
    games.push_back({dir, probe.galaxyName, !probe.readable});
  }
  return games;
}

void RememberGame(const std::filesystem::path& dir) {
  // One spelling per directory, so that a game opened again moves instead of doubling.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(dir, ec);
  if (ec) absolute = std::filesystem::absolute(dir, ec).lexically_normal();
  UserSettings settings;
  QStringList list = settings.value(QLatin1String(kRecentKey)).toStringList();
  list.removeAll(PathText(absolute));
  list.prepend(PathText(absolute));
  while (list.size() > static_cast<qsizetype>(kMaxRecentGames)) list.removeLast();
  settings.setValue(QLatin1String(kRecentKey), list);
}

QString RecentGameText(const RecentGame& game) {
  if (game.missing) return PathText(game.dir) + QStringLiteral(" (missing)");
  return GameToQString(game.galaxyName) + QStringLiteral(" - ") + PathText(game.dir);
}

}  // namespace vt
