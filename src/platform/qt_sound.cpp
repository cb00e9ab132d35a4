// Sound effects with QSoundEffect: asynchronous, one at a time, silent when anything is missing.
#include "platform/qt_sound.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <system_error>

#include "lib/utf8_path.h"
#include "platform/game_dir.h"

namespace vt {
namespace fs = std::filesystem;

QtSound::QtSound(std::vector<fs::path> dirs) : dirs_(std::move(dirs)) {}

QtSound::~QtSound() = default;

std::vector<fs::path> QtSound::DefaultDirs(const fs::path& mainDir) {
  std::vector<fs::path> dirs{mainDir};
  if (QCoreApplication::instance()) {
    const QString appDir = QCoreApplication::applicationDirPath();
    if (!appDir.isEmpty()) dirs.emplace_back(appDir.toStdString());
  }
  return dirs;
}

std::optional<fs::path> QtSound::find(const std::string& file) const {
  if (file.empty()) return std::nullopt;
  const auto regular = [](const std::optional<fs::path>& p) -> std::optional<fs::path> {
    std::error_code ec;
    if (p && fs::is_regular_file(*p, ec) && fs::file_size(*p, ec) <= kLargestSoundFile && !ec) return p;
    return std::nullopt;
  };
  if (GameDir().path(file).is_absolute()) return regular(GameDir().find(file));
  for (const fs::path& dir : dirs_) {
    if (const auto found = regular(GameDir(dir).find(file))) return found;
  }
  return std::nullopt;
}

void QtSound::play(const std::string& file) {
  const auto path = find(file);
  if (!path) return;
  // Without an audio output there is nothing to play on; asking QSoundEffect anyway only
  // fills the log with warnings.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  // A new sound replaces the one still playing, as the classic asynchronous call did.
  effect_->stop();
  std::error_code ec;
  const fs::path absolute = fs::absolute(*path, ec);
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(Utf8FromPath(ec ? *path : absolute))));
  // QSoundEffect loads the file in the background and starts once it is decoded; a file
  // it cannot decode ends in its error status, which needs no answer: silence.
  effect_->play();
}

}  // namespace vt
