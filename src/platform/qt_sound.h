// Sound effects played with Qt Multimedia.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound.h"

class QSoundEffect;

namespace vt {

class QtSound final : public Sound {
 public:
  // Sound files are looked for in these directories in turn (names in any case).
  explicit QtSound(std::vector<std::filesystem::path> dirs = DefaultDirs({}));
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void play(const std::string& file) override;

  // The largest sound file played: QSoundEffect decodes a file whole into memory, and a
  // start-up sound of a few seconds is far smaller.
  static constexpr std::uintmax_t kLargestSoundFile = std::uintmax_t{16} << 20;

  // The regular file the name stands for, at most kLargestSoundFile long: an absolute name as
  // it is, a relative one in the first directory that holds it.
  std::optional<std::filesystem::path> find(const std::string& file) const;

  // The game's main directory (empty: the working directory), then the program's own.
  static std::vector<std::filesystem::path> DefaultDirs(const std::filesystem::path& mainDir);

 private:
  std::vector<std::filesystem::path> dirs_;
  std::unique_ptr<QSoundEffect> effect_;  // made on the first sound that can be played
};

}  // namespace vt
