// The font chooser's descriptions: what the dialog starts from and what a choice gives.
#include "platform/qt_font_chooser.h"

#include <gtest/gtest.h>

#include "support/qt_app.h"

namespace vt {
namespace {

TEST(FontChooser, AChosenFontReadsBackAsTheDescriptionItStartedFrom) {
  test::TestApp();
  const FontSpec cases[] = {
      {-13, 500, false, 0x31, "Courier", false},    // the starting description, fixed pitch
      {-9, 700, true, 0x22, "Helvetica", true},      // swiss, variable, italic, underline
      {12, 400, false, 0x12, "Times", false},        // a cell height reads as a point size
  };
  for (const FontSpec& spec : cases) {
    SCOPED_TRACE(spec.face);
    const QFont font = ChooserQFont(spec);
    EXPECT_EQ(font.pointSize(), std::abs(spec.height));
    const FontSpec back = FontSpecOf(font);
    EXPECT_EQ(back.height, -std::abs(spec.height));
    EXPECT_EQ(back.weight, spec.weight);
    EXPECT_EQ(back.italic, spec.italic);
    EXPECT_EQ(back.underline, spec.underline);
    EXPECT_EQ(back.pitchAndFamily & 0xF0, spec.pitchAndFamily & 0xF0);
    EXPECT_EQ(back.face, spec.face);
  }
}

}  // namespace
}  // namespace vt
