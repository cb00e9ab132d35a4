// The font chooser's descriptions: what the dialog starts from and what a choice gives.
#include "platform/qt_font_chooser.h"

#include <gtest/gtest.h>

#include "support/qt_app.h"

namespace vt {
namespace {

TEST(FontChooser, AChosenFontReadsBackAsTheDescriptionItStartedFrom) {
  test::TestApp();
  const FontSpec cases[] = {
      {-13, 500, false, 0x31, "DejaVu Sans Mono", false},  // fixed pitch, modern
      {-9, 700, true, 0x22, "DejaVu Sans", true},          // swiss, variable, italic, underline
      {12, 400, false, 0x12, "DejaVu Serif", false},       // a cell height reads as a point size
  };
  for (const FontSpec& spec : cases) {
    SCOPED_TRACE(spec.face);
    const QFont font = DialogFont(spec);
    EXPECT_EQ(font.pointSize(), std::abs(spec.height));
    const FontSpec back = SpecOfDialogFont(font, spec);
    EXPECT_EQ(back.height, -std::abs(spec.height));
    EXPECT_EQ(back.weight, spec.weight);
    EXPECT_EQ(back.italic, spec.italic);
    EXPECT_EQ(back.underline, spec.underline);
    EXPECT_EQ(back.pitchAndFamily, spec.pitchAndFamily);
    EXPECT_EQ(back.face, spec.face);
  }
}

TEST(FontChooser, ThePitchAndFamilyByteFollowsTheFace) {
  test::TestApp();
  const FontSpec swiss;  // the default, 34
  const struct {
    const char* face;
    FontSpec previous;
    int expected;
  } cases[] = {
      {"DejaVu Sans Mono", swiss, 0x31},  // fixed pitch, modern
      {"DejaVu Serif", swiss, 0x12},      // roman, whatever came before
      {"DejaVu Sans", FontSpec{-10, 400, false, 0x31, "Courier"}, 0x22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(SpecOfDialogFont(QFont(QString::fromUtf8(c.face), 10), c.previous).pitchAndFamily, c.expected);
  }
}

TEST(FontChooser, TheFaceIsNamedWithoutItsFoundry) {
  test::TestApp();
  QFont urw(QStringLiteral("Nimbus Sans Narrow [urw]"), 9);
  EXPECT_EQ(SpecOfDialogFont(urw, FontSpec{}).face, "Nimbus Sans Narrow");
}

}  // namespace
}  // namespace vt
