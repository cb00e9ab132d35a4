// Sound effects: which file a name stands for, and silence whenever nothing can be played.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdint>
#include <vector>

#include "platform/qt_sound.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A valid 8-bit mono PCM .wav of a short square wave.
std::vector<unsigned char> SmallWav() {
  const std::uint32_t samples = 800;
  std::vector<unsigned char> w;
  auto put = [&](const char* s) { w.insert(w.end(), s, s + 4); };
  auto le = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  put("RIFF");
  le(36 + samples, 4);
  put("WAVE");
  put("fmt ");
  le(16, 4);
  le(1, 2);     // PCM
  le(1, 2);     // mono
  le(8000, 4);  // samples per second
  le(8000, 4);  // bytes per second
  le(1, 2);     // block align
  le(8, 2);     // bits per sample
  put("data");
  le(samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) w.push_back((i / 10) % 2 ? 200 : 56);
  return w;
}

void RunEventsFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) test::TestApp();
  }
  test::TempDir first, second;
};

TEST_F(SoundTest, ANameIsFoundInTheFirstDirectoryThatHoldsItInAnyCase) {
  second.write("AYE_SIR.WAV", SmallWav());
  second.write("transp.wav", SmallWav());
  first.write("transp.wav", SmallWav());
  const QtSound sound({first.path(), second.path()});

  EXPECT_EQ(sound.find("aye_sir.wav"), second.path() / "AYE_SIR.WAV");
  EXPECT_EQ(sound.find("transp.wav"), first.path() / "transp.wav");
  const fs::path absolute = second.path() / "transp.wav";
  EXPECT_EQ(sound.find(absolute.string()), absolute);
  EXPECT_EQ(QtSound(std::vector<fs::path>{}).find(absolute.string()), absolute);
}

TEST_F(SoundTest, MissingFilesDirectoriesAndEmptyNamesAreNotFound) {
  fs::create_directory(first.path() / "aye_sir.wav");
  // A file far past any sound's size would be decoded whole: a sparse 3 GB one is not taken.
  second.write("huge.wav", "");
  fs::resize_file(second.path() / "huge.wav", std::uintmax_t{3} << 30);
  const QtSound sound({first.path(), second.path()});
  EXPECT_FALSE(sound.find("huge.wav"));
  EXPECT_FALSE(sound.find("aye_sir.wav"));
  EXPECT_FALSE(sound.find("transp.wav"));
  EXPECT_FALSE(sound.find(""));
  EXPECT_FALSE(sound.find((second.path() / "transp.wav").string()));
}

// Whatever the machine has (a sound card or none), playing returns at once and shows
// nothing; a broken file or a second sound in a row does no harm either.
TEST_F(SoundTest, PlayingIsSilentForMissingOrBrokenFilesAndNeverBlocks) {
  first.write("aye_sir.wav", SmallWav());
  first.write("broken.wav", std::string("RIFF, but not a sound"));
  QtSound sound({first.path()});
  sound.play("nothing.wav");
  sound.play("broken.wav");
  sound.play("aye_sir.wav");
  sound.play("aye_sir.wav");  // replaces the one still playing
  RunEventsFor(200);
  sound.play("");
  NullSound().play("aye_sir.wav");
}

}  // namespace
}  // namespace vt
