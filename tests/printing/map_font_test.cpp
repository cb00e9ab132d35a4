// The map font command's parts: the dialog's choice, its description and the settings.
#include <gtest/gtest.h>

#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

#include "gamefiles/settings.h"
#include "platform/font_attributes.h"
#include "platform/qt_fonts.h"
#include "printing/map_font.h"
#include "platform/qt_font_chooser.h"
#include "printing/map_font_dialog.h"
#include "scripts/map_scripts.h"
#include "shell/session.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Follows a map font from the dialog through StoreMapFont into the map and the settings file, then
// back into a new session, the drawing font and the dialog. The other tests cover a face name that
// is too long, Escape inside the embedded chooser, and script texts already rendered in the old
// font. Each session made by the fixture uses the same settings file in the test's directory, so a
// second one sees what was stored through the first.
struct MapFontChoice : ::testing::Test {
  MapFontChoice() { test::TestApp(); }
  std::unique_ptr<Session> session() const {
    return std::make_unique<Session>((dir / "VORTANIS.INI").string(), dir.path());
  }
  test::TempDir dir;
  test::FakePrompter prompter;
};

TEST_F(MapFontChoice, TheChosenFontReadsBackAtTheSizeChosenAndDrawsAtIt) {
  auto first = session();
  first->map.xSheet = 190;
  first->map.ySheet = 270;
  MapFontDialog dialog(first->map.mapFont, first->map.crColor);
  QFont chosen(QStringLiteral("DejaVu Sans"), 12, QFont::Bold, true);
  dialog.setChoice(chosen, RGB(200, 16, 32));
  const FontSpec spec = dialog.chosen();
  EXPECT_EQ(spec.height, -12);
  EXPECT_EQ(spec.weight, 700);
  EXPECT_TRUE(spec.italic);
  EXPECT_EQ(spec.face, "DejaVu Sans");
  EXPECT_EQ(spec.pitchAndFamily, 0x22);  // variable pitch, swiss
  ASSERT_TRUE(StoreMapFont(prompter, first->map, first->ini, spec, dialog.colour()));
  EXPECT_EQ(first->map.mapFont, spec);
  EXPECT_EQ(first->map.crColor, RGB(200, 16, 32));
  // The font command leaves the printer sheet alone.
  EXPECT_EQ(first->map.xSheet, 190);
  EXPECT_EQ(first->map.ySheet, 270);

  // Height, weight, italic, pitch and family (0x22 is 34), then the colour in hexadecimal with red
  // in the lowest byte: 200, 16, 32 are C8, 10, 20 and read 2010C8.
  EXPECT_EQ(first->ini.getString(szOptionsSection, szFontAttributesKey, ""), "-12 700 1 34 2010C8");
  EXPECT_EQ(first->ini.getString(szOptionsSection, szFaceNameKey, ""), "DejaVu Sans");
  // A fresh session has none of the first one's memory, so the font can reach it only through the
  // file.
  auto next = session();
  ReadSessionSettings(*next);
  EXPECT_EQ(next->map.mapFont, spec);
  EXPECT_EQ(next->map.crColor, RGB(200, 16, 32));

  // 12 points on a 96 dpi screen are 16 pixels, as the dialog's font there.
  const QFont drawn = MapQFont(next->map.mapFont, 96.0 / 1440.0);
  // 12 points are 240 twips, and 240 * 96 / 1440 is 16.
  EXPECT_EQ(drawn.pixelSize(), 16);
  // And the dialog reopens on the same size.
  EXPECT_EQ(DialogFont(next->map.mapFont).pointSize(), 12);
}

TEST_F(MapFontChoice, ALongFaceIsCutAtThirtyBytesOnACharacterBoundary) {
  auto s = session();
  FontSpec spec;
  spec.face = std::string(29, 'a') + "\xC3\xA9xyz";  // a two-byte character across byte 30
  ASSERT_TRUE(StoreMapFont(prompter, s->map, s->ini, spec, 0));
  // 29 bytes and the two of the character make 31; a cut at 30 would leave half of it, so the
  // whole character goes. Map and file must hold the same shortened name.
  EXPECT_EQ(s->map.mapFont.face, std::string(29, 'a'));
  EXPECT_EQ(s->ini.getString(szOptionsSection, szFaceNameKey, ""), std::string(29, 'a'));
}

TEST_F(MapFontChoice, EscapeInTheChooserClosesTheWholeDialog) {
  auto s = session();
  MapFontDialog dialog(s->map.mapFont, s->map.crColor);
  dialog.show();
  // The key goes to a field deep inside the embedded font dialog, where the focus may be, and not
  // to the outer dialog.
  QLineEdit* field = dialog.findChild<QFontDialog*>()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent returns after the event is handled, so the result can be checked without running an
  // event loop.
  QCoreApplication::sendEvent(field, &escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(MapFontChoice, ScriptTextsInTheMapFontTakeTheNewFontAtOnce) {
  auto s = session();
  dir.write("SCRIPT1.DAT", std::string("Text (1000,1000) \"label\"\n"));
  s->map.szScriptFileName = "SCRIPT1.DAT";
  s->map.szTempScriptFileName = "TEMP1.DAT";
  // Rendered before the font changes: the script now holds the old font, and StoreMapFont alone
  // has to bring it up to date.
  RenderMapScript(prompter, s->map);
  const FontSpec chosen{-14, 700, false, 0x12, "DejaVu Serif"};
  ASSERT_TRUE(StoreMapFont(prompter, s->map, s->ini, chosen, 0));
  // The font the text is drawn in: the last one chosen before it.
  const ScriptDrawing& script = s->map.script;
  // Walks the operations in drawing order and stops at the first text, keeping the latest font
  // before it; null means the text came without one.
  const FontSpec* font = nullptr;
  for (const ScriptDrawing::Op& op : script.ops()) {
    if (op.kind == ScriptDrawing::Kind::Font) font = &script.font(op);
    if (op.kind == ScriptDrawing::Kind::Text) break;
  }
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(*font, chosen);
  EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace vt
