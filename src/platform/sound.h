// Short sound effects: played in the background when the file is there, else nothing.
#pragma once

#include <string>

namespace vt {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts playing the .wav file and returns at once; a sound still playing is stopped.
  // A missing or unreadable file, or no audio device, is silence, never an error.
  virtual void play(const std::string& file) = 0;
};

// For tests and runs without a desktop.
class NullSound final : public Sound {
 public:
  void play(const std::string&) override {}
};

}  // namespace vt
