// The script windows on a player's two script files: opening, the text shown and saved,
// loading another file, the font command, the line display and closing.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>
#include <memory>

#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/font_attributes.h"
#include "platform/qt_dialog_items.h"
#include "platform/recording_canvas.h"
#include "scripts/map_scripts.h"
#include "scripts/script_ids.h"
#include "scripts/script_renderer.h"
#include "scripts/script_window.h"
#include "starmap/display_options.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_map_window.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using R = RecordingCanvas;

// Player 1 of a game in a temporary directory, with a script line and a scan line.
class ScriptWindows : public ::testing::Test {
 protected:
  // The files and the game's directories have to be in place before LoadMapScript reads them. The
  // role number counts from one and szPlayerDir from zero, so role 1 reads from szPlayerDir[0].
  // The script file ends its line with CR LF and the scan file with LF alone, so both endings are
  // covered.
  void SetUp() override {
    test::TestApp();
    dir.write("player1/SCRIPT1.DAT", "Pen(255,0,0) Line (1,1) (5,5)\r\n");
    dir.write("player1/TEMP1.DAT", "Brush(0,255,0) Circle (10,10) 5\n");
    map->game.dir = GameDir(dir.path());
    map->game.dirs.szPlayerDir[0] = "player1/";
    map->game.iPlanetData = 1;
    // With this bit set, opening a window asks no question. The hidden-scripts test clears it to
    // get the prompt.
    map->iStat |= kStatScript;
    LoadMapScript(prompter, *map);
  }

  ScriptWindow& open(ScriptKind kind) {
    ScriptWindow*& handle = kind == ScriptKind::File ? hScriptDlg : hTempScriptDlg;
    const ScriptWindowServices services{*map,     window,  prompter,
                                        help,     dialogs, registry,
                                        chooser,  lfTemp,  QFont()};
    auto* w = new ScriptWindow(kind, services, handle, nullptr);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    return *w;
  }
  static QPlainTextEdit& editor(ScriptWindow& w) { return *GetDlgItemAs<QPlainTextEdit>(&w, ScriptDlgBox::kEditor); }
  static void click(ScriptWindow& w, int id) { GetDlgItemAs<QPushButton>(&w, id)->click(); }
  std::string file(const std::string& name) const {
    const auto bytes = dir.read(name);
    return {bytes.begin(), bytes.end()};
  }
  // The calls of the map script's drawing.
  RecordingCanvas recorded() const {
    RecordingCanvas calls;
    map->script.replay(calls);
    return calls;
  }
  // The kinds of the map's drawing operations, in order.
  std::vector<std::size_t> drawn() const {
    std::vector<std::size_t> kinds;
    for (const R::Op& op : recorded().ops)
      if (std::holds_alternative<R::Polyline>(op) || std::holds_alternative<R::Ellipse>(op))
        kinds.push_back(op.index());
    return kinds;
  }
  void TearDown() override {
    if (hScriptDlg) delete hScriptDlg;
    if (hTempScriptDlg) delete hTempScriptDlg;
  }

  test::TempDir dir;
  std::unique_ptr<StarMap> map = std::make_unique<StarMap>();
  test::FakeMapWindow window;
  test::FakePrompter prompter;
  test::FakeHelp help;
  test::FakeFileDialogs dialogs{prompter};
  WindowRegistry registry;
  std::vector<FontSpec> chooserAsked;
  std::optional<FontSpec> chooserAnswer;
  FontChooser chooser = [this](const FontSpec& initial, QWidget*) {
    chooserAsked.push_back(initial);
    return chooserAnswer;
  };
  FontSpec lfTemp = InitialFontDescription();
  ScriptWindow* hScriptDlg = nullptr;
  ScriptWindow* hTempScriptDlg = nullptr;
};

// The index of a default-made operation in the variant, worked out at compile time, so the tests
// hold no numbers that would shift if the variant's alternatives were reordered.
constexpr std::size_t kLine = R::Op(R::Polyline{}).index();
constexpr std::size_t kCircle = R::Op(R::Ellipse{}).index();

// Opening a window also redraws the map, and the kind of window decides the order. With the script
// file's window the line comes before the scan's circle; opening the temporary one puts the circle
// first. Each opening costs one repaint, hence two in the end.
TEST_F(ScriptWindows, EachShowsItsOwnFileUnderItsPathAndTheTemporaryOneDrawsTheScanFirst) {
  ScriptWindow& script = open(ScriptKind::File);
  EXPECT_EQ(editor(script).toPlainText(), QStringLiteral("Pen(255,0,0) Line (1,1) (5,5)\n"));
  EXPECT_EQ(script.windowTitle().toStdString(), (dir / "player1/SCRIPT1.DAT").string());
  EXPECT_EQ(drawn(), (std::vector<std::size_t>{kLine, kCircle}));

  ScriptWindow& temp = open(ScriptKind::Temp);
  EXPECT_EQ(editor(temp).toPlainText(), QStringLiteral("Brush(0,255,0) Circle (10,10) 5\n"));
  EXPECT_EQ(temp.windowTitle().toStdString(), (dir / "player1/TEMP1.DAT").string());
  // The scanner's marks go under the script's drawings.
  EXPECT_EQ(drawn(), (std::vector<std::size_t>{kCircle, kLine}));
  EXPECT_EQ(window.repaints, 2);
  EXPECT_EQ(hScriptDlg, &script);
  EXPECT_EQ(hTempScriptDlg, &temp);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ScriptWindows, UpdateWritesEveryLineWholeWithoutTheEmptyOnesAndRendersItAtOnce) {
  ScriptWindow& w = open(ScriptKind::File);
  const QString longText = QStringLiteral("Text (20,20) \"") + QString(300, QLatin1Char('x')) + QStringLiteral("\"");
  const QString text = QStringLiteral("Brush(1,2,3) Circle (40,40) 4\n\n") + longText + QStringLiteral("\n\n");
  editor(w).setPlainText(text);
  click(w, ScriptDlgBox::kUpdate);
  EXPECT_EQ(file("player1/SCRIPT1.DAT"),
            "Brush(1,2,3) Circle (40,40) 4\n" + longText.toStdString() + "\n");
  EXPECT_EQ(editor(w).toPlainText(), text);  // the empty lines stay until the next reload
  const auto texts = recorded().all<R::TextOut>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text.size(), kMaxScriptText);
  EXPECT_EQ(drawn(), (std::vector<std::size_t>{kCircle, kCircle}));  // script, then the scan
  EXPECT_TRUE(w.isVisible());
}

TEST_F(ScriptWindows, OkSavesAndClosesEscapeClosesWithoutSaving) {
  ScriptWindow& script = open(ScriptKind::File);
  editor(script).setPlainText(QStringLiteral("; kept"));
  click(script, kOk);
  EXPECT_EQ(file("player1/SCRIPT1.DAT"), "; kept\n");
  EXPECT_EQ(hScriptDlg, nullptr);
  EXPECT_TRUE(registry.empty());

  ScriptWindow& temp = open(ScriptKind::Temp);
  editor(temp).setPlainText(QStringLiteral("; lost"));
  temp.command(kCancel);
  EXPECT_EQ(file("player1/TEMP1.DAT"), "Brush(0,255,0) Circle (10,10) 5\n");
  EXPECT_EQ(hTempScriptDlg, nullptr);
  EXPECT_TRUE(registry.empty());
}

TEST_F(ScriptWindows, AFileThatCannotBeWrittenIsReportedAndTheWindowKeepsItsText) {
  ScriptWindow& w = open(ScriptKind::File);
  // A directory in the file's place cannot be given the text.
  std::filesystem::remove(dir / "player1/SCRIPT1.DAT");
  std::filesystem::create_directory(dir / "player1/SCRIPT1.DAT");
  const int repaints = window.repaints;
  editor(w).setPlainText(QStringLiteral("Pen(1,1,1) Line (0,0) (9,9)"));
  click(w, kOk);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text,
            "Cannot open script file " + (dir / "player1/SCRIPT1.DAT").string() + " for writing.");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Exclamation);
  EXPECT_EQ(window.repaints, repaints);
  EXPECT_EQ(hScriptDlg, &w);
  EXPECT_EQ(editor(w).toPlainText(), QStringLiteral("Pen(1,1,1) Line (0,0) (9,9)"));
}

TEST_F(ScriptWindows, LoadAsksInTheRolesDirectoryAndUpdateThenSavesIntoTheLoadedFile) {
  dir.write("player1/marks.scr", "Brush(9,9,9) Circle (7,7) 7\n");
  ScriptWindow& w = open(ScriptKind::File);
  dialogs.answers = {dir / "player1/marks.scr"};
  click(w, ScriptDlgBox::kLoad);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  const FileRequest& asked = dialogs.asked[0].request;
  EXPECT_EQ(asked.title, "Load script file");
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].patterns, "*.scr");
  EXPECT_EQ(asked.filters[1].patterns, "*.*");
  EXPECT_EQ(asked.defaultSuffix, "scr");
  EXPECT_EQ(asked.directory, dir / "player1");
  EXPECT_EQ(editor(w).toPlainText(), QStringLiteral("Brush(9,9,9) Circle (7,7) 7\n"));
  EXPECT_EQ(w.windowTitle().toStdString(), (dir / "player1/marks.scr").string());

  editor(w).setPlainText(QStringLiteral("; new marks"));
  click(w, ScriptDlgBox::kUpdate);
  EXPECT_EQ(file("player1/marks.scr"), "; new marks\n");
  EXPECT_EQ(file("player1/SCRIPT1.DAT"), "Pen(255,0,0) Line (1,1) (5,5)\r\n");

  // Cancelling the dialog goes back to the role's file.
  click(w, ScriptDlgBox::kLoad);
  EXPECT_EQ(map->szScriptFileName, "player1/SCRIPT1.DAT");
  EXPECT_EQ(editor(w).toPlainText(), QStringLiteral("Pen(255,0,0) Line (1,1) (5,5)\n"));
}

// Runs once for each answer. The answer decides only whether the status bit is set; the script is
// rendered into the map either way.
TEST_F(ScriptWindows, HiddenScriptsAreOfferedAndNoLeavesTheMapWithoutThemWhileTheWindowRenders) {
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // The complement of the bit is computed as an int, so it is cast back to the width of iStat.
    map->iStat &= static_cast<std::uint16_t>(~kStatScript);
    prompter.shown.clear();
    prompter.answers = {answer};
    // Emptied first, so that a script found afterwards must have come from opening the window.
    map->script.clear();
    ScriptWindow& w = open(ScriptKind::File);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Display script in star map?");
    EXPECT_EQ(prompter.shown[0].options.buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.shown[0].options.icon, Icon::Question);
    EXPECT_EQ((map->iStat & kStatScript) != 0, answer == Answer::Yes);
    EXPECT_FALSE(map->script.empty());
    // The next round needs a new window. The destructor has to clear hScriptDlg, or TearDown would
    // delete the same window again.
    delete &w;
  }
}

TEST_F(ScriptWindows, TheFontCommandInsertsTheChosenFontWithUnderlineAndKeepsItForTheNextChoice) {
  ScriptWindow& w = open(ScriptKind::File);
  editor(w).setPlainText(QStringLiteral("Pen(0,0,0) OLD Text (1,1) \"a\""));
  QTextCursor cursor = editor(w).textCursor();
  cursor.setPosition(11);
  cursor.setPosition(14, QTextCursor::KeepAnchor);  // "OLD"
  editor(w).setTextCursor(cursor);
  chooserAnswer = FontSpec{-12, 700, true, 49, "Courier New", true};
  click(w, ScriptDlgBox::kFont);
  EXPECT_EQ(editor(w).toPlainText(),
            QStringLiteral("Pen(0,0,0) Font -12 700 257 49 \"Courier New\" Text (1,1) \"a\""));
  chooserAnswer.reset();
  click(w, ScriptDlgBox::kFont);
  ASSERT_EQ(chooserAsked.size(), 2u);
  EXPECT_EQ(chooserAsked[0], InitialFontDescription());
  EXPECT_EQ(chooserAsked[1], (FontSpec{-12, 700, true, 49, "Courier New", true}));
  // The inserted command reads back as the font that was chosen.
  click(w, ScriptDlgBox::kUpdate);
  const auto fonts = recorded().all<R::SetFont>();
  EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const R::SetFont& f) {
    return f.font == FontSpec{-12, 700, true, 49, "Courier New", true};
  }));
}

TEST_F(ScriptWindows, TheLineDisplayFollowsTheFirstVisibleLineAndHelpOpensTheScriptTopic) {
  std::string lines;
  for (int i = 0; i < 200; ++i) lines += "; line " + std::to_string(i) + "\n";
  dir.write("player1/SCRIPT1.DAT", lines);
  dir.write("player1/TEMP1.DAT", lines);
  for (const ScriptKind kind : {ScriptKind::File, ScriptKind::Temp}) {
    ScriptWindow& w = open(kind);
    const std::string last = kind == ScriptKind::File ? "7" : "6";
    EXPECT_EQ(GetDlgItemText(&w, ScriptDlgBox::kLines), "Line 1-" + last);
    editor(w).verticalScrollBar()->setValue(40);
    EXPECT_EQ(GetDlgItemText(&w, ScriptDlgBox::kLines), kind == ScriptKind::File ? "Line 41-47" : "Line 41-46");
    // A taller window shows more lines, and says so.
    w.resize(w.width(), w.height() + 10 * QFontMetrics(editor(w).font()).lineSpacing());
    EXPECT_EQ(GetDlgItemText(&w, ScriptDlgBox::kLines), kind == ScriptKind::File ? "Line 41-57" : "Line 41-56");
    click(w, ScriptDlgBox::kHelp);
  }
  EXPECT_EQ(help.contexts, (std::vector<int>{kHelpScripts, kHelpScripts}));
}

TEST_F(ScriptWindows, ARoleChangeShowsTheNewRolesFilesAndInsertedTextGoesToTheCaret) {
  dir.write("player2/SCRIPT2.DAT", "; second player\n");
  map->game.dirs.szPlayerDir[1] = "player2/";
  ScriptWindow& w = open(ScriptKind::File);
  editor(w).moveCursor(QTextCursor::End);
  registry.insertText(" (1234,2345)");
  EXPECT_EQ(editor(w).toPlainText(), QStringLiteral("Pen(255,0,0) Line (1,1) (5,5)\n (1234,2345)"));

  map->game.iPlanetData = 2;
  LoadMapScript(prompter, *map);
  registry.sendToAll(kRefreshCommand);
  EXPECT_EQ(editor(w).toPlainText(), QStringLiteral("; second player\n"));
  EXPECT_EQ(w.windowTitle().toStdString(), (dir / "player2/SCRIPT2.DAT").string());
}

}  // namespace
}  // namespace vt
