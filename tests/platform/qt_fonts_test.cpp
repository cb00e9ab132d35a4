// The message font from borte.fon or the system, and the map font with classic faces.
#include "platform/qt_fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

void EnsureApp() {
  if (!QCoreApplication::instance()) test::TestApp();
}

// The test program's application object outlives main; the fonts added by the tests go
// before it, while the font cache it would clear them through still exists.
class ApplicationFontCleanup final : public ::testing::Environment {
 public:
  void TearDown() override { QFontDatabase::removeAllApplicationFonts(); }
};
[[maybe_unused]] const auto* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new ApplicationFontCleanup);

QString DirOf(const test::TempDir& dir) { return QString::fromStdString(dir.path().string()); }

// A small fixed-pitch bitmap font in the Windows 3 font file format (version 2.0), as a
// .fon carries it: 8 x 16 pixel cells for the characters 32 to 126, each a hollow box.
std::vector<unsigned char> BitmapFont(const std::string& face) {
  constexpr int kFirst = 32, kLast = 126, kCount = kLast - kFirst + 1, kWidth = 8, kHeight = 16;
  constexpr int kHeader = 118;
  constexpr int kTable = (kCount + 1) * 4;  // width and offset of each character and a blank
  const int bitsOffset = kHeader + kTable;
  const int faceOffset = bitsOffset + (kCount + 1) * kHeight;
  std::vector<unsigned char> f(static_cast<std::size_t>(faceOffset) + face.size() + 1, 0);
  const auto put16 = [&f](std::size_t at, int v) {
    f[at] = static_cast<unsigned char>(v);
    f[at + 1] = static_cast<unsigned char>(v >> 8);
  };
  const auto put32 = [&](std::size_t at, int v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, (v >> 16) & 0xFFFF);
  };
  put16(0, 0x0200);                              // version
  put32(2, static_cast<int>(f.size()));          // file size
  const std::string copyright = "Vortanis test font";
  std::copy(copyright.begin(), copyright.end(), f.begin() + 6);
  put16(66, 0);                                  // raster
  put16(68, 12);                                 // points
  put16(70, 96);                                 // vertical and horizontal resolution
  put16(72, 96);
  put16(74, 13);                                 // ascent
  put16(83, 400);                                // weight
  f[85] = 0;                                     // ANSI character set
  put16(86, kWidth);                             // pixel width: fixed pitch
  put16(88, kHeight);                            // pixel height
  f[90] = 0x30;                                  // modern family, fixed pitch (bit 0 clear)
  put16(91, kWidth);
  put16(93, kWidth);
  f[95] = kFirst;
  f[96] = kLast;
  f[97] = '?' - kFirst;                          // default character
  f[98] = 0;                                     // break character: the blank
  put16(99, kWidth / 8 * (kLast - kFirst + 1));  // bytes per row of the whole strike
  put32(105, faceOffset);
  put32(113, bitsOffset);
  for (int c = 0; c <= kCount; ++c) {
    put16(static_cast<std::size_t>(kHeader + c * 4), kWidth);
    put16(static_cast<std::size_t>(kHeader + c * 4 + 2), bitsOffset + c * kHeight);
    if (c == 0 || c == kCount) continue;         // the blank and the sentinel stay empty
    for (int row = 0; row < kHeight; ++row)
      f[static_cast<std::size_t>(bitsOffset + c * kHeight + row)] =
          row == 2 || row == kHeight - 3 ? 0x7E : 0x42;
  }
  std::copy(face.begin(), face.end(), f.begin() + faceOffset);
  return f;
}

TEST(MessageFontTest, WithoutAUsableBorteFonTheSystemsFixedFontIsUsedWithoutAWarning) {
  EnsureApp();
  const struct {
    const char* name;
    const char* file;  // nullptr: no file
  } cases[] = {{"no file", nullptr}, {"garbage", "borte.fon"}, {"garbage in capitals", "BORTE.FON"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (c.file) dir.write(c.file, std::vector<unsigned char>{'M', 'Z', 0, 1, 0xFF, 0x80, 'x', 0});
    test::FakePrompter prompter;
    const QFont font = LoadMessageFont(prompter, DirOf(dir));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(HasEqualAdvances(font)) << QFontInfo(font).family().toStdString();
    UnloadMessageFont();
  }
}

TEST(MessageFontTest, TheFaceOfBorteFonIsUsedAndRemovedAgain) {
  EnsureApp();
  test::TempDir dir;
  dir.write("BORTE.FON", BitmapFont("Vortanis Test Fixed"));
  test::FakePrompter prompter;
  const QFont font = LoadMessageFont(prompter, DirOf(dir));
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(font.family(), QStringLiteral("Vortanis Test Fixed"));
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Vortanis Test Fixed")));
  // Loading again replaces the font rather than adding it twice.
  LoadMessageFont(prompter, DirOf(dir));
  UnloadMessageFont();
  EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Vortanis Test Fixed")));
}

TEST(MapFontTest, AFamilyLosesOnlyAFoundryInBracketsAtItsEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"DejaVu Sans [PfEd]", "DejaVu Sans"}, {"Nimbus Sans  [UKWN]", "Nimbus Sans"},
      {"DejaVu Sans", "DejaVu Sans"},        {"[x] Sans", "[x] Sans"},
      {"Odd [a] b]", "Odd [a] b]"},          {"", ""},
  };
  for (const auto& [given, kept] : cases) {
    EXPECT_EQ(FamilyWithoutFoundry(QString::fromUtf8(given)), QString::fromUtf8(kept)) << given;
  }
}

TEST(MapFontTest, TheClassicNarrowFaceResolvesToAnInstalledNarrowFace) {
  EnsureApp();
  if (!QFontDatabase::hasFamily(QStringLiteral("Nimbus Sans Narrow")))
    GTEST_SKIP() << "the URW base fonts are not installed";
  FontSpec spec;  // "Helvetica-Narrow"
  const QFont font = MapQFont(spec, 96.0 / 1440);
  EXPECT_EQ(font.family(), QStringLiteral("Nimbus Sans Narrow"));
  EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("Nimbus Sans Narrow")));
  // Narrow indeed: the same text is clearly shorter than in the regular face.
  spec.face = "Helvetica";
  const QFont regular = MapQFont(spec, 96.0 / 1440);
  EXPECT_EQ(regular.family(), QStringLiteral("Nimbus Sans"));
  const QString text = QStringLiteral("Novarch galaxy");
  EXPECT_LT(QFontMetricsF(font).horizontalAdvance(text),
            0.9 * QFontMetricsF(regular).horizontalAdvance(text));
}

TEST(MapFontTest, HeightWeightAndSlantComeFromTheDescription) {
  EnsureApp();
  const struct {
    const char* name;
    FontSpec spec;
    double pixelsPerTwip;
    int pixelSize;
  } cases[] = {
      {"8 points on the screen", {-8, 400, false, 34, "Helvetica-Narrow"}, 96.0 / 1440, 11},
      {"8 points at 600 dpi", {-8, 700, true, 34, "Helvetica-Narrow"}, 600.0 / 1440, 67},
      {"twips as device units", {-10, 400, false, 34, "Courier"}, 1.0, 200},
      {"no height: the default", {0, 400, false, 34, "Times"}, 1.0, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QFont font = MapQFont(c.spec, c.pixelsPerTwip);
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.weight(), static_cast<QFont::Weight>(c.spec.weight));
    EXPECT_EQ(font.italic(), c.spec.italic);
  }
}

}  // namespace
}  // namespace vt
